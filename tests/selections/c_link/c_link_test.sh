#!/bin/sh
# A small selection's static loader built with sanitizer flags and linked into C programs by the
# C compiler: the build succeeds, the programs run (one of them loads tables from two threads at
# once), and the library names nothing of the C++ runtime (a sanitizer's own runtime may bring it in, which a program cannot count on).
#   c_link_test.sh TREE WORK CC CXX FLAGS
set -eu
tree=$1 work=$2 cc=$3 cxx=$4 flags=$5
cmake=${CMAKE:-cmake}
rm -rf "$work"
"$cmake" -S "$tree/tests/selections/c_link" -B "$work" -DGRIDLET_SOURCE="$tree" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
"$cmake" --build "$work"
"$work/c_link" || { echo "FAIL: the program failed" >&2; exit 1; }
"$work/c_link_threads" || { echo "FAIL: the loads on two threads failed" >&2; exit 1; }
runtime=$(nm -u "$work/libc_link_gl.a" |
    grep -E '__gxx_personality|__cxa_|__cxxabiv|_ZSt|_Znw|_Zdl|__ubsan_handle_function_type_mismatch' || true)
[ -z "$runtime" ] || { echo "FAIL: the library needs the C++ runtime: $runtime" >&2; exit 1; }
