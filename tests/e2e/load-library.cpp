// Loads a library by name as a program that searches its own folder first does: the test's
// proof that a DLL planted beside a program is found there. Usage: load-library NAME
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    return argc == 2 && LoadLibraryW(argv[1]) ? 0 : 1;
}
