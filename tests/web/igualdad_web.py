#!/usr/bin/env python3
"""The command compiled to WebAssembly (node build/web/piramide-cli.js) against the native one.

For every case of the table both run with the same arguments, environment, standard input and
files, each in an empty folder of its own: their standard output, their standard error, their
exit status and the files the case names must be the same bytes. A case with a documented
difference instead compares the WebAssembly run with the native run that the difference names.

Exits with 77 (skipped, for CTest) when the WebAssembly command has not been built.
"""

import argparse
import concurrent.futures
import gzip
import lzma
import os
import shutil
import signal
import subprocess
import sys
import tempfile

C02 = "{fuente}/ejemplos/configuraciones/02-conflictos-mapeo-directo.json"
C03 = "{fuente}/ejemplos/configuraciones/03-conflictos-cuatro-vias.json"
EJERCICIO = "{fuente}/ejemplos/ejercicios/02-conjuntos-lru.json"
BARRIDO = ["--generar", "400", "--semilla", "1", "--barrido", "EL2Tamanio=64..1024*2",
           "--barrido", "CL2Tipo=Mapeo directo,Asociativa total", "--hilos", "4"]
COMPARAR = ["--comparar", C02, C03, "--generar", "300", "--semilla", "1", "--clasificar-fallos"]

# name: (arguments, options). Options: "entrada", a file of {datos} given as standard input;
# "archivos", the files the run writes in its folder; "entorno", variables for both runs; "cortar",
# the bytes of standard output read before its reader closes it (only those are compared);
# "diferencia", why the WebAssembly run differs, with the native run it matches instead:
# "nativa_entorno", its variables, or "nativa_sin_sigpipe", run with SIGPIPE ignored.
CASOS = {
    # Options, texts and refusals.
    "version": (["--version"], {}),
    "ayuda": (["--ayuda"], {}),
    "opcion_desconocida": (["--nada"], {}),
    "numero_con_signo": (["--generar", "+5"], {}),
    "configuracion_rechazada": (["--campo", "ERAMTamVirtual=128"], {}),
    "campo_desconocido": (["--campo", "NoExiste=1"], {}),
    "opciones_incompatibles": (["--barrido", "EL2Tamanio=64,128", "--tramos", "--salida", "jsonl",
                                "--generar", "1"], {}),
    # Generated requests and the three outputs.
    "generados_resumen": (["--generar", "3000", "--semilla", "3", "--clasificar-fallos"], {}),
    "generados_jsonl": (["--generar", "40", "--semilla", "7", "--salida", "jsonl"], {}),
    "generados_csv": (["--generar", "40", "--semilla", "7", "--salida", "csv"], {}),
    "tramos": (["--generar", "30", "--semilla", "2", "--salida", "jsonl", "--tramos"], {}),
    "palabra_y_frecuencia": (["--tam-palabra", "4", "--frecuencia", "2000000", "--generar", "500",
                              "--semilla", "9"], {}),
    "aleatoria": (["--campo", "CDatosTipo=Asociativa total",
                   "--campo", "CDatosPolReemplazo=Aleatoria", "--generar", "200",
                   "--semilla", "4", "--salida", "jsonl"], {}),
    "configuracion_de_ejemplo": (["--config", C02, "--generar", "20", "--clasificar-fallos"], {}),
    # Files of requests: addresses, din and lackey, plain, gzip and xz, and the standard input.
    "direcciones": (["--salida", "jsonl", "--separador", ",", "--pedidos",
                     "{fuente}/help/ejemplo.txt"], {}),
    "din": (["--pedidos", "{datos}/traza.din", "--formato", "din", "--salida", "csv"], {}),
    "din_gzip": (["--pedidos", "{datos}/traza.din.gz", "--salida", "jsonl"], {}),
    "din_xz": (["--pedidos", "{datos}/traza.din.xz", "--clasificar-fallos"], {}),
    "lackey_xz": (["--pedidos", "{fuente}/ejemplos/trazas/matriz-ijk.lackey.xz"], {}),
    "lackey_xz_clasificada": (["--pedidos", "{fuente}/ejemplos/trazas/bucle.lackey.xz",
                               "--clasificar-fallos"], {}),
    "entrada_estandar": (["--pedidos", "-", "--salida", "jsonl"], {"entrada": "traza.txt"}),
    "entrada_estandar_larga": (["--pedidos", "-"], {"entrada": "larga.txt"}),
    "entrada_estandar_mala_tarde": (["--pedidos", "-"], {"entrada": "larga-mala.txt"}),
    # Bad files.
    "archivo_inexistente": (["--pedidos", "{datos}/no-existe.txt"], {}),
    "carpeta_como_archivo": (["--pedidos", "{datos}"], {}),
    "linea_mala": (["--pedidos", "{datos}/mala.txt"], {}),
    "gzip_cortado": (["--pedidos", "{datos}/cortada.din.gz"], {}),
    "xz_danado": (["--pedidos", "{datos}/danada.din.xz"], {}),
    "configuracion_json_mala": (["--config", "{datos}/mala.json", "--generar", "1"], {}),
    "configuracion_inexistente": (["--config", "{datos}/no-existe.json"], {}),
    # Files written, and a file that cannot be.
    "archivos_escritos": (["--generar", "100", "--semilla", "5",
                           "--estadisticas-csv", "estadisticas.csv",
                           "--exportar-pedidos", "pedidos.din", "--guardar-config", "config.json"],
                          {"archivos": ["estadisticas.csv", "pedidos.din", "config.json"]}),
    "exportar_direcciones": (["--pedidos", "{datos}/traza.din", "--exportar-pedidos",
                              "pedidos.txt"], {"archivos": ["pedidos.txt"]}),
    "estadisticas_en_una_carpeta": (["--generar", "1", "--estadisticas-csv", "{datos}"], {}),
    # Comparisons and sweeps, on one thread in WebAssembly and on several natively.
    "comparar_resumen": (COMPARAR, {}),
    "comparar_csv": (COMPARAR + ["--salida", "csv"], {}),
    "comparar_jsonl": (COMPARAR + ["--salida", "jsonl"], {}),
    "comparar_aleatoria_sin_semilla": (["--comparar", C03, C03, "--pedidos", "{datos}/traza.din",
                                        "--campo", "CDatosPolReemplazo=Aleatoria"], {}),
    "comparar_rechazada": (["--comparar", C02, "--generar", "10"], {}),
    "barrido_resumen": (BARRIDO, {}),
    "barrido_csv": (BARRIDO + ["--salida", "csv", "--clasificar-fallos"], {}),
    "barrido_jsonl": (BARRIDO + ["--salida", "jsonl"], {}),
    "barrido_traza_parte": (["--pedidos", "{datos}/traza.din", "--barrido",
                             "EL2Tamanio=64..2048*2", "--punto", "1/2", "--salida", "csv"], {}),
    "barrido_con_punto_rechazado": (["--barrido", "EL2Tamanio=3,64", "--generar", "10",
                                     "--semilla", "1"], {}),
    "barrido_rango_vacio": (["--barrido", "EL2Tamanio=64..8", "--generar", "1"], {}),
    # Exercises.
    "ejercicio_clave": (["--ejercicio", EJERCICIO], {}),
    "ejercicio_clave_jsonl": (["--ejercicio", EJERCICIO, "--salida", "jsonl"], {}),
    "ejercicio_respuestas": (["--ejercicio", EJERCICIO, "--respuestas", "{datos}/hoja.csv"], {}),
    "ejercicio_hoja_mala": (["--ejercicio", EJERCICIO, "--respuestas", "{datos}/hoja-mala.csv"],
                            {}),
    # The decimal separator of the user's locale: libc++ over musl knows no locale but C, so the
    # WebAssembly command writes a point unless --separador says otherwise.
    "separador_del_entorno": (["--generar", "10", "--semilla", "1", "--salida", "jsonl"],
                              {"entorno": {"LC_ALL": "es_AR.UTF-8"},
                               "diferencia": "sin configuración regional: el punto",
                               "nativa_entorno": {"LC_ALL": "C"}}),
    # A reader that leaves after the first bytes: Node.js ignores SIGPIPE, so the WebAssembly
    # command reports the failed write and exits with 2, as the native one does when the signal
    # is ignored (without that, the native command ends by the signal).
    "lector_que_se_va": (["--generar", "100000", "--salida", "jsonl"],
                         {"cortar": 10, "diferencia": "Node.js no termina por SIGPIPE",
                          "nativa_sin_sigpipe": True}),
}


