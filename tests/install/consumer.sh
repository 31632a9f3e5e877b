#!/bin/sh
# The installed tree as its users meet it. One step per call:
#   consumer.sh install BUILD_DIR PREFIX CONFIG
#   consumer.sh layout PREFIX BINDIR LIBDIR INCLUDEDIR MANDIR HEADER LICENCE VERSION SOVERSION SHARED
#   consumer.sh man PAGE NAME VERSION SECTION...
#   consumer.sh cmake-example SOURCE OUT PREFIX LIBDIR GENERATOR CC [FLAGS]
#   consumer.sh pkgconfig-example SOURCE OUT PREFIX LIBDIR VERSION CC [FLAGS]
#   consumer.sh bare-include PROBE_SOURCE OUT PREFIX LIBDIR CC
#   consumer.sh find-version PROBE_SOURCE OUT PREFIX WANTED found|missing VERSION
#   consumer.sh run COMMAND [ARG...]
#   consumer.sh embed HOW SHARED PROJECT TREE OUT GENERATOR CC CXX [FLAGS]
# and for the Windows builds (TOOLCHAIN: the build's toolchain file):
#   consumer.sh windows-dll-tree TREE BUILD PREFIX TOOLCHAIN
#   consumer.sh windows-layout PREFIX SHARED [gnu|msvc]
#   consumer.sh windows-cmake-consumer SOURCE OUT PREFIX TOOLCHAIN
#   consumer.sh windows-pkgconfig-consumer SOURCE OUT PREFIX CC [PACKAGE]
#   consumer.sh windows-wgl-package SOURCE EXAMPLE OUT PREFIX TOOLCHAIN [static]
#   consumer.sh windows-both-tree STATIC_BUILD DLL_BUILD PREFIX CONFIG
#   consumer.sh windows-both-layout PREFIX [gnu|msvc]
# CMAKE, from the environment, is the cmake to run (default: the one on PATH).
# FLAGS go to compiling and linking the example (a sanitized library needs its runtime).
# Each step prints what went wrong and exits 1 at the first fault.
set -eu
cmake=${CMAKE:-cmake}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The installed files' names for a Windows ABI (gnu: mingw-w64's; msvc: clang-cl's), and the
# pkg-config flags that name each library.
windows_names() {
    case $1 in
    msvc)
        dll=bin/glload.dll import_library=lib/glload_dll.lib static_library=lib/glload.lib
        wgl_static=lib/glload_wgl.lib wgl_dll=lib/glload_wgl_dll.lib
        static_flag=-lglload import_flag=-lglload_dll
        ;;
    *)
        dll=bin/libglload.dll import_library=lib/libglload.dll.a static_library=lib/libglload.a
        wgl_static=lib/libglload_wgl.a wgl_dll=lib/libglload_wgl_dll.a
        static_flag=-l:libglload.a import_flag=-lglload
        ;;
    esac
}

step=$1
shift
case $step in
install)
    build=$1 prefix=$2 config=$3
    rm -rf "$prefix"
    "$cmake" --install "$build" --prefix "$prefix" --config "$config"
    ;;

