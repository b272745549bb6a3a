#!/usr/bin/env bash
# A 16-point sweep in the page on all cores (one worker each, headless Chromium) against the
# native command's sweep on all cores, paired and alternated (bench/web_barrido.js).
# Usage: bench/web-barrido.sh [VUELTAS (5)] [PEDIDOS POR PUNTO (1000000)]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j 8 --target piramide-cli >/dev/null
CMAKE_BUILD_PARALLEL_LEVEL=8 ./scripts/web >/dev/null
echo "carga antes: $(cut -d ' ' -f 1-3 /proc/loadavg)"
node bench/web_barrido.js build/release/src/cli/piramide-cli build/web build/web-pruebas \
    "${1:-5}" "${2:-1000000}"
echo "carga después: $(cut -d ' ' -f 1-3 /proc/loadavg)"
