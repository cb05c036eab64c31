#!/usr/bin/env bash
# Installs what Quorbel needs on Debian 12 or 13: by default what building and playing
# need; with --web, what building the page needs instead; with --test, what every test,
# benchmark and the fuzzer need as well, the page's included.
# With --list, only prints the package names of that set, one a line.
#   install-deps.sh [--web] [--test] [--list]
set -euo pipefail

# The compiler, CMake and Ninja, Qt's development files, the icons' converter, and what
# the game loads at run time: Qt's platform plugins and the fonts its labels are laid out for.
play=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-qpa-plugins qt6-wayland
  librsvg2-bin fonts-liberation
)
# The page: emscripten, and the tools that subset its fonts and draw its icons.
web=(
  cmake ninja-build emscripten fonttools python3-brotli librsvg2-bin fonts-liberation
)
test=(
  "${web[@]}" chromium chromium-driver python3-selenium python3-pil
  libgtest-dev libbenchmark-dev qt6-base-private-dev
  clang-tidy clazy gcovr
  valgrind
  clang libclang-rt-dev
  xvfb xauth xdotool imagemagick x11-utils
  dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-audio-plugins libao4
  weston
  desktop-file-utils appstream dpkg-dev file man-db reuse lintian
)
packages=("${play[@]}")
list=false
for arg in "$@"; do
  case $arg in
    --web) packages=("${web[@]}") ;;
    --test) packages=("${play[@]}" "${test[@]}") ;;
    --list) list=true ;;
    *) echo "usage: install-deps.sh [--web] [--test] [--list]" >&2; exit 2 ;;
  esac
done
# Each package once, in the order first named.
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')
if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
