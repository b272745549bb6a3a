#!/usr/bin/env python3
"""Runs piramide-cli over random valid configurations and request sequences and compares every
line of its JSON output with the reference model: the assembly, every request's events, totals
and result texts, and the statistics. Stops at the first difference, prints the case and the
command that reproduces it, and exits with status 1.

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
import referencia  # noqa: E402

LIMITE_32 = 2**31 - 1
PORCENTAJES = ["%d %%" % p for p in range(0, 101, 5)]
ORGANIZACIONES = ("Mapeo directo", "Asociativa por conjuntos", "Asociativa total")
REEMPLAZOS = ("LRU", "Aleatoria", "Pseudoaleatoria")
ACIERTOS = ("Escritura directa", "Post escritura")
FALLOS = ("Ubicación en escritura", "No ubicación en escritura")
TIPOS_RAM = ("Simple", "Bus más ancho", "Agrupada en bancos")
BUSES_RAM = ("Un bloque", "Medio bloque", "Cuarto bloque")
BUSES_DISCO = {1: "1 palabra", 2: "2 palabras", 4: "4 palabras", 8: "8 palabras"}


# ---------------------------------------------------------------------------------------------
# Random cases


def texto_numero(rng, n):
    """Digits of n, now and then with leading zeros (the fields take any run of digits)."""
    return ("0" * rng.randint(1, 2) if rng.random() < 0.05 else "") + str(n)


def divisores(n):
    return [d for d in range(1, n + 1) if n % d == 0]


def cache_al_azar(rng, campos, prefijo, tam_bloque, con_escritura):
    org = rng.choice(ORGANIZACIONES)
    campos["C%sTipo" % prefijo] = org
    if org == "Asociativa por conjuntos":
        vias = rng.choice([1, 2, 2, 3, 4, 4, 8])
        tamanio = tam_bloque * vias * rng.choice([1, 1, 2, 3, 4, 8])
        campos["E%sVias" % prefijo] = texto_numero(rng, vias)
    else:
        tamanio = tam_bloque * rng.choice([1, 2, 3, 4, 5, 8, 16])
        # Ignored outside set-associative caches, whatever it holds.
        campos["E%sVias" % prefijo] = rng.choice(["1", "0", "", "3", "00"])
    campos["E%sTamanio" % prefijo] = texto_numero(rng, tamanio)
    campos["E%sTamBloque" % prefijo] = texto_numero(rng, tam_bloque)
    campos["E%sVelocidad" % prefijo] = texto_numero(rng, rng.choice([1, 1, 2, 2, 3, 4, 5, 7, 12]))
    campos["C%sPolReemplazo" % prefijo] = rng.choice(REEMPLAZOS)
    if con_escritura:
        campos["C%sPolEscAcierto" % prefijo] = rng.choice(ACIERTOS)
        campos["C%sPolEscFallo" % prefijo] = rng.choice(FALLOS)


def disco_valido(campos, tam_palabra, frecuencia):
    sector = int(campos["EDiscoTamSector"])
    sectores = int(campos["EDiscoSectores"])
    rpm = int(campos["EDiscoRPM"])
    capacidad = sector * sectores * int(campos["EDiscoPistas"]) * int(campos["EDiscoCaras"])
    if capacidad > LIMITE_32 or sector * sectores * rpm > LIMITE_32:
        return False
    if capacidad // tam_palabra < 1:
        return False
    velocidad = sector * sectores * rpm / 60.0 / frecuencia
    latencia = frecuencia * 0.5 / (rpm / 60)
    pagina = int(campos["ERAMTamVirtual"]) * tam_palabra
    if pagina > LIMITE_32:
        return False
    transferencia = pagina / velocidad
    # Whole cycles far beyond any timeline worth stepping through are refused as well.
    return latencia < 5e7 and transferencia < 5e7


def configuracion_al_azar(rng):
    """(campos, generador, tam_palabra, frecuencia): a configuration that validation accepts."""
    campos = {}
    if rng.random() < 0.1:
        # Start-up sizes with the choices varied.
        tam_palabra, frecuencia = rng.choice([(2, 1000000), (4, 1000000), (2, 500000)])
        for prefijo, escritura in (("Cod", False), ("Datos", True), ("L2", True)):
            campos["C%sTipo" % prefijo] = rng.choice(ORGANIZACIONES)
            campos["C%sPolReemplazo" % prefijo] = rng.choice(REEMPLAZOS)
            campos["E%sVias" % prefijo] = rng.choice(["1", "2", "4", "8"])
            if escritura:
                campos["C%sPolEscAcierto" % prefijo] = rng.choice(ACIERTOS)
                campos["C%sPolEscFallo" % prefijo] = rng.choice(FALLOS)
        campos["CRAMTipo"] = rng.choice(TIPOS_RAM)
        campos["CRAMBus"] = rng.choice(BUSES_RAM)
        campos["CDiscoBus"] = rng.choice(list(BUSES_DISCO.values()))
    else:
        tam_palabra = rng.choice([1, 2, 2, 2, 3, 4, 8])
        bloque_l2 = rng.choice([1, 2, 3, 4, 5, 6, 7, 8, 8, 16])
        pagina = bloque_l2 * rng.choice([1, 1, 2, 2, 3, 4, 8])
        # The three caches share one block size: the command copies each block size it is
        # given into the other two, as the window does.
        bloques_l1 = [bloque_l2, bloque_l2]
        cache_al_azar(rng, campos, "Cod", bloques_l1[0], False)
        cache_al_azar(rng, campos, "Datos", bloques_l1[1], True)
        cache_al_azar(rng, campos, "L2", bloque_l2, True)
        campos["CRAMTipo"] = rng.choice(TIPOS_RAM)
        # A quarter of a block needs blocks of at least 4 words.
        campos["CRAMBus"] = rng.choice(BUSES_RAM if bloque_l2 >= 4 else BUSES_RAM[:2])
        campos["ERAMTamanio"] = texto_numero(rng, pagina * rng.randint(1, 6))
        campos["ERAMTamVirtual"] = texto_numero(rng, pagina)
        ciclos = [rng.choice([1, 1, 2, 3, 5]) for _ in range(3)]
        if rng.random() < 0.15:
            # Zero cycles are allowed ("00" is not the missing "0"), as long as some remain.
            for i in rng.sample(range(3), rng.randint(1, 2)):
                ciclos[i] = 0
        for nombre, c in zip(("ERAMCD", "ERAMCL", "ERAMCE"), ciclos):
            campos[nombre] = "00" if c == 0 else texto_numero(rng, c)
        bus = rng.choice([b for b in BUSES_DISCO if pagina % b == 0])
        campos["CDiscoBus"] = BUSES_DISCO[bus]
        while True:
            frecuencia = rng.choice([1, 10, 1000, 50000, 1000000, 1000000, 25000000])
            campos["EDiscoTamSector"] = texto_numero(
                rng, tam_palabra * rng.choice(divisores(pagina)))
            campos["EDiscoSectores"] = texto_numero(rng, rng.choice([1, 2, 3, 8, 64]))
            campos["EDiscoPistas"] = texto_numero(rng, rng.choice([1, 2, 5, 64, 1024]))
            campos["EDiscoCaras"] = texto_numero(rng, rng.randint(1, 4))
            campos["EDiscoRPM"] = texto_numero(
                rng, rng.choice([1, 60, 100, 3600, 5400, 7200, 15000, 1000000, 10000000]))
            if disco_valido(campos, tam_palabra, frecuencia):
                break
    campos["CPCC"] = rng.choice(PORCENTAJES)
    campos["CPCD"] = "%d %%" % (100 - referencia.porcentaje(campos["CPCC"]))
    campos["CPL"] = rng.choice(PORCENTAJES)
    campos["CPE"] = "%d %%" % (100 - referencia.porcentaje(campos["CPL"]))
    campos["CGRepeticion"] = rng.choice(PORCENTAJES)
    generador = rng.choice(referencia.GENERADORES)
    if generador == "RBSecuenciales" or rng.random() < 0.2:
        inicio = rng.choice([0, 0, 1, 7, 1000, rng.randint(0, 100000), LIMITE_32 - 70000])
        incremento = rng.choice([0, 1, 2, 5, 8, 13, 64, rng.randint(0, 5000), 65536])
        campos["EGInicio"] = texto_numero(rng, inicio)
        campos["EGIncremento"] = texto_numero(rng, incremento)
    return campos, generador, tam_palabra, frecuencia


def rango_de(campos, tam_palabra):
    c = dict(referencia.CAMPOS_INICIALES)
    c.update(campos)
    capacidad = 1
    for nombre in ("EDiscoTamSector", "EDiscoSectores", "EDiscoPistas", "EDiscoCaras"):
        capacidad *= int(c[nombre])
    return capacidad // tam_palabra


def pedidos_al_azar(rng, rango, ram_palabras, cantidad, fuera_de_rango=True):
    """(tipo, direccion) pairs over a small working set, so blocks and pages are reused."""
    extension = max(1, min(rango, ram_palabras * rng.choice([1, 2, 3])))
    conjunto = [rng.randrange(extension) for _ in range(rng.randint(1, 12))]
    pedidos = []
    for _ in range(cantidad):
        r = rng.random()
        tipo = rng.choice([1, 2, 3])
        if r < 0.04:
            tipo = rng.choice([0, 4, 5, 6, 7, 8, 9])
        if fuera_de_rango and r > 0.97:
            direccion = rng.choice(
                [rango - 1, rango, rango + 1, LIMITE_32, rango + rng.randint(0, 1000)])
            direccion = min(direccion, LIMITE_32)
        elif r > 0.6:
            direccion = rng.randrange(extension)
        else:
            direccion = rng.choice(conjunto)
        pedidos.append((tipo, direccion))
    return pedidos


def texto_archivo(rng, pedidos):
    """An address file: kind digit, a separator, the address; mixed line ends."""
    fin = rng.choice(["\n", "\r\n", "\r"])
    lineas = []
    for tipo, direccion in pedidos:
        separador = rng.choice([" ", ",", ";"])
        if direccion == 0 and rng.random() < 0.3:
            lineas.append(str(tipo))  # a line of one character reads as address 0
        else:
            lineas.append("%d%s%d" % (tipo, separador, direccion))
    texto = fin.join(lineas)
    if lineas and rng.random() < 0.7:
        texto += fin
    if rng.random() < 0.1:
        texto += fin  # an empty last line, skipped
    return texto.encode("ascii")


class Caso:
    def __init__(self, numero, rng, directorio):
        self.numero = numero
        self.campos, self.generador, self.tam_palabra, self.frecuencia = (
            configuracion_al_azar(rng))
        self.separador = ","
        self.semilla = rng.getrandbits(32)
        rango = rango_de(self.campos, self.tam_palabra)
        c = dict(referencia.CAMPOS_INICIALES)
        c.update(self.campos)
        ram_palabras = int(c["ERAMTamanio"])
        forma = rng.choice(["tecleados", "generados", "ambos"])
        self.tecleados = []
        self.archivo_pedidos = None
        if forma != "generados":
            cantidad = rng.randint(1, 30) if rng.random() < 0.85 else rng.randint(60, 150)
            self.tecleados = pedidos_al_azar(rng, rango, ram_palabras, cantidad)
            self.archivo_pedidos = os.path.join(directorio, "pedidos%d.txt" % numero)
            self.bytes_pedidos = texto_archivo(rng, self.tecleados)
            with open(self.archivo_pedidos, "wb") as f:
                f.write(self.bytes_pedidos)
        self.generar = 0
        if forma != "tecleados":
            self.generar = rng.randint(1, 30) if rng.random() < 0.85 else rng.randint(60, 150)
        self.archivo_generador = []
        if self.generador == "RBArchivo":
            self.archivo_generador = pedidos_al_azar(
                rng, rango, ram_palabras, rng.randint(0, 20), fuera_de_rango=False)
            # File addresses may lie past the range: the generator reduces them.
            self.archivo_generador = [
                (t, d + rango * rng.randint(1, 3) if rng.random() < 0.2 and
                 d + 3 * rango <= LIMITE_32 else d) for t, d in self.archivo_generador]
            nombre = os.path.join(directorio, "generador%d.txt" % numero)
            self.bytes_generador = texto_archivo(rng, self.archivo_generador)
            with open(nombre, "wb") as f:
                f.write(self.bytes_generador)
            self.campos["EGArchivo"] = nombre
            if self.generar == 0:
                self.generar = rng.randint(1, 5)

    def orden(self, cli):
        argumentos = [cli, "--salida", "jsonl", "--separador", self.separador,
                      "--tam-palabra", str(self.tam_palabra), "--frecuencia", str(self.frecuencia),
                      "--semilla", str(self.semilla)]
        campos = dict(referencia.CAMPOS_INICIALES)
        campos.update(self.campos)
        for nombre, texto in campos.items():
            argumentos += ["--campo", "%s=%s" % (nombre, texto)]
        argumentos += ["--campo", "%s=1" % self.generador]
        if self.archivo_pedidos:
            argumentos += ["--pedidos", self.archivo_pedidos]
        if self.generar:
            argumentos += ["--generar", str(self.generar)]
        return argumentos

    def esperado(self):
        """The model's output, reading the same address files the command reads."""
        leer = lambda datos: [(p.tipo, p.direccion)
                              for p in referencia.leer_archivo_direcciones(datos)]
        tecleados = leer(self.bytes_pedidos) if self.archivo_pedidos else []
        del_generador = leer(self.bytes_generador) if self.generador == "RBArchivo" else None
        return referencia.ejecutar(
            self.campos, self.generador, self.tam_palabra, self.frecuencia, self.separador,
            pedidos=tecleados, generar=self.generar, pedidos_archivo=del_generador,
            semilla=self.semilla)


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
    lineas = ["Caso %d" % caso.numero,
              "Generador: %s; tam. palabra %d; frecuencia %d; semilla %d" % (
                  caso.generador, caso.tam_palabra, caso.frecuencia, caso.semilla)]
    lineas.append("Configuración (solo lo distinto del arranque):")
    for nombre, texto in caso.campos.items():
        if referencia.CAMPOS_INICIALES.get(nombre) != texto:
            lineas.append("  %s=%s" % (nombre, texto))
    if caso.tecleados:
        lineas.append("Pedidos tecleados (--pedidos): %s" % caso.tecleados)
    if caso.generador == "RBArchivo":
        lineas.append("Archivo del generador: %s" % caso.archivo_generador)
    if caso.generar:
        lineas.append("Pedidos generados: %d" % caso.generar)
    lineas.append("Orden:")
    lineas.append("  " + " ".join(shlex.quote(a) for a in caso.orden(cli)))
    return "\n".join(lineas)