layout)
    prefix=$1 bindir=$2 libdir=$3 includedir=$4 mandir=$5 header=$6 licence=$7 version=$8
    soversion=$9 shared=${10}
    for program in gridlet glload-info; do
        [ -x "$prefix/$bindir/$program" ] || fail "$bindir/$program is missing or not executable"
    done
    for page in gridlet.1 glload-info.1; do
        [ -f "$prefix/$mandir/man1/$page" ] || fail "$mandir/man1/$page is missing"
    done
    cmp "$header" "$prefix/$includedir/glload/gl_loader.h" ||
        fail "$includedir/glload/gl_loader.h is missing or differs from the source"
    # Every file the installed manifest lists is in the installed core, and every header that
    # OpenGL's part of it makes is installed as the source has it.
    core=$prefix/$libdir/cmake/glload/core
    [ -f "$core/files.txt" ] || fail "$libdir/cmake/glload/core/files.txt is missing"
    for file in $(awk '/^(core|windows|notes|template|checked) / { print $2 }' "$core/files.txt"); do
        [ -f "$core/$file" ] || fail "$libdir/cmake/glload/core/$file, listed in files.txt, is missing"
    done
    for made in $(awk '/^\[/ { exit } $1 == "template" && $3 ~ /^include\// { print $3 }' "$core/files.txt"); do
        cmp "$(dirname "$header")/../../$made" "$prefix/$includedir/${made#include/}" ||
            fail "$includedir/${made#include/} is missing or differs from the source"
    done
    for file in glloadConfig.cmake glloadConfigVersion.cmake glloadTargets.cmake; do
        [ -f "$prefix/$libdir/cmake/glload/$file" ] || fail "$libdir/cmake/glload/$file is missing"
    done
    [ -f "$prefix/$libdir/pkgconfig/glload.pc" ] || fail "$libdir/pkgconfig/glload.pc is missing"
    cmp "$licence" "$prefix/share/doc/glload/LICENSE" ||
        fail "share/doc/glload/LICENSE is missing or differs from the source"
    cmp "$(dirname "$licence")/LICENSES/Apache-2.0.txt" "$prefix/share/doc/glload/Apache-2.0.txt" ||
        fail "share/doc/glload/Apache-2.0.txt is missing or differs from the source"

    lib=$prefix/$libdir
    if [ "$shared" = 1 ]; then
        [ -f "$lib/libglload.so.$version" ] || fail "$libdir/libglload.so.$version is missing"
        [ "$(readlink "$lib/libglload.so.$soversion")" = "libglload.so.$version" ] ||
            fail "libglload.so.$soversion does not link to libglload.so.$version"
        [ "$(readlink "$lib/libglload.so")" = "libglload.so.$soversion" ] ||
            fail "libglload.so does not link to libglload.so.$soversion"
        soname=$(readelf -d "$lib/libglload.so.$version" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')
        [ "$soname" = "libglload.so.$soversion" ] || fail "SONAME is '$soname'"
        # Only the loader's interface leaves the library: every name begins with gl_.
        exported=$(nm -D --defined-only "$lib/libglload.so.$version" | awk '{ print $3 }')
        stray=$(printf '%s\n' "$exported" | grep -v '^gl_' | tr '\n' ' ' || true)
        [ -z "$stray" ] || fail "exported beyond the gl_ interface: $stray"
        # Every name the installed headers declare as the library's interface, GLLOAD_API.
        declared=$(sed -nE 's/^GLLOAD_API[^(;[]*[^A-Za-z0-9_](gl_[A-Za-z0-9_]+) *[(;[].*/\1/p' \
            "$prefix/$includedir/glload/gl_loader.h" "$prefix/$includedir/glload/gl_introspect.h")
        [ -n "$declared" ] || fail "the installed headers declare no GLLOAD_API name"
        for name in $declared; do
            printf '%s\n' "$exported" | grep -qx "$name" || fail "$name is not exported"
        done
    else
        [ -f "$lib/libglload.a" ] || fail "$libdir/libglload.a is missing"
    fi

    # The installed programs start from the installed tree (a shared build through its run path).
    usage=$("$prefix/$bindir/gridlet" -h) || fail "installed gridlet -h failed"
    [ "$(printf '%s\n' "$usage" | head -n 1)" = "Usage: gridlet [-h] [-b] [-f] " ] ||
        fail "installed gridlet -h printed: $usage"
    "$prefix/$bindir/glload-info" --help | grep -q '^Usage: glload-info' ||
        fail "installed glload-info --help failed"
    ;;

man)
    page=$1 name=$2 version=$3
    shift 3
    warnings=$( { MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1) ||
        fail "man cannot render $page"
    [ -z "$warnings" ] || fail "man warns: $warnings"
    warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff cannot format $page"
    [ -z "$warnings" ] || fail "groff warns: $warnings"
    head -n 1 "$page" | grep -q "\"$name $version\"" ||
        fail "the page's title line does not name $name $version: $(head -n 1 "$page")"
    for section in "$@"; do
        grep -qx "\.SH \"*$section\"*" "$page" || fail "the page has no $section section"
    done
    ;;

cmake-example)
    source=$1 out=$2 prefix=$3 libdir=$4 generator=$5 cc=$6 flags=${7:-}
    rm -rf "$out"
    "$cmake" -S "$source" -B "$out" -G "$generator" -DCMAKE_C_COMPILER="$cc" \
        -DCMAKE_C_FLAGS="-Werror $flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
        -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    # Another glload on the machine must not stand in for the one just installed.
    found=$(sed -n 's/^glload_DIR:PATH=//p' "$out/CMakeCache.txt")
    [ "$found" = "$prefix/$libdir/cmake/glload" ] || fail "find_package used glload from '$found'"
    "$cmake" --build "$out"
    ;;

