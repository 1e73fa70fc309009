// Fonts on Win32: each named face resolved once to an installed one that has the letters the
// font asks for, through the stand-in table, then the system's faces.
#include "toolkit/win32/Win32.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace Tk::Win32Backend {

namespace {

// Faces to try when neither the named one nor a stand-in is installed, by pitch.
constexpr const wchar_t* SystemFaces[] = {L"Tahoma", L"Arial", L"Microsoft Sans Serif"};
constexpr const wchar_t* SystemMonoFaces[] = {L"Courier New", L"Lucida Console", L"Consolas"};

struct TFound {
    bool Mono = false;
    std::wstring Face; // the first face listed
};

int CALLBACK Found(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM data) {
    auto& found = *reinterpret_cast<TFound*>(data);
    if (!(type & TRUETYPE_FONTTYPE))
        return 1; // bitmaps come only at their own sizes: the windows ask for others
    const bool mono = (font->lfPitchAndFamily & 0x3) == FIXED_PITCH;
    if (found.Mono && !mono)
        return 1;
    if (font->lfFaceName[0] == L'@')
        return 1; // vertical writing
    found.Face = font->lfFaceName;
    return 0;
}

// Whether the face is installed as an outline font with the character set: asked for by its
// name, the system gives that face itself, in that set. (Under Wine, listing a face's fonts
// opens each of their files; the face tried here is opened once, and drawn with after.)
// Faces for vertical writing ('@') are never taken.
bool Installed(const std::wstring& face, BYTE charset) {
    if (face.empty() || face[0] == L'@')
        return false;
    HFONT tried = CreateFontW(0, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, OUT_TT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                              face.c_str());
    HDC dc = TextDc();
    const HGDIOBJ previous = SelectObject(dc, tried);
    wchar_t given[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, given);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int set = GetTextCharset(dc);
    SelectObject(dc, previous);
    DeleteObject(tried);
    return lstrcmpiW(given, face.c_str()) == 0 && (metrics.tmPitchAndFamily & TMPF_TRUETYPE) &&
           (charset == DEFAULT_CHARSET || set == charset);
}

// Any outline face with the character set, of fixed pitch where asked.
std::wstring AnyFace(HDC dc, BYTE charset, bool mono) {
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    TFound found;
    found.Mono = mono;
    EnumFontFamiliesExW(dc, &wanted, Found, LPARAM(&found), 0);
    return found.Face;
}

std::wstring Resolve(const std::string& name, BYTE charset) {
    std::wstring face;
    for (const std::string& family : Native::FontFamilies(name))
        if (Installed(Wide(family), charset)) {
            face = Wide(family);
            break;
        }
    // Courier faces are monospace: a text in them may be laid out with spaces.
    const bool mono = name.rfind("Courier", 0) == 0;
    if (face.empty())
        for (const wchar_t* system : mono ? SystemMonoFaces : SystemFaces)
            if (Installed(system, charset)) {
                face = system;
                break;
            }
    if (face.empty())
        face = AnyFace(TextDc(), charset, mono);
    if (face.empty())
        face = AnyFace(TextDc(), charset, false);
    if (face.empty()) {
        Native::Events::FaceMissing(name);
        face = Wide(name);
    }
    return face;
}

// Resolved once per name and character set.
const std::wstring& FaceOf(const std::string& name, BYTE charset) {
    static std::map<std::pair<std::string, BYTE>, std::wstring> faces;
    const auto key = std::make_pair(name, charset);
    if (const auto it = faces.find(key); it != faces.end())
        return it->second;
    return faces[key] = Resolve(name, charset);
}

} // namespace

HDC TextDc() {
    static HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

// The top of the text's ink above the baseline and its bottom below it, in pixels.
std::pair<int, int> Ink(HDC dc, const std::wstring& text, const TEXTMETRICW& metrics) {
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    int top = 0, bottom = 0;
    for (wchar_t c : text) {
        GLYPHMETRICS glyph{};
        if (c == L' ')
            continue;
        if (GetGlyphOutlineW(dc, c, GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR)
            return {int(metrics.tmAscent), int(metrics.tmDescent)};
        top = std::max(top, int(glyph.gmptGlyphOrigin.y));
        bottom = std::max(bottom, int(glyph.gmBlackBoxY) - int(glyph.gmptGlyphOrigin.y));
    }
    return {top, bottom};
}

HFONT FontHandle(const TFont& font) {
    using TKey = std::tuple<std::string, int, bool, bool, bool>;
    static std::map<TKey, HFONT> fonts;
    const bool russian = font.Charset == TFontCharset::Russian;
    const TKey key{font.Name, font.Height, font.Bold, font.Italic, russian};
    if (const auto it = fonts.find(key); it != fonts.end())
        return it->second;
    const BYTE charset = BYTE(russian ? RUSSIAN_CHARSET : DEFAULT_CHARSET);
    const HFONT handle =
        CreateFontW(-font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic, FALSE,
                    FALSE, charset, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, FaceOf(font.Name, charset).c_str());
    fonts.emplace(key, handle);
    return handle;
}

} // namespace Tk::Win32Backend

namespace Tk::Native {

TTextMetrics MeasureText(const TFont& font, const std::string& utf8) {
    HDC dc = Win32Backend::TextDc();
    const HGDIOBJ previous = SelectObject(dc, Win32Backend::FontHandle(font));
    const std::wstring text = Win32Backend::Wide(utf8);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    TTextMetrics result;
    result.Advance = int(size.cx);
    result.Ascent = int(metrics.tmAscent);
    result.LineHeight = int(metrics.tmHeight);
    if (!text.empty()) {
        // Slanted faces reach past their advance.
        ABC last{};
        const bool abc = GetCharABCWidthsW(dc, text.back(), text.back(), &last);
        result.InkRight = result.Advance - 1 - (abc && last.abcC < 0 ? int(last.abcC) : 0);
        std::tie(result.InkTop, result.InkBottom) = Win32Backend::Ink(dc, text, metrics);
    }
    SelectObject(dc, previous);
    return result;
}

} // namespace Tk::Native
