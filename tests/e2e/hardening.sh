#!/usr/bin/env bash
# The program's binary carries the usual hardening. Usage: hardening.sh PROGRAM
set -u # no pipefail: grep -q stops reading early
source "$(dirname "$0")/lib.sh"
readelf -h "$1" | grep -q 'Type:.*DYN' || fail "not position-independent"
readelf -lW "$1" | grep -q GNU_RELRO || fail "no RELRO segment"
readelf -dW "$1" | grep -qE 'BIND_NOW|FLAGS.*NOW' || fail "relocations not bound at start (no -z now)"
readelf -sW --dyn-syms "$1" | grep -q __stack_chk_fail || fail "no stack protector"
echo PASS