pkgconfig-example)
    source=$1 out=$2 prefix=$3 libdir=$4 version=$5 cc=$6 flags=${7:-}
    PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
    export PKG_CONFIG_PATH
    found=$(pkg-config --variable=pcfiledir glload) || fail "pkg-config does not find glload"
    [ "$(cd "$found" && pwd -P)" = "$(cd "$prefix/$libdir/pkgconfig" && pwd -P)" ] ||
        fail "pkg-config used glload from '$found'"
    [ "$(pkg-config --modversion glload)" = "$version" ] ||
        fail "glload.pc says version $(pkg-config --modversion glload), not $version"
    # A relocated prefix still resolves to the installed files.
    includedir=$(pkg-config --variable=includedir glload)
    [ -f "$includedir/glload/gl_loader.h" ] || fail "includedir '$includedir' has no glload/"
    pc_libdir=$(pkg-config --variable=libdir glload)
    rm -rf "$out"
    mkdir -p "$out"
    # The plain C compiler driver, without the C++ runtime: the library must not need it.
    make -C "$out" -f "$source/Makefile" CC="$cc" \
        CFLAGS="-O2 -Wall -Wextra -Wpedantic -Werror $flags" LDFLAGS="-Wl,-rpath,$pc_libdir $flags"
    ;;

bare-include)
    # Only <glload/gl_loader.h> is offered: <gl_loader.h> resolves neither through the CMake
    # package nor through pkg-config.
    source=$1 out=$2 prefix=$3 libdir=$4 cc=$5
    rm -rf "$out"
    "$cmake" -S "$source" -B "$out" -DCMAKE_C_COMPILER="$cc" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF || fail "the probe project did not configure"
    log=$("$cmake" --build "$out" 2>&1) && fail "#include <gl_loader.h> compiled through find_package"
    printf '%s\n' "$log" | grep -q 'gl_loader\.h' ||
        fail "the probe failed for another reason than the missing header: $log"
    cflags=$(PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig pkg-config --cflags glload) ||
        fail "pkg-config does not find glload"
    # shellcheck disable=SC2086 # the flags are words
    log=$("$cc" $cflags -fsyntax-only "$source/bare_include.c" 2>&1) &&
        fail "#include <gl_loader.h> compiled with pkg-config's flags: $cflags"
    printf '%s\n' "$log" | grep -q 'gl_loader\.h' ||
        fail "the compiler failed for another reason than the missing header: $log"
    ;;

find-version)
    source=$1 out=$2 prefix=$3 wanted=$4 expect=$5 version=$6
    rm -rf "$out"
    log=$("$cmake" -S "$source" -B "$out" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DGLLOAD_WANTED="$wanted" 2>&1) ||
        fail "the probe project did not configure: $log"
    case $expect in
    found)
        printf '%s\n' "$log" | grep -q "glload found: $version in $prefix/" ||
            fail "glload $wanted was not accepted from $prefix: $log"
        ;;
    missing)
        printf '%s\n' "$log" | grep -q "glload not found" ||
            fail "glload $wanted was accepted, though $version is not compatible: $log"
        ;;
    esac
    ;;

