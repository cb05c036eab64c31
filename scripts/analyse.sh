#!/usr/bin/env bash
# The field's analysers over the game's sources: clang-tidy (.clang-tidy) and clazy, Qt's
# own analyser, at its levels 0 and 1. Each prints what it finds; any finding fails.
# The page's sources are read through the web preset's compile commands, for emscripten's
# target and headers; clazy, being Qt's, reads only the rest.
#   analyse.sh [build-dir]    (default build/default: configured and built, for its
#                              compile_commands.json and the headers moc writes)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
[ -f "$build/compile_commands.json" ] || {
    echo "no $build/compile_commands.json: configure and build first" >&2
    exit 2
}
mapfile -t sources < <(find src -name '*.cpp' -not -path 'src/web/*' | sort)
mapfile -t page < <(find src/web -name '*.cpp' | sort)
[ -f build/web/compile_commands.json ] || cmake --preset web >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One file a job, both cores busy; each job's output kept apart, then read in order. A job
# that finds something fails; what it found is counted below.
jobs=$(nproc)
printf '%s\n' "${sources[@]}" |
    xargs -P "$jobs" -I{} sh -c 'clang-tidy -p "$1" --quiet "$2" >"$3/tidy.$(echo "$2" | tr / _)" 2>&1' \
        _ "$build" {} "$out" || true
sysroot=$(dirname "$(dirname "$(find /usr/share/emscripten -path '*/sysroot/include/emscripten' \
    -print -quit)")")
printf '%s\n' "${page[@]}" |
    xargs -P "$jobs" -I{} sh -c 'clang-tidy -p build/web --quiet \
        --extra-arg-before=--target=wasm32-unknown-emscripten --extra-arg=--sysroot="$1" \
        --extra-arg=-D__EMSCRIPTEN__ "$2" >"$3/tidy.$(echo "$2" | tr / _)" 2>&1' \
        _ "$sysroot" {} "$out" || true
printf '%s\n' "${sources[@]}" |
    xargs -P "$jobs" -I{} sh -c 'clazy-standalone -p "$1" --checks=level0,level1 \
        --header-filter=/src/ "$2" >"$3/clazy.$(echo "$2" | tr / _)" 2>&1' _ "$build" {} "$out" || true

status=0
for tool in tidy clazy; do
    findings=$(cat "$out/$tool".* | grep -E '(warning|error):' | sort -u || true)
    count=$(printf '%s' "$findings" | grep -c . || true)
    name=$([ "$tool" = tidy ] && echo clang-tidy || echo clazy)
    files=$((${#sources[@]} + $([ "$tool" = tidy ] && echo "${#page[@]}" || echo 0)))
    echo "$name: $count findings over $files files in src/"
    if [ "$count" -gt 0 ]; then
        printf '%s\n' "$findings"
        status=1
    fi
done
exit "$status"
