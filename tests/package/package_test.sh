#!/usr/bin/env bash
# package_test.sh <source dir> <build dir>
set -euo pipefail
source=$1 build=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

# build_outside <folder> <source>...: copies the sources into the folder, which their project.cmake
# makes a project that has only the installed package to go by, and builds it there with keys of
# its own.
build_outside() {
  local folder=$1
  shift
  mkdir "$folder"
  cp -r "$@" "$folder"
  cd "$folder"
  mv project.cmake CMakeLists.txt
  openssl genpkey -algorithm ed25519 -out private.pem
  openssl pkey -in private.pem -pubout -out public.pem
  cmake -S . -B build -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix"
  cmake --build build
}

build_outside "$scratch/project" "$source"/tests/package/outside/* "$source/examples/hello"
[[ $(ldd build/hello | grep -c "libkelmar_.* => $scratch/prefix/") == 2 ]]
# It shows its window, and ends well once that is closed as a user closes it.
"$source/scripts/with-display" bash -c '
  build/hello & hello=$!
  window=$(xdotool search --sync --onlyvisible --pid $hello | head -1)
  wmctrl -i -c "$window"
  wait $hello'
build/host "$PWD/build/modules" public.pem

# The program of docs/pages.md: it opens its window of pages from the signed module, with all of
# the module's resources found, and ends well once the window is closed.
build_outside "$scratch/pages" "$source"/tests/package/pages/*
[[ -f build/modules/places/zxres/resources.fb && -f build/modules/places/zxres/night.svg ]]
"$source/scripts/with-display" bash -c '
  build/app "$PWD/build/modules" public.pem 2>log & app=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid $app | head -1)
  sleep 1
  wmctrl -i -c "$window"
  wait $app'
# Nothing is logged as an error or a warning.
if grep -E '^[^ ]+ \[[123]\] ' log; then exit 1; fi