embed)
    # The source tree TREE inside the outside project PROJECT (HOW: add_subdirectory or
    # fetchcontent), on a machine where CMake may not find GLFW and with no build type given.
    how=$1 shared=$2 project=$3 tree=$4 out=$5 generator=$6 cc=$7 cxx=$8 flags=${9:-}
    build=$out/build prefix=$out/prefix
    rm -rf "$out"
    unset CMAKE_BUILD_TYPE
    "$cmake" -S "$project" -B "$build" -G "$generator" -DGLLOAD_EMBED="$how" \
        -DGRIDLET_SOURCE_DIR="$tree" -DCMAKE_DISABLE_FIND_PACKAGE_glfw3=ON \
        -DBUILD_SHARED_LIBS="$shared" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
        -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_C_FLAGS="-Werror $flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" ||
        fail "the outside project did not configure with the tree inside"
    build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
    [ -z "$build_type" ] || fail "the outside project's build type became '$build_type'"
    "$cmake" --build "$build" || fail "the outside project did not build"
    programs=$(find "$build" -type f \( -name gridlet -o -name glload-info \) -print)
    [ -z "$programs" ] || fail "an embedded build made the programs: $programs"
    "$build/embedder_check" || fail "embedder_check failed in the outside project's build tree"

    log=$("$cmake" --build "$build" --target bare_include 2>&1) &&
        fail "#include <gl_loader.h> compiled against the embedded tree"
    printf '%s\n' "$log" | grep -q 'gl_loader\.h' ||
        fail "bare_include failed for another reason than the missing header: $log"

    "$cmake" --install "$build" || fail "the outside project did not install"
    for file in include/embedder.h include/glload/gl_loader.h lib/cmake/embedder/embedderTargets.cmake \
        lib/cmake/glload/glloadConfig.cmake lib/cmake/glload/glloadTargets.cmake \
        lib/pkgconfig/glload.pc share/doc/glload/LICENSE share/doc/glload/Apache-2.0.txt; do
        [ -f "$prefix/$file" ] || fail "the outside project's install has no $file"
    done
    for absent in bin share/man; do
        [ ! -e "$prefix/$absent" ] || fail "an embedded install put files in $absent"
    done

    # The installed export, used from a third project: embedder's package finds glload's.
    "$cmake" -S "$project/downstream" -B "$out/downstream" -G "$generator" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
        -DCMAKE_C_COMPILER="$cc" -DCMAKE_C_FLAGS="-Werror $flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$flags" ||
        fail "a consumer of the installed export did not configure"
    found=$(sed -n 's/^glload_DIR:PATH=//p' "$out/downstream/CMakeCache.txt")
    [ "$found" = "$prefix/lib/cmake/glload" ] || fail "the consumer used glload from '$found'"
    "$cmake" --build "$out/downstream" || fail "a consumer of the installed export did not build"
    "$out/downstream/embedder_check" || fail "embedder_check failed against the installed export"
    ;;

run)
    output=$("$@") || fail "$* exited with status $?: $output"
    printf '%s\n' "$output"
    printf '%s\n' "$output" | grep -q '^GL version [1-9][0-9]* ' || fail "no GL version read"
    ;;

windows-dll-tree)
    # The DLL as docs/windows.md builds it: one configure line, then build and install.
    tree=$1 build=$2 prefix=$3 toolchain=$4
    rm -rf "$build" "$prefix"
    "$cmake" -S "$tree" -B "$build" --toolchain "$toolchain" -DBUILD_SHARED_LIBS=ON ||
        fail "the one-line DLL configure failed"
    "$cmake" --build "$build" || fail "the DLL build failed"
    "$cmake" --install "$build" --prefix "$prefix" || fail "the DLL build did not install"
    ;;

