#!/usr/bin/env bash
# The whole batch command, piramide-cli --pedidos TRAZA --salida resumen with the start-up
# configuration, built from an older revision and from the working tree the same way
# (RelWithDebInfo, no window, no tests, no benchmarks), run alternately in one go: the median
# wall time of each, its requests per second, its processor time (user + system, both threads)
# and whether the summaries are the same byte for byte. Wall times of a loaded machine are
# noisy, so the load average is printed before and after and the runs alternate.
# Usage: bench/lote.sh [REVISION (main)] [VUELTAS (7)] [TRAZA (/tmp/piramide/synth-10M.txt)]
# Extra fields go after the trace, as piramide-cli takes them: --campo EL2Tamanio=8192 ...
set -euo pipefail
cd "$(dirname "$0")/.."

revision=${1:-main}
vueltas=${2:-7}
traza=${3:-/tmp/piramide/synth-10M.txt}
shift $(($# < 3 ? $# : 3))
base=build/lote
corta=$(git rev-parse --short "$revision")
fuente=$base/fuente-$corta
resultados=$base/resultados

aviso() { printf '· %s\n' "$*" >&2; }

if [ ! -f "$traza" ]; then
    aviso "falta la traza $traza (la hace bench/trazas.sh)"
    exit 1
fi
rm -rf "$resultados"
mkdir -p "$resultados"
opciones=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIRAMIDE_GUI=OFF -DBUILD_TESTING=OFF
    -DPIRAMIDE_BENCH=OFF)
if [ ! -f "$fuente/CMakeLists.txt" ]; then
    aviso "exportando $revision en $fuente"
    rm -rf "$fuente"
    mkdir -p "$fuente"
    git archive "$revision" | tar -x -C "$fuente"
fi
aviso "compilando $revision"
cmake -S "$fuente" -B "$base/antes-$corta" "${opciones[@]}" >"$resultados/compilacion.log"
cmake --build "$base/antes-$corta" -j 8 --target piramide-cli >>"$resultados/compilacion.log"
aviso "compilando el árbol de trabajo"
cmake -S . -B "$base/despues" "${opciones[@]}" >>"$resultados/compilacion.log"
cmake --build "$base/despues" -j 8 --target piramide-cli >>"$resultados/compilacion.log"

carga() { cut -d ' ' -f 1-3 /proc/loadavg; }
cargaAntes=$(carga)
for ((vuelta = 1; vuelta <= vueltas; ++vuelta)); do
    for lado in antes despues; do
        aviso "$lado, vuelta $vuelta de $vueltas"
        desde=$(date +%s%N)
        programa=$base/despues/src/cli/piramide-cli
        [ "$lado" = antes ] && programa=$base/antes-$corta/src/cli/piramide-cli
        /usr/bin/time -f '%U %S' -o "$resultados/$lado.tiempo" \
            "$programa" --pedidos "$traza" --salida resumen "$@" \
            >"$resultados/$lado.txt"
        hasta=$(date +%s%N)
        printf '%s %s %s\n' "$lado" $(((hasta - desde) / 1000)) \
            "$(awk '{ printf "%d", ($1 + $2) * 1e6 }' "$resultados/$lado.tiempo")" \
            >>"$resultados/vueltas.txt"
    done
done
pedidos=$(awk '/^Pedidos procesados:/ { print $3 }' "$resultados/despues.txt")
mismo=$(cmp -s "$resultados/antes.txt" "$resultados/despues.txt" && echo sí || echo no)

echo "piramide-cli --pedidos $traza --salida resumen $*"
echo "$pedidos pedidos; antes $revision, después el árbol de trabajo sobre $(git rev-parse --short HEAD)"
echo "$(date '+%Y-%m-%d %H:%M'), $(nproc) procesadores, carga $cargaAntes al empezar y $(carga) al terminar"
awk -v pedidos="$pedidos" -v vueltas="$vueltas" '
    function mediana(v, n,   i, j, t) {
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    { n[$1]++; reloj[$1, n[$1]] = $2 / 1e6; cpu[$1, n[$1]] = $3 / 1e6 }
    END {
        printf "%-8s %12s %14s %12s %12s\n", "lado", "mediana", "pedidos/s", "mínimo", "procesador"
        for (l = 1; l <= 2; ++l) {
            lado = l == 1 ? "antes" : "despues"
            for (i = 1; i <= n[lado]; ++i) { r[i] = reloj[lado, i]; c[i] = cpu[lado, i] }
            m = mediana(r, n[lado]); minimo = r[1]
            printf "%-8s %10.3f s %12.1f M %10.3f s %10.3f s\n", lado, m, pedidos / m / 1e6, minimo, mediana(c, n[lado])
        }
    }' "$resultados/vueltas.txt"
echo "mismo resumen: $mismo"
