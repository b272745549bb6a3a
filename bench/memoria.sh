#!/usr/bin/env bash
# Peak memory and time of piramide-cli with the largest levels: the largest fully associative and
# direct-mapped hierarchies validation accepts (word-sized blocks and pages, a disk of about two
# thousand million words), assembled alone and then running random requests until they are full,
# and the largest levels of all, which validation refuses.
# Usage: bench/memoria.sh [pedidos (16000000)] [programa (build/release/src/cli/piramide-cli)]
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pedidos="${1:-16000000}"
programa="${2:-$raiz/build/release/src/cli/piramide-cli}"
[[ -x "$programa" ]] || { echo "no existe el programa: $programa" >&2; exit 1; }

# organisation, words of each cache and of the RAM
jerarquia() {
    local args=(--tam-palabra 1 --campo EDiscoTamSector=1 --campo EDiscoSectores=1024
                --campo EDiscoPistas=65536 --campo EDiscoCaras=31 --campo ERAMTamVirtual=1
                --campo ECodTamBloque=1 --campo "ERAMTamanio=$2")
    for pagina in Cod Datos L2; do
        args+=(--campo "C${pagina}Tipo=$1" --campo "E${pagina}Tamanio=$2")
    done
    printf '%s\n' "${args[@]}"
}

medir() {  # title, requests, organisation, words
    local -a args
    mapfile -t args < <(jerarquia "$3" "$4")
    local salida
    salida="$( { /usr/bin/time -f '%M %e' "$programa" "${args[@]}" --generar "$2" >/dev/null || true; } \
        2>&1 | tail -1 || true)"
    read -r kb segundos <<<"$salida"
    printf '| %s | %s | %s MiB | %s s |\n' "$1" "$2" "$((kb / 1024))" "$segundos"
}

echo '| jerarquía | pedidos | pico de memoria | tiempo |'
echo '| --- | ---: | ---: | ---: |'
medir "asociativa total, 1016800 palabras (la mayor aceptada)" 0 "Asociativa total" 1016800
medir "asociativa total, 1016800 palabras (la mayor aceptada)" "$pedidos" "Asociativa total" 1016800
medir "mapeo directo, 1072163 palabras (la mayor aceptada)" 0 "Mapeo directo" 1072163
medir "mapeo directo, 1072163 palabras (la mayor aceptada)" "$pedidos" "Mapeo directo" 1072163
medir "mapeo directo, 2147483647 palabras (rechazada)" "$pedidos" "Mapeo directo" 2147483647