windows-layout)
    prefix=$1 shared=$2
    windows_names "${3-gnu}"
    for file in include/glload/gl_loader.h include/glload/gl.h include/glload/gl_introspect.h \
        lib/cmake/glload/glloadConfig.cmake lib/cmake/glload/glloadTargets.cmake \
        lib/pkgconfig/glload.pc share/doc/glload/LICENSE share/doc/glload/Apache-2.0.txt; do
        [ -f "$prefix/$file" ] || fail "$file is missing"
    done
    cflags=$(sed -n 's/^Cflags: //p' "$prefix/lib/pkgconfig/glload.pc")
    if [ "$shared" = 1 ]; then
        for file in "$dll" "$import_library"; do
            [ -f "$prefix/$file" ] || fail "$file is missing"
        done
        [ ! -e "$prefix/$static_library" ] || fail "a DLL build installed a static library"
        case " $cflags " in
        *" -DGLLOAD_SHARED "*) ;;
        *) fail "glload.pc of a DLL build does not define GLLOAD_SHARED: $cflags" ;;
        esac
    else
        [ -f "$prefix/$static_library" ] || fail "$static_library is missing"
        [ ! -e "$prefix/$dll" ] || fail "a static build installed the DLL"
        case " $cflags " in
        *" -DGLLOAD_SHARED "*) fail "glload.pc of a static build defines GLLOAD_SHARED" ;;
        esac
    fi
    # Built for Windows, the tree makes the library alone.
    programs=$(find "$prefix" -name '*.exe')
    [ -z "$programs" ] || fail "programs were installed: $programs"
    ;;

windows-cmake-consumer)
    # find_package(glload) with nothing but the prefix named.
    source=$1 out=$2 prefix=$3 toolchain=$4
    rm -rf "$out"
    "$cmake" -S "$source" -B "$out" --toolchain "$toolchain" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_C_FLAGS=-Werror -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF ||
        fail "the consumer did not configure with CMAKE_PREFIX_PATH=$prefix"
    found=$(sed -n 's/^glload_DIR:PATH=//p' "$out/CMakeCache.txt")
    [ "$found" = "$prefix/lib/cmake/glload" ] || fail "find_package used glload from '$found'"
    "$cmake" --build "$out" || fail "the consumer did not build"
    ;;

windows-wgl-package)
    # The installed WGL loader, from the package alone: Python cannot be found and no registry
    # is where glload_add_loader() would look, so a generator run would fail the build.
    source=$1 example=$2 out=$3 prefix=$4 toolchain=$5 static=OFF
    [ "${6-}" = static ] && static=ON
    rm -rf "$out"
    "$cmake" -S "$source" -B "$out" --toolchain "$toolchain" -DCMAKE_PREFIX_PATH="$prefix" \
        -DGLLOAD_EXAMPLE="$example" -DGLLOAD_STATIC=$static -DCMAKE_C_FLAGS=-Werror -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python=ON \
        -DGLLOAD_REGISTRY="$out/none/gl.xml" -DGLLOAD_WGL_REGISTRY="$out/none/wgl.xml" ||
        fail "the WGL consumer did not configure with CMAKE_PREFIX_PATH=$prefix"
    found=$(sed -n 's/^glload_DIR:PATH=//p' "$out/CMakeCache.txt")
    [ "$found" = "$prefix/lib/cmake/glload" ] || fail "find_package used glload from '$found'"
    log=$("$cmake" --build "$out" 2>&1) || fail "the WGL consumer did not build: $log"
    printf '%s\n' "$log"
    case $log in
    *"Generating the glload loader"*) fail "the WGL consumer's build ran the generator" ;;
    esac
    # Linked with the static form, the program runs without the DLL, which is not put beside it.
    if [ $static = ON ] && [ -n "$(find "$out" -name '*.dll')" ]; then
        fail "the program of the static library has the DLL beside it"
    fi
    ;;

windows-both-tree)
    # The DLL installed, then the static library into the same prefix: neither may replace the
    # other's files.
    static_build=$1 dll_build=$2 prefix=$3 config=$4
    rm -rf "$prefix"
    "$cmake" --install "$dll_build" --prefix "$prefix" || fail "the DLL's install failed"
    "$cmake" --install "$static_build" --prefix "$prefix" --config "$config" ||
        fail "the static library's install failed"
    ;;

