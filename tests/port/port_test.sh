#!/bin/sh
# A program written for the system GL headers (system/) and its port to glload (glload/), which
# differs from it in the include and the gl_load call alone:
#   port_test.sh TREE WORK CC CXX CMAKE_GENERATOR
# The original builds against the system headers and libGL; the port builds with the selection
# gen_glload.py --scan proposes for it, once through the generator's command line and once
# pasted into glload_add_loader. Each builds with warnings as errors, runs on an X server of its
# own and must print what the original prints, with every #ifdef GL_... path compiled in.
# CMAKE, from the environment, is the cmake to run (default: the one on PATH).
set -eu
tree=$1 work=$2 cc=$3 cxx=$4 generator=$5
cmake=${CMAKE:-cmake}
here=$tree/tests/port
gen="python3 $tree/generator/gen_glload.py"
run() { sh "$tree/tests/support/with_xvfb.sh" "$@"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# The port's changes, and nothing else.
diff -r "$here/system" "$here/glload" | grep '^[<>]' >changes || true
grep -qxF '>     gl_load(glfwGetProcAddress);' changes || fail "the port does not call gl_load"
if grep -vxF -e '< #include <GL/gl.h>' -e '> #include <glload/gl.h>' \
        -e '>     gl_load(glfwGetProcAddress);' changes; then
    fail "the port changes more than the include and the gl_load call (above)"
fi

flags="-std=c99 -Wall -Wextra -Wpedantic -Werror"
# shellcheck disable=SC2086 # the flags are words
"$cc" $flags "$here"/system/*.c -lGL -lglfw -o original
run ./original >expected || fail "the original fails: $(cat expected)"
grep -qx 'paths: debug-output anisotropic base-vertex' expected ||
    fail "the original takes other paths: $(cat expected)"

$gen --scan "$here/glload" --api gl --profile core >scan.args
echo "the scan proposes:" && cat scan.args

# The generator's command line, from the scan's output as an argument file.
$gen @scan.args --core "$tree/glload" --out gen
for source in gl_loader gl_slots gl_introspect; do
    "$cxx" -std=c++17 -O2 -c -Igen/include "gen/$source.cpp" -o "$source.o"
done
# shellcheck disable=SC2086
"$cc" $flags -Igen/include "$here"/glload/*.c gl_loader.o gl_slots.o gl_introspect.o -lglfw \
    -lstdc++ -o port
run ./port >printed || fail "the port fails: $(cat printed)"
diff expected printed || fail "the port built from the generator's command line prints otherwise"

# glload_add_loader, with the scan's line pasted.
"$cmake" -S "$here/project" -B cmake-build -G "$generator" -DCMAKE_C_COMPILER="$cc" \
    -DCMAKE_CXX_COMPILER="$cxx" -DGRIDLET_SOURCE="$tree" -DPORT_SOURCE="$here/glload" \
    -DPORT_SCAN="$work/scan.args" >cmake.log || { cat cmake.log; fail "the port's project does not configure"; }
"$cmake" --build cmake-build >>cmake.log || { cat cmake.log; fail "the port's project does not build"; }
run cmake-build/port >printed || fail "the port fails: $(cat printed)"
diff expected printed || fail "the port built with glload_add_loader prints otherwise"
echo "the original and both builds of the port print:" && cat expected
