#!/usr/bin/env bash
# The command compiled to WebAssembly under Node.js (build/web/piramide-cli.js, by scripts/web)
# paired with the native piramide-cli (build/release), run alternately in one go on the same
# inputs: the 10-million-request trace as an address file, plain and gzip-compressed, and 10
# million generated requests, and --version for the start-up alone. For each, the median wall time of each side (the whole process,
# Node.js's start included), its processor time (user + system: the native command reads a trace
# on a second thread, the WebAssembly one on its only thread), the ratio of the medians and
# whether the two outputs are the same bytes. The load average is printed before and after.
# Usage: bench/web.sh [VUELTAS (7)] [TRAZA (/tmp/piramide/synth-10M.txt)]
set -euo pipefail
cd "$(dirname "$0")/.."

vueltas=${1:-7}
traza=${2:-/tmp/piramide/synth-10M.txt}
nativa=build/release/src/cli/piramide-cli
web=build/web/piramide-cli.js
resultados=build/web-bench
aviso() { printf '· %s\n' "$*" >&2; }

if [ ! -f "$traza" ]; then
    aviso "haciendo la traza $traza"
    mkdir -p "$(dirname "$traza")"
    python3 ../shared/traces/gen_trace.py -n 10000000 --seed 1 --addr "$traza" >/dev/null
fi
[ -f "$traza.gz" ] || gzip -6 -c "$traza" >"$traza.gz"
aviso "compilando la orden nativa y la versión web"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j 8 --target piramide-cli >/dev/null
CMAKE_BUILD_PARALLEL_LEVEL=8 ./scripts/web >/dev/null
rm -rf "$resultados"
mkdir -p "$resultados"

casos=("traza|--pedidos $traza" "traza gzip|--pedidos $traza.gz"
       "generados|--generar 10000000 --semilla 1" "arranque|--version")
carga() { cut -d ' ' -f 1-3 /proc/loadavg; }
cargaAntes=$(carga)
for caso in "${casos[@]}"; do
    nombre=${caso%%|*}
    read -r -a argumentos <<<"${caso#*|}"
    for ((vuelta = 1; vuelta <= vueltas; ++vuelta)); do
        for lado in nativa web; do
            orden=("$nativa")
            [ "$lado" = web ] && orden=(node "$web")
            desde=$(date +%s%N)
            LC_ALL=C /usr/bin/time -f '%U %S' -o "$resultados/tiempo" "${orden[@]}" \
                "${argumentos[@]}" >"$resultados/$nombre.$lado.txt"
            hasta=$(date +%s%N)
            printf '%s|%s|%s|%s\n' "$nombre" "$lado" $(((hasta - desde) / 1000)) \
                "$(awk '{ printf "%d", ($1 + $2) * 1e6 }' "$resultados/tiempo")" \
                >>"$resultados/vueltas.txt"
        done
    done
    if cmp -s "$resultados/$nombre.nativa.txt" "$resultados/$nombre.web.txt"; then
        echo "$nombre|sí" >>"$resultados/iguales.txt"
    else
        echo "$nombre|NO" >>"$resultados/iguales.txt"
    fi
done
cargaDespues=$(carga)

mediana() {  # the median of the numbers on standard input
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
segundos() { awk -v u="$1" 'BEGIN { printf "%.3f", u / 1e6 }'; }
{
    echo "carga antes: $cargaAntes; después: $cargaDespues; $vueltas vueltas alternadas"
    echo
    echo "| caso | nativa | web (Node.js) | razón | procesador nativa | procesador web | salida igual |"
    echo "| --- | ---: | ---: | ---: | ---: | ---: | --- |"
    for caso in "${casos[@]}"; do
        nombre=${caso%%|*}
        campo() { awk -F'|' -v n="$nombre" -v l="$1" -v c="$2" '$1 == n && $2 == l { print $c }' \
            "$resultados/vueltas.txt" | mediana; }
        n=$(campo nativa 3) w=$(campo web 3) pn=$(campo nativa 4) pw=$(campo web 4)
        igual=$(awk -F'|' -v n="$nombre" '$1 == n { print $2 }' "$resultados/iguales.txt")
        printf '| %s | %s s | %s s | %s | %s s | %s s | %s |\n' "$nombre" "$(segundos "$n")" \
            "$(segundos "$w")" "$(awk -v a="$w" -v b="$n" 'BEGIN { printf "%.2f", a / b }')" \
            "$(segundos "$pn")" "$(segundos "$pw")" "$igual"
    done
} | tee "$resultados/informe.txt"
