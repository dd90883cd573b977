#!/usr/bin/env bash
# package_test.sh <source dir> <build dir>
set -euo pipefail
source=$1 build=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
cp -r "$source/tests/package/outside" "$scratch/project"
cp -r "$source/examples/hello" "$scratch/project"
cd "$scratch/project"
mv project.cmake CMakeLists.txt
openssl genpkey -algorithm ed25519 -out private.pem
openssl pkey -in private.pem -pubout -out public.pem

cmake -S . -B build -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix"
cmake --build build
[[ $(ldd build/hello | grep -c "libkelmar_.* => $scratch/prefix/") == 2 ]]
# It shows its window, and ends well once that is closed as a user closes it.
"$source/scripts/with-display" bash -c '
  build/hello & hello=$!
  window=$(xdotool search --sync --onlyvisible --pid $hello | head -1)
  wmctrl -i -c "$window"
  wait $hello'
build/host "$PWD/build/modules" public.pem
