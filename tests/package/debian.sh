#!/bin/sh
# The Debian packages as a user meets them. One step per call:
#   debian.sh build SOURCE WORK JOBS
#   debian.sh lintian WORK
#   debian.sh contents WORK ROOT MULTIARCH SOURCE VERSION
#   debian.sh static-example EXAMPLES OUT ROOT MULTIARCH CC
# The packaged glload.pc names /usr, so a build against the throwaway root reads it with
# PKG_CONFIG_SYSROOT_DIR set to the root.
# build copies the tree's tracked files (as they are in the work tree, so uncommitted edits
# count and build directories do not) to WORK/src and builds the binary packages there;
# contents unpacks them into the throwaway root ROOT, as dpkg -x does, and installs nothing on
# the system. Each step prints what went wrong and exits 1 at the first fault.
set -eu

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

deb() {
    echo "$work/$1_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
}

step=$1
shift
case $step in
build)
    source=$1 work=$2 jobs=$3
    rm -rf "$work"
    mkdir -p "$work/src"
    if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        # Tracked files, less those deleted in the work tree.
        git -C "$source" ls-files -z --cached | (cd "$source" && xargs -0 ls -d --zero 2>/dev/null) |
            tar -C "$source" --null -T - -cf - | tar -C "$work/src" -xf -
    else
        tar -C "$source" --exclude='./build*' --exclude=./out -cf - . | tar -C "$work/src" -xf -
    fi
    log=$work/build.log
    # A python3 first on PATH that is not the system's (a user's shim) must not be the one
    # the build runs.
    mkdir "$work/shim"
    printf '#!/bin/sh\necho "python3 from PATH, not the system'"'"'s" >&2\nexit 1\n' \
        >"$work/shim/python3"
    chmod +x "$work/shim/python3"
    (cd "$work/src" && PATH="$work/shim:$PATH" DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
        dpkg-buildpackage -b -us -uc) >"$log" 2>&1 || { cat "$log"; fail "dpkg-buildpackage failed"; }
    # A symbol added to or gone from the library must be recorded in debian/libglload0.symbols.
    if grep -q '^dpkg-gensymbols: warning' "$log"; then
        sed -n '/^dpkg-gensymbols: warning/,/^ *dh_shlibdeps/p' "$log"
        fail "debian/libglload0.symbols does not match the library's exported symbols"
    fi
    ls "$work"/*.deb
    ;;

lintian)
    work=$1
    changes=$(ls "$work"/*.changes)
    # Lintian's exit status is nonzero for errors; warnings and notes are shown, not failed on.
    report=$(lintian --info --pedantic "$changes" 2>&1) || {
        printf '%s\n' "$report"
        fail "lintian reports errors"
    }
    printf '%s\n' "$report"
    if printf '%s\n' "$report" | grep -q '^E: '; then
        fail "lintian reports errors"
    fi
    ;;

contents)
    work=$1 root=$2 multiarch=$3 source=$4 version=$5
    lib=usr/lib/$multiarch
    rm -rf "$root"
    for package in gridlet libglload0 libglload-dev; do
        [ -f "$(deb $package)" ] || fail "$(deb $package) was not built (is debian/changelog at $version?)"
        dpkg-deb -x "$(deb $package)" "$root"
    done

    # Each file in its package, and only there.
    while read -r package path; do
        for other in gridlet libglload0 libglload-dev; do
            if dpkg-deb -c "$(deb "$other")" | awk '{ print $6 }' | grep -qx "\./$path"; then
                [ "$other" = "$package" ] || fail "$path is in $other, not only in $package"
                found=1
            fi
        done
        [ "${found:-}" = 1 ] || fail "$package has no $path"
        found=
    done <<LIST
gridlet usr/bin/gridlet
gridlet usr/bin/glload-info
gridlet usr/share/man/man1/gridlet.1.gz
gridlet usr/share/man/man1/glload-info.1.gz
libglload0 $lib/libglload.so.0
libglload0 $lib/libglload.so.$version
libglload-dev usr/include/glload/gl_loader.h
libglload-dev $lib/libglload.a
libglload-dev $lib/libglload.so
libglload-dev $lib/cmake/glload/glloadConfig.cmake
libglload-dev $lib/cmake/glload/glloadConfigVersion.cmake
libglload-dev $lib/cmake/glload/glloadTargets.cmake
libglload-dev $lib/cmake/glload/generator/gen_glload.py
libglload-dev $lib/cmake/glload/core/files.txt
libglload-dev $lib/cmake/glload/core/templates/gl_loader.h.in
libglload-dev $lib/cmake/glload/core/vk_loader.cpp
libglload-dev $lib/pkgconfig/glload.pc
LIST
    cmp "$source/glload/generated/include/glload/gl_loader.h" "$root/usr/include/glload/gl_loader.h" ||
        fail "the packaged header differs from the source"

    # glload_add_loader() needs the generator's interpreter and the registry, its GLX and EGL
    # selections Xlib's and EGL's headers, its Vulkan ones vk.xml; glload-info --es needs libEGL.
    while read -r package field needed; do
        value=$(dpkg-deb -f "$(deb "$package")" "$field")
        printf '%s\n' "$value" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$needed" ||
            fail "$package: $field lacks $needed ($field: $value)"
    done <<FIELDS
libglload-dev Recommends python3
libglload-dev Recommends khronos-api
libglload-dev Suggests libx11-dev
libglload-dev Suggests libegl-dev
libglload-dev Suggests libvulkan-dev
gridlet Recommends libegl1
FIELDS
    # glload.pc names the system's own directories in full, so that pkg-config drops them.
    pc=$root/$lib/pkgconfig/glload.pc
    grep -qx 'prefix=/usr' "$pc" || fail "glload.pc: $(grep '^prefix=' "$pc")"
    ! grep -q '\.\.' "$pc" || fail "glload.pc has unnormalised paths: $(grep '\.\.' "$pc")"
    cflags=$(PKG_CONFIG_PATH=$root/$lib/pkgconfig pkg-config --cflags glload) ||
        fail "pkg-config does not read glload.pc"
    libs=$(PKG_CONFIG_PATH=$root/$lib/pkgconfig pkg-config --libs glload)
    # shellcheck disable=SC2086 # the words without pkg-config's spacing
    [ "$(echo $cflags)" = "-DGLLOAD_SHARED" ] || fail "pkg-config --cflags glload: $cflags"
    # shellcheck disable=SC2086
    [ "$(echo $libs)" = "-lglload" ] || fail "pkg-config --libs glload: $libs"
    for package in gridlet libglload0 libglload-dev; do
        [ -f "$root/usr/share/doc/$package/copyright" ] || fail "$package has no copyright file"
    done

    soname=$(readelf -d "$root/$lib/libglload.so.$version" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')
    [ "$soname" = libglload.so.0 ] || fail "SONAME is '$soname'"
    [ "$(readlink "$root/$lib/libglload.so.0")" = "libglload.so.$version" ] ||
        fail "libglload.so.0 does not link to libglload.so.$version"
    [ "$(readlink "$root/$lib/libglload.so")" = libglload.so.0 ] ||
        fail "libglload.so does not link to libglload.so.0"
    dpkg-deb --info "$(deb libglload0)" symbols >/dev/null || fail "libglload0 has no symbols file"
    ar t "$root/$lib/libglload.a" | grep -q . || fail "libglload.a holds no objects"

    # The programs use the shared library, found where the system looks, without a run path.
    for program in gridlet glload-info; do
        readelf -d "$root/usr/bin/$program" | grep -q 'NEEDED.*\[libglload\.so\.0\]' ||
            fail "$program does not use libglload.so.0"
        ! readelf -d "$root/usr/bin/$program" | grep -Eq 'RPATH|RUNPATH' ||
            fail "$program carries a run path"
    done
    usage=$(LD_LIBRARY_PATH=$root/$lib "$root/usr/bin/gridlet" -h) ||
        fail "the packaged gridlet -h failed"
    [ "$(printf '%s\n' "$usage" | head -n 1)" = "Usage: gridlet [-h] [-b] [-f] " ] ||
        fail "the packaged gridlet -h printed: $usage"
    LD_LIBRARY_PATH=$root/$lib "$root/usr/bin/glload-info" --help | grep -q '^Usage: glload-info' ||
        fail "the packaged glload-info --help failed"
    ;;

static-example)
    # The example linked with the static library by name, the way to choose it over the shared.
    source=$1 out=$2 root=$3 multiarch=$4 cc=$5
    rm -rf "$out"
    mkdir -p "$out"
    # The packaged glload.pc names /usr: the throwaway root stands in for it.
    glload_cflags=$(PKG_CONFIG_PATH=$root/usr/lib/$multiarch/pkgconfig PKG_CONFIG_SYSROOT_DIR=$root \
        pkg-config --cflags glload)
    # shellcheck disable=SC2046,SC2086 # the flags are words
    "$cc" -std=c99 -O2 -Wall -Wextra -Wpedantic -Werror $glload_cflags $(pkg-config --cflags glfw3) \
        -o "$out/hello_glload" "$source/hello_glload.c" \
        -L"$root/usr/lib/$multiarch" -l:libglload.a $(pkg-config --libs glfw3) ||
        fail "hello_glload does not link with libglload.a"
    ! readelf -d "$out/hello_glload" | grep -q 'NEEDED.*libglload' ||
        fail "hello_glload linked with the static library still needs libglload.so"
    ;;

*)
    fail "unknown step $step"
    ;;
esac