def probar(caso, cli):
    """None when the command and the model agree, else the report of the difference."""
    proceso = subprocess.run(caso.orden(cli), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             timeout=120)
    if proceso.returncode != 0:
        return "estado de salida %d; error: %s" % (
            proceso.returncode, proceso.stderr.decode("utf-8", "replace").strip())
    try:
        obtenido = [json.loads(l) for l in proceso.stdout.decode("utf-8").splitlines()]
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        return "salida ilegible: %s" % e
    esperado = caso.esperado()
    sin_claves_ajenas(esperado, obtenido)
    return primera_diferencia(esperado, obtenido)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--cli", required=True, help="ruta de piramide-cli")
    p.add_argument("--casos", type=int, default=200)
    p.add_argument("--semilla", type=int, default=1)
    p.add_argument("--separadores", default=",",
                   help="separadores decimales a alternar, por ejemplo ',.' (predeterminado ',')")
    args = p.parse_args()

    directorio = tempfile.mkdtemp(prefix="piramide-diferencial-")
    conservar = False
    try:
        for numero in range(args.casos):
            rng = random.Random(args.semilla * 1000003 + numero)
            caso = Caso(numero, rng, directorio)
            caso.separador = args.separadores[numero % len(args.separadores)]
            diferencia = probar(caso, args.cli)
            if diferencia:
                conservar = True
                print("DIFERENCIA con el modelo de referencia (semilla %d)" % args.semilla)
                print(describir(caso, args.cli))
                print(diferencia)
                print("Los archivos del caso quedan en %s" % directorio)
                return 1
        print("%d casos sin diferencias (semilla %d)" % (args.casos, args.semilla))
        return 0
    finally:
        if not conservar:
            shutil.rmtree(directorio, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
