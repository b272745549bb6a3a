#!/usr/bin/env bash
# --curva over 16 sizes against the 16-point sweep of the same sizes, on the 10-million-request
# trace (bench/trazas.sh makes it), for several caches, and the sweep's first point alone (what the
# curve runs once): each pair also checks that every size of the curve has the sweep's accesses,
# misses and causes. Each figure is the best of 5 wall-clock runs of the built piramide-cli
# (reading the trace included), with the processor time (user plus system, every thread) and the
# peak memory of that run. The sweep uses as many threads as the machine has, or the count given
# second.
set -euo pipefail
cd "$(dirname "$0")/.."
traza=${1:-/tmp/piramide/synth-10M.txt}
hilos=${2:-$(nproc)}
cli=build/release/src/cli/piramide-cli
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT

# The best wall-clock time of 5 runs, that run's processor time and its peak memory in MiB; the
# output goes to $1. A refused point still has its line: the status is not looked at.
mejor() {
    local destino=$1
    shift
    local minimo="" cpu="" memoria=""
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f "%e %U %S %M" -o "$temporal/tiempo" \
            "$cli" --pedidos "$traza" --salida jsonl "$@" >"$destino" || true
        read -r real usuario sistema kib <"$temporal/tiempo"
        if [ -z "$minimo" ] || awk -v a="$real" -v b="$minimo" 'BEGIN { exit !(a < b) }'; then
            minimo=$real
            cpu=$(awk -v u="$usuario" -v s="$sistema" 'BEGIN { printf "%.2f", u + s }')
            memoria=$(awk -v k="$kib" 'BEGIN { printf "%.0f", k / 1024 }')
        fi
    done
    echo "$minimo $cpu $memoria"
}

# Every size of the curve against its sweep point.
iguales() {
    python3 - "$1" "$2" "$3" <<'FIN'
import json, sys
curva = [json.loads(l) for l in open(sys.argv[1])]
barrido = [json.loads(l) for l in open(sys.argv[2])]
campo = sys.argv[3]
assert len(curva) == len(barrido) == 16, (len(curva), len(barrido))
for c, b in zip(curva, barrido):
    assert str(c["tamanio"]) == b["punto"][campo]
    nivel = b["resumen"]["niveles"][c["nivel"]]
    for clave in ("accesos", "fallos", "fallosObligatorios", "fallosCapacidad", "fallosConflicto"):
        assert c.get(clave) == nivel.get(clave), (c, nivel, clave)
print("iguales")
FIN
}

caso() {
    local nombre=$1 cache=$2 campo=$3 tamanios=$4
    shift 4
    local c u b
    c=$(mejor "$temporal/curva" "$@" --curva "$cache=$tamanios")
    u=$(mejor "$temporal/punto" "$@" --barrido "$campo=${tamanios%%.*}")
    b=$(mejor "$temporal/barrido" "$@" --barrido "$campo=$tamanios" --hilos "$hilos")
    local igual
    igual=$(iguales "$temporal/curva" "$temporal/barrido" "$campo")
    echo "$c $u $b" | awk -v n="$nombre" -v i="$igual" '{
        printf "| %s | %.2f s (%.2f s) | %.2f s (%.2f s) | %.2f s (%.2f s) | %.1f | %.1f | %d → %d MiB | %s |\n",
               n, $1, $2, $4, $5, $7, $8, $7 / $1, $8 / $2, $3, $9, i }'
}

echo "| caché y tamaños | --curva (procesador) | un punto | barrido, $hilos hilos | reloj | procesador | memoria | |"
echo "| --- | ---: | ---: | ---: | ---: | ---: | ---: | --- |"
asociativa=(--campo "CDatosTipo=Asociativa por conjuntos" --campo EDatosVias=4
    --campo "CDatosPolEscAcierto=Post escritura" --campo "CDatosPolEscFallo=Ubicación en escritura")
caso "L2 por omisión, 512..8192+512" "Cache L2" EL2Tamanio 512..8192+512
caso "datos por omisión, 64..2097152*2" "Cache Datos" EDatosTamanio '64..2097152*2'
caso "datos de 4 vías, 64..2097152*2" "Cache Datos" EDatosTamanio '64..2097152*2' "${asociativa[@]}"
caso "datos de 4 vías, con causas" "Cache Datos" EDatosTamanio '64..2097152*2' "${asociativa[@]}" \
    --clasificar-fallos
caso "datos asociativa total, 64..2097152*2" "Cache Datos" EDatosTamanio '64..2097152*2' \
    --campo "CDatosTipo=Asociativa total" --campo "CDatosPolEscFallo=Ubicación en escritura"
