#!/usr/bin/env bash
# Usage: fresh_machine.sh
# The README's two commands on a machine that lacks every package. Stand-ins for the package tools and the
# build tools play the machine: the installer must reach the network as the user's environment says, and the
# tests alone must run behind the closed proxy. A plain user without sudo is told what to do.
set -euo pipefail

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
tree=$root/tree
stand_ins=$root/stand-ins
said=$root/said
mkdir -p "$tree" "$stand_ins"
cp -r "$(dirname "$0")/../../scripts" "$tree/"
chmod -R a+rX "$root"

fail() {
    echo "$1" >&2
    [[ ! -f $said ]] || cat "$said" >&2
    exit 1
}

stand_in() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$stand_ins/$1"
    chmod a+rx "$stand_ins/$1"
}
closed=http://127.0.0.1:9
stand_in dpkg-query 'echo not-installed'
stand_in apt-get "echo \"apt-get \$1 proxy=\${http_proxy:-}\" >>$said
[[ \${http_proxy:-} != $closed ]] || { echo 'E: Unable to connect to 127.0.0.1:9' >&2; exit 100; }"
stand_in cmake "echo \"cmake \$*\" >>$said"
stand_in ctest "echo \"ctest \$* proxy=\${http_proxy:-}\" >>$said"
mkdir -p "$tree/build/release/bin"
printf '#!/bin/sh\necho "started $(basename "$0")" >>%s\n' "$said" >"$tree/build/release/bin/gravelark"
chmod a+rx "$tree/build/release/bin/gravelark"

# run COMMAND...: as this user, with the stand-ins first on the path and the user's own proxy.
run() {
    rm -f "$said"
    PATH=$stand_ins:$PATH http_proxy=http://proxy.example:3128 "$@" >/dev/null 2>"$root/stderr" ||
        fail "$* failed: $(<"$root/stderr")"
}

if ((EUID == 0)); then
    run "$tree/scripts/play"
    grep -q '^apt-get install proxy=http://proxy.example:3128$' "$said" || fail "scripts/play installed nothing."
    grep -q '^started gravelark$' "$said" || fail "scripts/play did not start the game."

    run "$tree/scripts/test" release
    grep -q '^apt-get install proxy=http://proxy.example:3128$' "$said" || fail "scripts/test installed nothing."
    grep -q '^cmake --build --preset release' "$said" || fail "scripts/test built nothing."
    grep -q "^ctest --preset release .* proxy=$closed$" "$said" || fail "The tests did not run behind the closed proxy."

    # A plain user on a machine without sudo. Only what the script needs is on the path.
    tools=$root/tools
    mkdir -p "$tools"
    ln -s "$(command -v bash)" "$(command -v grep)" "$(command -v dirname)" "$(command -v realpath)" "$tools/"
    status=0
    told=$(setpriv --reuid=nobody --regid=nogroup --clear-groups env PATH="$stand_ins:$tools" \
        "$tree/scripts/setup" 2>&1 >/dev/null) || status=$?
    ((status != 0)) || fail "Without root or sudo, scripts/setup claimed success."
    [[ $told == "Installing needs root, and there is no sudo here: run  su -c '$tree/scripts/setup'  once, then try again." ]] ||
        fail "Without sudo, scripts/setup said: $told"
else
    echo "Runs as root only, as CI does."
fi
