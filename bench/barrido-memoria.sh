#!/usr/bin/env bash
# Two builds of piramide-cli side by side, in turns: one run over the 10-million-request trace, a
# sweep of one point over it (--barrido EL2Tamanio=512) and a sweep of 16 points, each read from
# the file and from the standard input (gzip), with the best wall-clock time of VUELTAS turns and
# the peak resident memory; then the peak memory of the 1-point sweep and of a 2-configuration
# comparison over 10 and 40 million requests of the standard input, to see whether it follows the
# trace's length.
# Usage: bench/barrido-memoria.sh ANTES DESPUES [VUELTAS (5)] [TRAZA (/tmp/piramide/synth-10M.txt)]
set -euo pipefail
cd "$(dirname "$0")/.."
antes=$1
despues=$2
vueltas=${3:-5}  # 0: only the memory over the standard input
traza=${4:-/tmp/piramide/synth-10M.txt}
[ -f "$traza.gz" ] || gzip -1 -c "$traza" >"$traza.gz"
conf=ejemplos/configuraciones
comparar="--comparar $conf/02-conflictos-mapeo-directo.json $conf/03-conflictos-cuatro-vias.json"

# medir PROGRAMA ENTRADA ARGUMENTOS...: "segundos KiB" of one run, its output to /dev/null.
medir() {
    local programa=$1 entrada=$2
    shift 2
    /usr/bin/time -f '%e %M' "$programa" "$@" <"$entrada" 2>&1 >/dev/null | tail -1
}

declare -A mejor memoria
casos=("una corrida|$traza|--pedidos $traza"
       "barrido de 1 punto|$traza|--pedidos $traza --barrido EL2Tamanio=512"
       "barrido de 16 puntos|$traza|--pedidos $traza --barrido EL2Tamanio=512..8192+512"
       "una corrida, entrada gzip|$traza.gz|--pedidos -"
       "barrido de 1 punto, entrada gzip|$traza.gz|--pedidos - --barrido EL2Tamanio=512"
       "barrido de 16 puntos, entrada gzip|$traza.gz|--pedidos - --barrido EL2Tamanio=512..8192+512")
for ((v = 0; v < vueltas; v++)); do
    for caso in "${casos[@]}"; do
        IFS='|' read -r nombre entrada argumentos <<<"$caso"
        for lado in antes despues; do
            programa=${!lado}
            # shellcheck disable=SC2086
            read -r s kb < <(medir "$programa" "$entrada" $argumentos)
            clave="$nombre|$lado"
            if [ -z "${mejor[$clave]:-}" ] || awk -v a="$s" -v b="${mejor[$clave]}" 'BEGIN{exit !(a<b)}'; then
                mejor[$clave]=$s
            fi
            memoria[$clave]=$kb
        done
    done
done
if ((vueltas > 0)); then
    echo "| corrida | antes: tiempo | antes: memoria | después: tiempo | después: memoria |"
    echo "| --- | ---: | ---: | ---: | ---: |"
    for caso in "${casos[@]}"; do
        IFS='|' read -r nombre _ _ <<<"$caso"
        printf '| %s | %s s | %s MiB | %s s | %s MiB |\n' "$nombre" "${mejor[$nombre|antes]}" \
            "$((memoria[$nombre|antes] / 1024))" "${mejor[$nombre|despues]}" \
            "$((memoria[$nombre|despues] / 1024))"
    done
    echo
fi
echo "| entrada estándar | pedidos | antes: memoria | después: memoria |"
echo "| --- | ---: | ---: | ---: |"
for millones in 10 40; do
    largo=/tmp/piramide/repetidos-$millones.gz
    [ -f "$largo" ] || { yes '2 5' || true; } | head -n "${millones}000000" | gzip -1 >"$largo"
    for orden in "--barrido EL2Tamanio=512" "$comparar"; do
        # shellcheck disable=SC2086
        read -r _ a < <(medir "$antes" "$largo" --pedidos - $orden)
        # shellcheck disable=SC2086
        read -r _ d < <(medir "$despues" "$largo" --pedidos - $orden)
        nombre=${orden%% *}
        printf '| %s | %s millones | %s MiB | %s MiB |\n' "$nombre" "$millones" "$((a / 1024))" "$((d / 1024))"
    done
done
