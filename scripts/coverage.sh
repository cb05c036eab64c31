#!/usr/bin/env bash
# The suite's line and branch coverage of src/, folder by folder (gcovr), from a build with
# gcc's --coverage (the coverage preset). Fails where a folder falls below its floor: the
# figures it had when the floors were last raised. Raise them when the figures rise.
#   coverage.sh          build, run the suite, print and check the figures
set -euo pipefail
cd "$(dirname "$0")/.."
# Floors in percent, line then branch (throw and unreachable branches left out): the figures
# of 2026-12-10. The window's own figures move a little with the timing of the end-to-end
# tests, so its floors, and the whole's, stand a point lower. ui/'s branches since
# 2026-12-13: the controls' names (nameOf) moved there from the tests, for the page's
# element ids, and the clean-up paths of the strings it builds count as branches.
floors="
src/ui    98.0  74.5
src/dice  100.0 91.3
src/game  99.7  87.8
src/qt    98.2  85.9
src       98.3  85.6
"

cmake --preset coverage >/dev/null
cmake --build --preset coverage
find build/coverage -name '*.gcda' -delete
# The packaging tests run no code of src/: the coverage preset leaves them out.
ctest --preset coverage -j "$(nproc)"
gcovr --root . --object-directory build/coverage --filter 'src/' \
    --exclude-directories 'build/coverage/CMakeFiles' \
    --exclude-throw-branches --exclude-unreachable-branches \
    --json-summary build/coverage/summary.json >/dev/null

FLOORS="$floors" python3 - build/coverage/summary.json <<'PY'
import json, os, sys

files = json.load(open(sys.argv[1]))["files"]
floors = {}
for line in os.environ["FLOORS"].split("\n"):
    if line.strip():
        folder, lines, branches = line.split()
        floors[folder] = (float(lines), float(branches))

def figures(prefix):
    got = [f for f in files if f["filename"].startswith(prefix + "/")]
    sums = [sum(f[k] for f in got) for k in
            ("line_covered", "line_total", "branch_covered", "branch_total")]
    return [100.0 * sums[0] / sums[1] if sums[1] else 100.0,
            100.0 * sums[2] / sums[3] if sums[3] else 100.0, sums]

failed = False
print("coverage of src/ by the suite (line, branch):")
for folder, (line_floor, branch_floor) in floors.items():
    line, branch, (lc, lt, bc, bt) = figures(folder)
    low = line < line_floor or branch < branch_floor
    failed = failed or low
    print(f"  {folder + '/':10} lines {line:5.1f}% ({lc}/{lt})  branches {branch:5.1f}% ({bc}/{bt})"
          + (f"  BELOW {line_floor}% / {branch_floor}%" if low else ""))
sys.exit(1 if failed else 0)
PY