windows-both-layout)
    # Both forms, each with its own files; glload.pc and glload::glload are the DLL's.
    prefix=$1 pc=$1/lib/pkgconfig cmake_dir=$1/lib/cmake/glload
    windows_names "${2-gnu}"
    for file in "$dll" "$import_library" "$static_library" "$wgl_static" "$wgl_dll" \
        lib/cmake/glload/glloadTargets.cmake \
        lib/cmake/glload/glloadTargets-static.cmake lib/cmake/glload/glloadTargets-shared.cmake \
        lib/pkgconfig/glload.pc lib/pkgconfig/glload-static.pc lib/pkgconfig/glload-shared.pc; do
        [ -f "$prefix/$file" ] || fail "$file is missing"
    done
    grep -q 'glload::glload_static' "$cmake_dir/glloadTargets-static.cmake" ||
        fail "glloadTargets-static.cmake does not define glload::glload_static"
    grep -q 'add_library(glload::glload SHARED' "$cmake_dir/glloadTargets-shared.cmake" ||
        fail "glloadTargets-shared.cmake does not define glload::glload as the DLL"
    ! grep -q "glload::glload_static" "$cmake_dir/glloadTargets-shared.cmake" ||
        fail "the DLL's targets name the static library"
    grep -qF "/$wgl_static\"" "$cmake_dir"/glloadTargets-static-*.cmake ||
        fail "the static WGL loader is not $wgl_static"
    grep -qF "/$wgl_dll\"" "$cmake_dir"/glloadTargets-shared-*.cmake ||
        fail "the DLL's WGL loader is not $wgl_dll"
    PKG_CONFIG_LIBDIR=$pc
    export PKG_CONFIG_LIBDIR
    static_libs=$(pkg-config --libs glload-static) || fail "pkg-config does not read glload-static.pc"
    case " $static_libs " in
    *" $static_flag "*) ;;
    *) fail "glload-static.pc does not name $static_library by $static_flag: $static_libs" ;;
    esac
    case " $(pkg-config --libs glload-shared) " in
    *" $import_flag "*) ;;
    *) fail "glload-shared.pc does not name $import_library by $import_flag" ;;
    esac
    case " $(pkg-config --cflags glload-static) " in
    *" -DGLLOAD_SHARED "*) fail "glload-static.pc defines GLLOAD_SHARED" ;;
    esac
    case " $(pkg-config --cflags glload-shared) " in
    *" -DGLLOAD_SHARED "*) ;;
    *) fail "glload-shared.pc does not define GLLOAD_SHARED" ;;
    esac
    [ "$(pkg-config --cflags --libs glload)" = "$(pkg-config --cflags --libs glload-shared)" ] ||
        fail "glload.pc is not the DLL's: $(pkg-config --cflags --libs glload)"
    ;;

windows-pkgconfig-consumer)
    # The C compiler alone, with pkg-config's flags. Against the static library the program is
    # linked statically, as the toolchain files link: nothing of mingw-w64 beside it. Against the
    # DLL (whose import library a static link does not take) the DLL goes beside the program.
    # Only the prefix's .pc files are seen, none of this machine's.
    source=$1 out=$2 prefix=$3 cc=$4 package=${5-glload}
    PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
    export PKG_CONFIG_LIBDIR
    cflags=$(pkg-config --cflags "$package") || fail "pkg-config does not find $package in $prefix"
    libs=$(pkg-config --libs "$package") || fail "pkg-config has no libraries for $package"
    link=-static
    [ "$package" != glload-static ] && [ -f "$prefix/bin/libglload.dll" ] && link=
    rm -rf "$out"
    mkdir -p "$out"
    # shellcheck disable=SC2086 # the flags are words
    "$cc" -std=c99 -O2 -Wall -Wextra -Wpedantic -Werror $cflags -o "$out/wgl_consumer.exe" \
        "$source/wgl_consumer.c" $libs -lopengl32 -lgdi32 $link ||
        fail "$cc did not build the consumer with: $cflags $libs -lopengl32 -lgdi32 $link"
    if [ -z "$link" ]; then
        cp "$prefix/bin/libglload.dll" "$out/"
    fi
    ;;

*)
    fail "unknown step $step"
    ;;
esac