def hacer_datos(carpeta):
    """The input files the cases read, made here: traces, damaged files, answer sheets."""
    def escribir(nombre, contenido):
        with open(os.path.join(carpeta, nombre), "wb") as f:
            f.write(contenido)

    din = "".join(f"{(i * 7) % 3} {hex(4 * ((i * 2654435761) % 40000))}\n"
                  for i in range(500)).encode()
    escribir("traza.din", din)
    escribir("traza.din.gz", gzip.compress(din, mtime=0))
    escribir("traza.din.xz", lzma.compress(din))
    escribir("cortada.din.gz", gzip.compress(din, mtime=0)[:-100])
    danada = bytearray(lzma.compress(din))
    danada[len(danada) // 2] ^= 0xFF
    escribir("danada.din.xz", bytes(danada))
    escribir("traza.txt", b"".join(b"%d %d\n" % (1 + i % 3, (i * 37) % 5000) for i in range(200)))
    # Past the 65536 requests the standard input holds before it streams.
    larga = b"".join(b"%d %d\n" % (1 + i % 3, (i * 13) % 70000) for i in range(70000))
    escribir("larga.txt", larga)
    escribir("larga-mala.txt", larga + b"2 zz\n1 5\n")
    escribir("mala.txt", b"1 10\n2 20\n2 zz\n")
    escribir("mala.json", b'{"formato": "piramide-configuracion", "version": 1, "campos": {')
    escribir("hoja.csv", "pedido,pregunta,respuesta dada\n1,1,fallo\n1,2,0\n1,3,1\n2,1,acierto\n"
             .encode())
    escribir("hoja-mala.csv", b"pedido,respuesta dada\n1,fallo\n")


def correr(orden, carpeta, entrada, entorno, cortar=None, sin_sigpipe=False):
    """Exit status, standard output and standard error; with cortar, the output's reader closes
    the pipe after that many bytes."""
    senales = (lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN)) if sin_sigpipe else None
    with open(entrada, "rb") if entrada else open(os.devnull, "rb") as estandar:
        if cortar is None:
            r = subprocess.run(orden, cwd=carpeta, stdin=estandar, capture_output=True,
                               env=entorno, timeout=300, preexec_fn=senales)
            return r.returncode, r.stdout, r.stderr
        with subprocess.Popen(orden, cwd=carpeta, stdin=estandar, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=entorno, preexec_fn=senales) as p:
            salida = p.stdout.read(cortar)
            p.stdout.close()
            errores = p.stderr.read()
            return p.wait(timeout=300), salida, errores


