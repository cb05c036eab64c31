#!/usr/bin/env bash
# Sets up what building the page needs, builds the whole site with emscripten (the web
# preset, into build/web/site) and serves it on this machine with Python's http.server;
# the address to open is printed. Ctrl+C stops the server.
#   bash scripts/web.sh [port, default 8000]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --web
cmake --preset web >/dev/null
cmake --build --preset web
port=${1:-8000}
echo "Quorbel is served at http://localhost:$port/ (Ctrl+C stops it)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
