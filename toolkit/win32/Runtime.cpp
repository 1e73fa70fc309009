// What the program sets in the runtime's place, or before it runs: the stack protector's
// canary, where libraries load from, and the end on an exception nothing caught.
#include "toolkit/Application.h"
#include "toolkit/win32/Win32.h"

#include <ntsecapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// The stack protector's canary, from the runtime's library (libssp), which fills it in from
// CryptoAPI at start-up unless it is set already: that loads a cryptographic provider and
// three libraries before main() (README, Benchmark, has the cost). It is drawn here from the
// system's own random generator (RtlGenRandom), as a TLS callback, which the loader runs as
// the program attaches: before any of the program's code.
extern "C" void* __stack_chk_guard;

namespace {

// Unguarded itself: the canary changes while it runs.
__attribute__((no_stack_protector)) void NTAPI DrawStackGuard(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_PROCESS_ATTACH && !__stack_chk_guard)
        RtlGenRandom(&__stack_chk_guard, sizeof __stack_chk_guard);
}

// Libraries loaded by name come from the system folder only, never from the program's own
// folder (a DLL planted beside the .exe, say in Downloads, would run there) or the current
// one. Set as the program attaches, before anything of its own or the runtime's can load one.
// Looked up, as Windows 7 has it only with its update KB2533623.
void NTAPI SearchSystemFolderOnly(PVOID, DWORD reason, PVOID) {
    if (reason != DLL_PROCESS_ATTACH)
        return;
    using TSetDirectories = BOOL(WINAPI*)(DWORD);
    const auto set = reinterpret_cast<TSetDirectories>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (!set || !set(LOAD_LIBRARY_SEARCH_SYSTEM32))
        SetDllDirectoryW(L""); // the current folder out of the search at least
}

} // namespace

// After the runtime's TLS directory starts its list (.CRT$XLA), before its own callbacks.
extern "C" __attribute__((section(".CRT$XLB"), used))
const PIMAGE_TLS_CALLBACK DrawStackGuardOnAttach = DrawStackGuard;
extern "C" __attribute__((section(".CRT$XLB"), used))
const PIMAGE_TLS_CALLBACK SearchSystemFolderOnAttach = SearchSystemFolderOnly;

// Ends the program on an exception nothing caught. It stands in for the runtime's own handler,
// which names the exception through a demangler that would make the program a tenth larger.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
    const std::string line =
        Tk::TApplication::Identity().Line("internal error, the program ends\n");
    std::fputs(line.c_str(), stderr);
    std::abort();
}
} // namespace __gnu_cxx