def diferencia(a, b):
    """Where two byte strings first differ, shown around that place."""
    i = next((k for k in range(min(len(a), len(b))) if a[k] != b[k]), min(len(a), len(b)))
    return f"desde el byte {i}: nativa {a[i:i + 80]!r}, web {b[i:i + 80]!r}"


def probar(nombre, args, opciones, nativa, web, datos, fuente, trabajo):
    valores = {"datos": datos, "fuente": fuente}
    argumentos = [a.format(**valores) for a in args]
    entrada = os.path.join(datos, opciones["entrada"]) if "entrada" in opciones else None
    base = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
    base["LANG"] = "C.UTF-8"
    entorno = dict(base, **opciones.get("entorno", {}))
    entorno_nativa = dict(base, **opciones.get("nativa_entorno", opciones.get("entorno", {})))
    corridas = {}
    for lado, orden, variables in (("nativa", [nativa], entorno_nativa),
                                   ("web", ["node", web], entorno)):
        carpeta = os.path.join(trabajo, lado, nombre)
        os.makedirs(carpeta)
        estado, salida, errores = correr(orden + argumentos, carpeta, entrada, variables,
                                         opciones.get("cortar"),
                                         lado == "nativa" and opciones.get("nativa_sin_sigpipe"))
        escritos = {}
        for archivo in opciones.get("archivos", []):
            ruta = os.path.join(carpeta, archivo)
            escritos[archivo] = open(ruta, "rb").read() if os.path.exists(ruta) else None
        corridas[lado] = (estado, salida, errores, escritos)
    n, w = corridas["nativa"], corridas["web"]
    fallas = []
    if n[0] != w[0]:
        fallas.append(f"estado: nativa {n[0]}, web {w[0]}")
    if n[1] != w[1]:
        fallas.append("salida " + diferencia(n[1], w[1]))
    if n[2] != w[2]:
        fallas.append("errores " + diferencia(n[2], w[2]))
    for archivo in opciones.get("archivos", []):
        if n[3][archivo] is None:
            fallas.append(f"{archivo}: la nativa no lo escribió")
        elif n[3][archivo] != w[3][archivo]:
            fallas.append(f"{archivo}: " + diferencia(n[3][archivo], w[3][archivo] or b""))
    return nombre, fallas


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--nativa", required=True, help="the native piramide-cli")
    parser.add_argument("--web", required=True, help="build/web/piramide-cli.js")
    parser.add_argument("--fuente", required=True, help="the source tree")
    parser.add_argument("--hilos", type=int, default=8, help="cases run at once")
    opciones = parser.parse_args()
    opciones.nativa = os.path.abspath(opciones.nativa)
    if not os.path.isfile(opciones.web):
        print(f"No está {opciones.web}: se compila con ./scripts/web")
        return 77
    if shutil.which("node") is None:
        print("No está node (Node.js)")
        return 77
    with tempfile.TemporaryDirectory(prefix="piramide-web-") as trabajo:
        datos = os.path.join(trabajo, "datos")
        os.makedirs(datos)
        hacer_datos(datos)
        with concurrent.futures.ThreadPoolExecutor(opciones.hilos) as hilos:
            tareas = [hilos.submit(probar, nombre, args, extra, opciones.nativa,
                                   os.path.abspath(opciones.web), datos,
                                   os.path.abspath(opciones.fuente), trabajo)
                      for nombre, (args, extra) in CASOS.items()]
            resultados = [t.result() for t in tareas]
    distintos = 0
    for nombre, fallas in resultados:
        nota = f" (diferencia documentada: {CASOS[nombre][1]['diferencia']})" \
            if "diferencia" in CASOS[nombre][1] else ""
        if fallas:
            distintos += 1
            print(f"DISTINTO {nombre}{nota}")
            for falla in fallas:
                print(f"    {falla}")
        else:
            print(f"igual    {nombre}{nota}")
    print(f"{len(resultados) - distintos} casos iguales, {distintos} distintos")
    return 1 if distintos else 0


if __name__ == "__main__":
    sys.exit(main())
