#!/usr/bin/env bash
# The program's binary carries the usual hardening: position-independent, full RELRO, the stack
# protector, control-flow protection and stack-clash probes. Usage: hardening.sh PROGRAM
set -u # no pipefail: grep -q stops reading early
source "$(dirname "$0")/lib.sh"
readelf -h "$1" | grep -q 'Type:.*DYN' || fail "not position-independent"
readelf -lW "$1" | grep -q GNU_RELRO || fail "no RELRO segment"
readelf -dW "$1" | grep -qE 'BIND_NOW|FLAGS.*NOW' || fail "relocations not bound at start (no -z now)"
readelf -sW --dyn-syms "$1" | grep -q __stack_chk_fail || fail "no stack protector"
readelf -nW "$1" | grep -q 'x86 feature: IBT, SHSTK' || fail "not marked for IBT and SHSTK"
# Marked so, nothing may be called indirectly that does not start with the landing mark: the C
# library's _init and _fini in Debian 12 do not.
readelf -dW "$1" | grep -qE '\((INIT|FINI)\)' && fail "DT_INIT or DT_FINI calls an unmarked _init, _fini"
# Stack-clash protection leaves no mark in the code: it is read from the options the compiler
# records with the debug information, where the build has that, for the program's own units
# (standard C++, -std=c++NN; the sanitizers' runtime has units of its own, in GNU C++).
units=$(readelf --debug-dump=info "$1" 2>/dev/null | grep 'DW_AT_producer.*GNU C++.* -std=c++')
grep -v -- '-fstack-clash-protection' <<<"$units" | grep -q . &&
    fail "compiled without -fstack-clash-protection: $(grep -v -- -fstack-clash-protection <<<"$units" | head -1)"
echo PASS
