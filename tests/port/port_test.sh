#!/bin/sh
# A program written for the system GL headers and libGL (program/), and its port to glload:
#   port_test.sh TREE WORK CC CXX CMAKE_GENERATOR
# The port is the program with its GL include, #include <GL/gl.h>, made #include <glload/gl.h>,
# and gl_load(glfwGetProcAddress) after glfwMakeContextCurrent: nothing else changes. It builds
# with the selection gen_glload.py --scan proposes for it, once through the generator's command
# line and once pasted into glload_add_loader. Each build has warnings as errors, runs on an X
# server of its own and must print what the original prints, with every #ifdef GL_... path
# compiled in. CMAKE, from the environment, is the cmake to run (default: the one on PATH).
set -eu
tree=$1 work=$2 cc=$3 cxx=$4 generator=$5
cmake=${CMAKE:-cmake}
program=$tree/tests/port/program
gen="python3 $tree/generator/gen_glload.py"
run() { sh "$tree/harness/with_xvfb.sh" "$@"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work/port"
cd "$work"

for file in "$program"/*; do
    sed -e 's|^#include <GL/gl.h>$|#include <glload/gl.h>|' \
        -e 's|^\( *\)glfwMakeContextCurrent(window);$|&\n\1gl_load(glfwGetProcAddress);|' \
        "$file" >"port/$(basename "$file")"
done
echo "the port:"
diff -r "$program" port && fail "the port is the program unchanged"
grep -q 'gl_load(glfwGetProcAddress);' port/main.c || fail "the port does not call gl_load"

flags="-std=c99 -Wall -Wextra -Wpedantic -Werror"
# shellcheck disable=SC2086 # the flags are words
"$cc" $flags "$program"/*.c -lGL -lglfw -o original
run ./original >expected || fail "the original fails: $(cat expected)"
grep -qx 'paths: debug-output anisotropic base-vertex' expected ||
    fail "the original takes other paths: $(cat expected)"

$gen --scan port --api gl --profile core >scan.args
echo "the scan proposes:" && cat scan.args

# The generator's command line, from the scan's output as an argument file.
$gen @scan.args --out gen
for source in gl_loader gl_slots gl_introspect; do
    "$cxx" -std=c++17 -O2 -c -Igen/include "gen/$source.cpp" -o "$source.o"
done
# shellcheck disable=SC2086
"$cc" $flags -Igen/include port/*.c gl_loader.o gl_slots.o gl_introspect.o -lglfw -lstdc++ \
    -o ported
run ./ported >printed || fail "the port fails: $(cat printed)"
diff expected printed || fail "the port built from the generator's command line prints otherwise"

# glload_add_loader, with the scan's line pasted.
"$cmake" -S "$tree/tests/port/project" -B cmake-build -G "$generator" -DCMAKE_C_COMPILER="$cc" \
    -DCMAKE_CXX_COMPILER="$cxx" -DGRIDLET_SOURCE="$tree" -DPORT_SOURCE="$work/port" \
    -DPORT_SCAN="$work/scan.args" >cmake.log || { cat cmake.log; fail "the port's project does not configure"; }
"$cmake" --build cmake-build >>cmake.log || { cat cmake.log; fail "the port's project does not build"; }
run cmake-build/port >printed || fail "the port fails: $(cat printed)"
diff expected printed || fail "the port built with glload_add_loader prints otherwise"
echo "the original and both builds of the port print:" && cat expected
