#!/usr/bin/env bash
# Makes the traces bench_trazas reads, in /tmp/piramide (or the folder given): the 10-million-
# request synthetic trace as an address file, as din and as lackey output, each also gzip and xz
# compressed. The address file is the one bench_lote reads; it is made only when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
carpeta=${1:-/tmp/piramide}
mkdir -p "$carpeta"
generador=../shared/traces/gen_trace.py
[ -f "$carpeta/synth-10M.txt" ] || python3 "$generador" -n 10000000 --seed 1 --addr "$carpeta/synth-10M.txt"
[ -f "$carpeta/synth-10M.din" ] || python3 "$generador" -n 10000000 --seed 1 --din "$carpeta/synth-10M.din"
[ -f "$carpeta/synth-10M.lackey" ] || python3 bench/lackey_de_din.py "$carpeta/synth-10M.din" "$carpeta/synth-10M.lackey"
for traza in "$carpeta"/synth-10M.{txt,din,lackey}; do
    [ -f "$traza.gz" ] || gzip -6 -c "$traza" >"$traza.gz"
    [ -f "$traza.xz" ] || xz -6 -T0 -c "$traza" >"$traza.xz"
done
ls -l "$carpeta"/synth-10M.*
