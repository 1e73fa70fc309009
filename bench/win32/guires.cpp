// What a running Windows program holds, seen from outside: its working set and its GDI and
// USER object counts. Prints "WORKING_SET_KB GDI USER" for the first process of the given
// executable name, or nothing when there is none.
//   guires.exe bukvareya.exe
// GetGuiResources answers on Windows. Wine leaves it unimplemented, so there the GDI objects
// are counted in the process's GDI handle table (the PEB points at it) and the USER objects
// are its windows, top-level and child.
#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <cstdio>
#include <vector>

namespace {

// One slot of the GDI handle table; Type is 0 in a free slot.
struct TGdiEntry {
    UINT64 Object;
    ULONG Owner;
    USHORT Unique;
    UCHAR Type;
    UCHAR Flags;
    UINT64 User;
};
static_assert(sizeof(TGdiEntry) == 24);
constexpr DWORD GdiSlots = 0x10000;
constexpr DWORD PebGdiTable = sizeof(void*) == 4 ? 0x94 : 0xf8;

DWORD ProcessOf(const wchar_t* name) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry))
        if (lstrcmpiW(entry.szExeFile, name) == 0)
            found = entry.th32ProcessID;
    CloseHandle(snapshot);
    return found;
}

DWORD GdiFromTable(HANDLE process) {
    using TQuery = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<TQuery>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic{};
    if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0)
        return 0;
    void* table = nullptr;
    const auto* peb = static_cast<const char*>(static_cast<void*>(basic.PebBaseAddress));
    if (!ReadProcessMemory(process, peb + PebGdiTable, &table, sizeof table, nullptr) || !table)
        return 0;
    std::vector<TGdiEntry> entries(GdiSlots);
    if (!ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(TGdiEntry),
                           nullptr))
        return 0;
    DWORD count = 0;
    for (const TGdiEntry& entry : entries)
        count += entry.Type != 0;
    return count;
}

struct TWindows {
    DWORD Process = 0;
    DWORD Count = 0;
};

BOOL CALLBACK CountChild(HWND, LPARAM data) {
    ++reinterpret_cast<TWindows*>(data)->Count;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM data) {
    auto& windows = *reinterpret_cast<TWindows*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == windows.Process) {
        ++windows.Count;
        EnumChildWindows(window, CountChild, data);
    }
    return TRUE;
}

DWORD WindowsOf(DWORD process) {
    TWindows windows{process, 0};
    EnumWindows(CountTopLevel, LPARAM(&windows));
    return windows.Count;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2)
        return 2;
    const DWORD id = ProcessOf(argv[1]);
    HANDLE process =
        id ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id) : nullptr;
    if (!process)
        return 1;
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process, &memory, sizeof memory);
    DWORD gdi = GetGuiResources(process, GR_GDIOBJECTS);
    DWORD user = GetGuiResources(process, GR_USEROBJECTS);
    if (gdi == 0 && user == 0) {
        gdi = GdiFromTable(process);
        user = WindowsOf(id);
    }
    std::printf("%lu %lu %lu\n", static_cast<unsigned long>(memory.WorkingSetSize / 1024),
                static_cast<unsigned long>(gdi), static_cast<unsigned long>(user));
    CloseHandle(process);
    return 0;
}
