#!/usr/bin/env bash
# A 16-point sweep of the L2 size over the 10-million-request trace against one point's time,
# with 1 thread and with as many as the machine has (or the count given second). Each figure is
# the best of 5 wall-clock runs of the built piramide-cli; the trace is made by bench/trazas.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
traza=${1:-/tmp/piramide/synth-10M.txt}
hilos=${2:-$(nproc)}
cli=build/release/src/cli/piramide-cli
mejor() {
    local minimo=""
    for _ in 1 2 3 4 5; do
        local inicio fin
        inicio=$(date +%s.%N)
        "$cli" --pedidos "$traza" --salida jsonl "$@" >/dev/null
        fin=$(date +%s.%N)
        minimo=$(echo "$inicio $fin ${minimo:-1e9}" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}')
    done
    echo "$minimo"
}
uno=$(mejor --barrido EL2Tamanio=512)
serie=$(mejor --barrido EL2Tamanio=512..8192+512 --hilos 1)
paralelo=$(mejor --barrido EL2Tamanio=512..8192+512 --hilos "$hilos")
awk -v uno="$uno" -v serie="$serie" -v par="$paralelo" -v h="$hilos" 'BEGIN {
    p = h < 16 ? h : 16
    printf "un punto: %.3f s\n16 puntos, 1 hilo: %.3f s\n16 puntos, %d hilos: %.3f s\n", uno, serie, h, par
    printf "aceleración frente a 16 veces un punto: %.2f\n", 16 * uno / par
    printf "eficiencia paralela (16 puntos, 1 hilo / (%d x %d hilos)): %.0f %%\n", p, h, 100 * serie / (p * par)
}'
