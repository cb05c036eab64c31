#!/usr/bin/env bash
# Makes the release tarball, quorbel-<version>.tar.xz, of exactly the files git tracks at
# HEAD, in a folder quorbel-<version>/, and the page built from that tarball,
# quorbel-web-<version>.zip, ready for any static host. The version is the one
# CMakeLists.txt gives. The tree must be clean: what is not committed is not released.
# The tarball's path is the last line printed.
#   bash scripts/release.sh [output folder, default .]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-.}")
version=$(sed -n 's/^project(quorbel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "$0: no version in CMakeLists.txt" >&2; exit 1; }
if [ -n "$(git status --porcelain)" ]; then
    echo "$0: the tree has changes that are not committed:" >&2
    git status --short >&2
    exit 1
fi
name=quorbel-$version
mkdir -p "$out"
git archive --format=tar --prefix="$name/" HEAD | xz -9 >"$out/$name.tar.xz.part"
mv "$out/$name.tar.xz.part" "$out/$name.tar.xz"

# The site, from the tarball as a packager gets it, with its files at the zip's top.
bash scripts/install-deps.sh --web >&2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
tar -xJf "$out/$name.tar.xz" -C "$tree"
(cd "$tree/$name" && cmake --preset web >/dev/null && cmake --build --preset web >/dev/null)
rm -f "$out/quorbel-web-$version.zip"
(cd "$tree/$name/build/web/site" && /usr/bin/python3 -m zipfile -c "$out/quorbel-web-$version.zip" .)
echo "$out/quorbel-web-$version.zip"
echo "$out/$name.tar.xz"
