// The keys a user can press by name: the one list that TKey, the names menus show and every
// backend's native key map are made from.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Tk {

// X(enumerator, name a menu shows beside an item). A new key goes here, and then into each
// backend's map (qt/, win32/, web/, null/ KeyMap.cpp), which does not compile without it.
#define TK_KEYS(X)                                                                                 \
    X(None, "")                                                                                    \
    X(Space, "Space")                                                                              \
    X(Enter, "Enter")                                                                              \
    X(Tab, "Tab")                                                                                  \
    X(Backspace, "Backspace")                                                                      \
    X(Delete, "Del")                                                                               \
    X(Escape, "Esc")                                                                               \
    X(F1, "F1")                                                                                    \
    X(F2, "F2")                                                                                    \
    X(F10, "F10")                                                                                  \
    X(Left, "Left")                                                                                \
    X(Right, "Right")                                                                              \
    X(Up, "Up")                                                                                    \
    X(Down, "Down")

// Keys a user can press.
enum class TKey {
#define TK_KEY_ENUMERATOR(key, name) key,
    TK_KEYS(TK_KEY_ENUMERATOR)
#undef TK_KEY_ENUMERATOR
};

struct TKeyInfo {
    TKey Key;
    std::string_view Name; // as a menu shows it
};

// Every key of the list, None first, in the order of TKey.
inline constexpr std::array Keys{
#define TK_KEY_INFO(key, name) TKeyInfo{TKey::key, name},
    TK_KEYS(TK_KEY_INFO)
#undef TK_KEY_INFO
};
inline constexpr std::size_t KeyCount = Keys.size();

// A key press as a form sees it: a named key, or the character the key types.
struct TKeyEvent {
    TKey Key = TKey::None;
    char32_t Char = 0;
    // The key's place, whatever the layout: the lowercase Latin letter or digit that a US
    // layout types with it; 0 where the backend does not know. Ctrl shortcuts match by it too.
    char32_t Code = 0;
    bool Ctrl = false; // Ctrl held, without Alt: shortcuts
    bool Alt = false;  // Alt held (or the logo key), without Ctrl: the menu bar's, never a shortcut
};

// Sets a key's Ctrl and Alt from the modifiers held. Ctrl with Alt is neither: Windows, and
// browsers there, tell AltGr so, which types the letters a layout has on its third level.
constexpr void SetModifiers(TKeyEvent& key, bool ctrl, bool alt) {
    key.Ctrl = ctrl && !alt;
    key.Alt = alt && !ctrl;
}

constexpr std::string_view KeyName(TKey key) {
    const auto index = std::size_t(key);
    return index < KeyCount ? Keys[index].Name : std::string_view();
}

// One entry of a backend's key map: a key of the list and the platform's code for it.
template <class TCode> struct TNativeKey {
    TKey Key;
    TCode Code;
};

// Whether a backend's map names every key of the list but None, each once, in the list's
// order: backends check their map with it in a static_assert, so a key added to the list
// without its native code, or a map out of step, does not compile.
template <class TCode, std::size_t N>
constexpr bool FollowsKeyList(const std::array<TNativeKey<TCode>, N>& map) {
    if (N + 1 != KeyCount)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (map[i].Key != Keys[i + 1].Key)
            return false;
    return true;
}

// The key a native code stands for in a backend's map; None for a code it does not hold.
template <class TCode, std::size_t N>
constexpr TKey KeyOfCode(const std::array<TNativeKey<TCode>, N>& map, TCode code) {
    for (const auto& entry : map)
        if (entry.Code == code)
            return entry.Key;
    return TKey::None;
}

// The native code of a key in a backend's map; the fallback for None.
template <class TCode, std::size_t N>
constexpr TCode CodeOfKey(const std::array<TNativeKey<TCode>, N>& map, TKey key, TCode none) {
    const auto index = std::size_t(key);
    return index >= 1 && index <= N ? map[index - 1].Code : none;
}

} // namespace Tk
