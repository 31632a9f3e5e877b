#!/usr/bin/env bash
# tools/install-deps against a package database made up for each case: dpkg, dpkg-query and
# apt-get are stand-ins on PATH that read the case's database and record what apt-get was asked.
#   install_deps_test.sh INSTALL_DEPS
set -u
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/install-deps-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

mkdir "$work/bin"
# The foreign architectures are the lines of $FAKE_FOREIGN; adding one is recorded.
cat >"$work/bin/dpkg" <<'EOF'
#!/bin/sh
case $1 in
--print-architecture) echo amd64 ;;
--print-foreign-architectures) [ -n "${FAKE_FOREIGN:-}" ] && echo "$FAKE_FOREIGN" ;;
--add-architecture) echo "dpkg $*" >>"$FAKE_APT_LOG" ;;
*) exit 2 ;;
esac
exit 0
EOF
# Prints, like dpkg-query -W with the script's format, one line for each architecture that the
# database ($FAKE_DB: "name arch status...") knows a package for; complains about the others.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
shift 2
status=0
for name in "$@"; do
    if grep -q "^$name " "$FAKE_DB"; then
        grep "^$name " "$FAKE_DB" | while read -r n arch rest; do echo "$n:$arch $rest"; done
    else
        echo "dpkg-query: no packages found matching $name" >&2
        status=1
    fi
done
exit $status
EOF
# Records its arguments; an install adds lines to the database, unless told to fail or to do
# nothing.
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
echo "$*" >>"$FAKE_APT_LOG"
echo "apt-get chatter: $*"
case " $* " in *" update "*) exit 0 ;; esac
[ -n "${FAKE_APT_FAIL:-}" ] && { echo "E: Unable to locate package nonesuch" >&2; exit 100; }
[ -n "${FAKE_APT_NOOP:-}" ] && exit 0
for arg in "$@"; do
    case $arg in
    -* | install | update | DPkg::*) ;;
    *:*) echo "${arg%%:*} ${arg#*:} install ok installed" >>"$FAKE_DB" ;;
    *) echo "$arg amd64 install ok installed" >>"$FAKE_DB" ;;
    esac
done
exit 0
EOF
# Root, so that no case reaches for sudo.
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/"*

# check NAME DATABASE STATUS STDOUT STDERR_HOLDS INSTALLED [APT_ENV] -- PACKAGE...
# INSTALLED is what apt-get install was given ("" for no call at all), after "[ARCH]" for an
# architecture added to dpkg first.
check() {
    local name=$1 db=$2 want_status=$3 want_out=$4 want_err=$5 want_installed=$6 apt_env=$7
    shift 8
    printf '%b' "$db" >"$work/db"
    : >"$work/apt.log"
    local out err status
    out=$(env PATH="$work/bin:$PATH" FAKE_DB="$work/db" FAKE_APT_LOG="$work/apt.log" $apt_env \
        bash "$script" "$@" 2>"$work/err")
    status=$?
    err=$(cat "$work/err")
    local installed
    installed=$(sed -n -e 's/^-o DPkg::Lock::Timeout=600 install -y --no-install-recommends //p' \
        -e 's/^dpkg --add-architecture \(.*\)/[\1]/p' "$work/apt.log" | tr '\n' ' ' | sed 's/ $//')
    local fail=""
    [ "$status" = "$want_status" ] || fail="$fail status $status, want $want_status;"
    [ "$out" = "$want_out" ] || fail="$fail stdout \"$out\", want \"$want_out\";"
    if [ -n "$want_err" ]; then
        case $err in *"$want_err"*) ;; *) fail="$fail stderr \"$err\" lacks \"$want_err\";" ;; esac
    else
        [ -z "$err" ] || fail="$fail stderr \"$err\", want nothing;"
    fi
    [ "$installed" = "$want_installed" ] || fail="$fail installed \"$installed\", want \"$want_installed\";"
    if [ -n "$fail" ]; then
        echo "FAIL $name:$fail"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

ok="install ok installed"
# Each package once per architecture dpkg knows it for, as on a machine with i386 added.
multiarch="mesa amd64 $ok\nmesa i386 $ok\nglx amd64 $ok\nglx i386 $ok\nheaders all $ok\n"

check all_present_on_a_multiarch_machine "$multiarch" 0 "" "" "" "" -- mesa glx headers
check only_the_foreign_architecture_installed "mesa i386 $ok\nheaders all $ok\n" 0 \
    "install-deps: installing mesa" "" "mesa" "" -- mesa headers
check not_known_at_all "$multiarch" 0 "install-deps: installing newpkg" "" "newpkg" "" \
    -- mesa newpkg
check removed_but_configured "mesa amd64 deinstall ok config-files\n" 0 \
    "install-deps: installing mesa" "" "mesa" "" -- mesa
check other_architecture_asked_for "$multiarch" 0 "" "" "" "" -- mesa:i386 glx
check other_architecture_missing "mesa amd64 $ok\n" 0 "install-deps: installing mesa:i386" "" \
    "mesa:i386" "FAKE_FOREIGN=i386" -- mesa:i386
check other_architecture_not_added "mesa amd64 $ok\n" 0 \
    "install-deps: installing mesa:i386 glx:i386" "" "[i386] mesa:i386 glx:i386" "" \
    -- mesa mesa:i386 glx:i386
# apt's own words appear only when it fails.
check apt_fails "headers all $ok\n" 1 "install-deps: installing nonesuch" \
    "E: Unable to locate package nonesuch" "nonesuch" "FAKE_APT_FAIL=1" -- headers nonesuch
check apt_installs_nothing "" 1 "install-deps: installing ghost" "left these uninstalled: ghost" \
    "ghost" "FAKE_APT_NOOP=1" -- ghost

# The project's own sets, on a machine that has none of them: --program asks for what building
# and running gridlet needs and nothing only the tests use; no switch, for the tests' too.
# split NAME SWITCH WANTED... -- UNWANTED...
split() {
    local name=$1 switch=$2
    shift 2
    : >"$work/db"
    : >"$work/apt.log"
    env PATH="$work/bin:$PATH" FAKE_DB="$work/db" FAKE_APT_LOG="$work/apt.log" \
        bash "$script" $switch >/dev/null 2>&1
    local asked=" $(sed -n 's/^-o DPkg::Lock::Timeout=600 install -y --no-install-recommends //p' \
        "$work/apt.log") "
    local fail="" wanted=1 p
    for p in "$@"; do
        if [ "$p" = -- ]; then
            wanted=0
            continue
        fi
        case $asked in
        *" $p "*) [ $wanted -eq 1 ] || fail="$fail $p asked for;" ;;
        *) [ $wanted -eq 0 ] || fail="$fail $p not asked for;" ;;
        esac
    done
    if [ -n "$fail" ]; then
        echo "FAIL $name:$fail"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}
split program_only --program cmake libglfw3-dev xvfb openbox imagemagick \
    -- lintian debhelper dpkg-dev valgrind fluxbox twm lwm stumpwm wine
split everything "" cmake xvfb openbox fluxbox twm lwm stumpwm 9wm sbcl lintian wine

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
