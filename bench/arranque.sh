#!/usr/bin/env bash
# Time from starting the desktop program until its main window is mapped on an X server: each
# run starts the program, polls for a visible window of its process, then ends it. Without a
# display it runs itself again under xvfb-run.
# Usage: bench/arranque.sh [veces (10)] [programa (build/release/src/interfaz/piramide)]
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
veces="${1:-10}"
programa="${2:-$raiz/build/release/src/interfaz/piramide}"

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$veces" "$programa"
fi
command -v xdotool >/dev/null || { echo "falta xdotool (apt-get install xdotool)" >&2; exit 1; }
[[ -x "$programa" ]] || { echo "no existe el programa: $programa" >&2; exit 1; }

# Microseconds since the epoch, without starting a process.
ahora() { local t="${EPOCHREALTIME/[.,]/}"; echo "$t"; }

tiempos=()
for ((i = 1; i <= veces; i++)); do
    inicio="$(ahora)"
    QT_QPA_PLATFORM=xcb "$programa" 2>/dev/null &
    pid=$!
    # Each poll costs about a millisecond; a sleep here would only coarsen the figure.
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then echo "el programa terminó sin ventana" >&2; exit 1; fi
        if (( $(ahora) - inicio > 10000000 )); then echo "sin ventana en 10 s" >&2; exit 1; fi
    done
    fin="$(ahora)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    ms="$(awk -v us=$((fin - inicio)) 'BEGIN { printf "%.1f", us / 1000 }')"
    echo "ejecución $i: $ms ms"
    tiempos+=("$ms")
done
printf '%s\n' "${tiempos[@]}" | sort -n | awk '
    { v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "mediana de %d: %.1f ms (mín. %.1f, máx. %.1f)\n", NR, m, v[1], v[NR] }'
