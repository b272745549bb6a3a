#!/usr/bin/env bash
# A size sweep of the Cache Datos (16 points, 64..2097152*2) over the 10-million-request trace
# against one run of the same requests (its summary) and against a sweep of 1 point, and --curva over the same
# 16 sizes. Each figure is the best wall-clock time of 5 runs of the built piramide-cli (reading
# the trace included), with that run's processor time (user plus system, every thread) and peak
# memory; the ratios are against the one run. The sweep runs with the threads it takes by default
# and with as many as the machine has, or the count given second. bench/trazas.sh makes the trace.
set -euo pipefail
cd "$(dirname "$0")/.."
traza=${1:-/tmp/piramide/synth-10M.txt}
hilos=${2:-$(nproc)}
cli=build/release/src/cli/piramide-cli
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT

# The best wall-clock time of 5 runs, that run's processor time and its peak memory in MiB.
mejor() {
    local minimo="" cpu="" memoria=""
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f "%e %U %S %M" -o "$temporal/tiempo" \
            "$cli" --pedidos "$traza" "$@" >/dev/null
        read -r real usuario sistema kib <"$temporal/tiempo"
        if [ -z "$minimo" ] || awk -v a="$real" -v b="$minimo" 'BEGIN { exit !(a < b) }'; then
            minimo=$real
            cpu=$(awk -v u="$usuario" -v s="$sistema" 'BEGIN { printf "%.2f", u + s }')
            memoria=$(awk -v k="$kib" 'BEGIN { printf "%.0f", k / 1024 }')
        fi
    done
    echo "$minimo $cpu $memoria"
}

read -r ur uc um < <(mejor --salida resumen)
echo "| corrida | reloj | procesador | razón de reloj | razón de procesador | pico de memoria |"
echo "| --- | ---: | ---: | ---: | ---: | ---: |"
fila() {
    local nombre=$1
    shift
    local r c m
    read -r r c m < <(mejor "$@")
    awk -v n="$nombre" -v r="$r" -v c="$c" -v m="$m" -v ur="$ur" -v uc="$uc" 'BEGIN {
        printf "| %s | %.2f s | %.2f s | %.2f | %.2f | %d MiB |\n", n, r, c, r / ur, c / uc, m }'
}
awk -v r="$ur" -v c="$uc" -v m="$um" 'BEGIN {
    printf "| una corrida | %.2f s | %.2f s | 1 | 1 | %d MiB |\n", r, c, m }'
fila "barrido de 1 punto" --salida jsonl --barrido EDatosTamanio=256
fila "barrido de 16 puntos, hilos por omisión" --salida jsonl --barrido 'EDatosTamanio=64..2097152*2'
fila "barrido de 16 puntos, $hilos hilos" --salida jsonl --barrido 'EDatosTamanio=64..2097152*2' \
    --hilos "$hilos"
fila "barrido de 16 puntos, 1 hilo" --salida jsonl --barrido 'EDatosTamanio=64..2097152*2' --hilos 1
fila "--curva de los 16 tamaños" --salida jsonl --curva 'Cache Datos=64..2097152*2'
