#!/usr/bin/env bash
# Records the example traces: each program built static (no dynamic loader in the trace), run
# under valgrind's lackey tool, and its memory accesses kept xz-compressed. Needs gcc, valgrind
# and xz. Run from anywhere; the traces land next to this script.
set -euo pipefail
cd "$(dirname "$0")"
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
grabar() {
    local nombre=$1 programa=$2
    shift 2
    valgrind --tool=lackey --trace-mem=yes --log-file="$temporal/$nombre.lackey" \
        "$temporal/$programa" "$@"
    xz -9 -c "$temporal/$nombre.lackey" >"$nombre.lackey.xz"
    echo "$nombre.lackey.xz: $(wc -l <"$temporal/$nombre.lackey") líneas," \
        "$(wc -c <"$nombre.lackey.xz") bytes"
}
for programa in bucle matriz lista; do
    gcc -O1 -static -o "$temporal/$programa" "$programa.c"
done
grabar bucle bucle
grabar matriz-ijk matriz ijk
grabar matriz-ikj matriz ikj
grabar lista lista
