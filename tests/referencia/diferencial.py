#!/usr/bin/env python3
"""Runs piramide-cli over random configurations, given as --campo options in a random order the
way a user would type them into the pages, and random request sequences, and compares what it
does with the reference model: the refusal, message by message, when the pages' rules and
checks refuse the options; otherwise every line of its JSON output, that is the assembly, every
request's events, totals and result texts, and the statistics. Stops at the first difference,
prints the case and the command that reproduces it, and exits with status 1.

    python3 diferencial.py --cli build/src/cli/piramide-cli --casos 500 --semilla 1
"""

import argparse
import json
import os
import random
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import casos  # noqa: E402
import paginas  # noqa: E402
import referencia  # noqa: E402

SALIDA_RECHAZO = 2


# ---------------------------------------------------------------------------------------------
# Comparison


def primera_diferencia(esperado, obtenido):
    """A readable account of the first difference, or None."""
    for i, (e, o) in enumerate(zip(esperado, obtenido)):
        if e == o:
            continue
        lugar = "línea %d de la salida" % (i + 1)
        if "eventos" in e and "eventos" in o:
            ee, eo = e["eventos"], o["eventos"]
            for j, (a, b) in enumerate(zip(ee, eo)):
                if a != b:
                    return ("%s, evento %d de %d:\n  esperado: %s\n  obtenido: %s\n"
                            "  evento anterior: %s" % (
                                lugar, j + 1, len(ee), json.dumps(a, ensure_ascii=False),
                                json.dumps(b, ensure_ascii=False),
                                json.dumps(ee[j - 1], ensure_ascii=False) if j else "ninguno"))
            if len(ee) != len(eo):
                mas = ee[len(eo):] if len(ee) > len(eo) else eo[len(ee):]
                return ("%s: %d eventos esperados, %d obtenidos; el primero de más (%s): %s" % (
                    lugar, len(ee), len(eo),
                    "esperado" if len(ee) > len(eo) else "obtenido",
                    json.dumps(mas[0], ensure_ascii=False)))
        claves = sorted(set(e) | set(o), key=lambda k: (k not in e, k))
        for k in claves:
            if e.get(k) != o.get(k) and k != "eventos":
                return "%s, clave %r:\n  esperado: %s\n  obtenido: %s" % (
                    lugar, k, json.dumps(e.get(k), ensure_ascii=False),
                    json.dumps(o.get(k), ensure_ascii=False))
        return "%s:\n  esperado: %s\n  obtenido: %s" % (
            lugar, json.dumps(e, ensure_ascii=False), json.dumps(o, ensure_ascii=False))
    if len(esperado) != len(obtenido):
        return "%d líneas esperadas, %d obtenidas" % (len(esperado), len(obtenido))
    return None


def sin_claves_ajenas(esperado, obtenido):
    """The summary may carry keys the model does not know; per-level figures are compared only
    when the command prints them."""
    if esperado and obtenido and "resumen" in esperado[-1] and "resumen" in obtenido[-1]:
        r_e, r_o = esperado[-1]["resumen"], obtenido[-1]["resumen"]
        for k in list(r_e):
            if k not in r_o and k == "niveles":
                del r_e[k]
        for k in list(r_o):
            if k not in r_e:
                del r_o[k]


def describir(caso, cli):
    campos, modo = paginas.aplicar_opciones(referencia.CAMPOS_INICIALES, caso.opciones)
    lineas = ["Caso %d" % caso.numero,
              "Generador: %s; tam. palabra %d; frecuencia %d; semilla %d" % (
                  modo, caso.tam_palabra, caso.frecuencia, caso.semilla)]
    lineas.append("Opciones --campo, en orden:")
    lineas += ["  %s=%s" % (nombre, texto) for nombre, texto in caso.opciones]
    lineas.append("Configuración resultante (solo lo distinto del arranque):")
    for nombre, texto in campos.items():
        if referencia.CAMPOS_INICIALES.get(nombre) != texto:
            lineas.append("  %s=%s" % (nombre, texto))
    if caso.tecleados:
        lineas.append("Pedidos tecleados (--pedidos): %s" % caso.tecleados)
    if caso.archivo_generador:
        lineas.append("Archivo del generador: %s" % caso.archivo_generador)
    if caso.generar:
        lineas.append("Pedidos generados: %d" % caso.generar)
    lineas.append("Orden:")
    lineas.append("  " + " ".join(shlex.quote(a) for a in caso.orden(cli)))
    return "\n".join(lineas)


def probar(caso, cli):
    """(None when the command and the model agree, else the report of the difference; whether
    the model refuses the options)."""
    proceso = subprocess.run(caso.orden(cli), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             timeout=120)
    errores = proceso.stderr.decode("utf-8", "replace")
    mensajes, esperado = caso.esperado()
    if mensajes is not None:
        obtenidos = errores.splitlines()
        if proceso.returncode != SALIDA_RECHAZO or obtenidos != mensajes or proceso.stdout:
            return ("rechazo esperado (estado %d):\n  %s\nobtenido: estado %d, %d líneas de "
                    "salida, errores:\n  %s" % (
                        SALIDA_RECHAZO, "\n  ".join(mensajes), proceso.returncode,
                        len(proceso.stdout.splitlines()), "\n  ".join(obtenidos))), True
        return None, True
    if proceso.returncode != 0:
        return "estado de salida %d; error: %s" % (proceso.returncode, errores.strip()), False
    try:
        obtenido = [json.loads(l) for l in proceso.stdout.decode("utf-8").splitlines()]
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        return "salida ilegible: %s" % e, False
    sin_claves_ajenas(esperado, obtenido)
    return primera_diferencia(esperado, obtenido), False


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--cli", required=True, help="ruta de piramide-cli")
    p.add_argument("--casos", type=int, default=200)
    p.add_argument("--semilla", type=int, default=1)
    p.add_argument("--separadores", default=",.",
                   help="separadores decimales a alternar (predeterminado ',.')")
    p.add_argument("--campos-coherentes", action="store_true",
                   help="cada campo una sola vez y acorde con los demás, en el orden de las "
                        "páginas: sin casos de las reglas de las páginas (para una orden que no "
                        "las aplica)")
    args = p.parse_args()

    directorio = tempfile.mkdtemp(prefix="piramide-diferencial-")
    conservar = False
    rechazos = 0
    try:
        for numero in range(args.casos):
            rng = random.Random(args.semilla * 1000003 + numero)
            caso = casos.Caso(numero, rng, directorio, args.campos_coherentes)
            caso.separador = args.separadores[numero % len(args.separadores)]
            diferencia, rechazado = probar(caso, args.cli)
            if diferencia:
                conservar = True
                print("DIFERENCIA con el modelo de referencia (semilla %d)" % args.semilla)
                print(describir(caso, args.cli))
                print(diferencia)
                print("Los archivos del caso quedan en %s" % directorio)
                return 1
            rechazos += rechazado
        print("%d casos sin diferencias, %d de ellos rechazados (semilla %d)" % (
            args.casos, rechazos, args.semilla))
        return 0
    finally:
        if not conservar:
            shutil.rmtree(directorio, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
