"""Random cases for the differential test: a configuration given to piramide-cli as --campo
options in a random order, with settings, address files and the requests to process.

The options are mostly a configuration the pages accept, given the way a user would type it:
block sizes set more than once and to different values (the last one typed wins), the RAM bus
chosen before or after them, percentages chosen on either side of their pair, the generator's
radio button clicked more than once. Some cases break one rule of the pages on purpose, or end
with a block size the caches were not made for. With
coherentes, every field is given once, consistently with the others, in the pages' order, so no
page rule changes anything: the cases every version of the command takes alike.
"""

import os

import paginas
import referencia

LIMITE_32 = 2**31 - 1
PORCENTAJES = ["%d %%" % p for p in range(0, 101, 5)]
ORGANIZACIONES = ("Mapeo directo", "Asociativa por conjuntos", "Asociativa total")
REEMPLAZOS = ("LRU", "Aleatoria", "Pseudoaleatoria")
ACIERTOS = ("Escritura directa", "Post escritura")
FALLOS = ("Ubicación en escritura", "No ubicación en escritura")
TIPOS_RAM = ("Simple", "Bus más ancho", "Agrupada en bancos")
BUSES_RAM = ("Un bloque", "Medio bloque", "Cuarto bloque")
BUSES_DISCO = {1: "1 palabra", 2: "2 palabras", 4: "4 palabras", 8: "8 palabras"}
# Texts no rule and no assembly looks at: lists that are disabled or not used by the choice.
# They are still texts of their lists (the command refuses any other), some written in other
# case or without accents, which the command takes as the items they name.
IGNORADOS_REEMPLAZO = ("", "LRU", "Aleatoria", "pseudoaleatoria", "lru")
IGNORADOS_ACIERTO = ("", "Escritura directa", "Post escritura", "post escritura",
                     "ESCRITURA DIRECTA")
IGNORADOS_FALLO = ("", "Ubicación en escritura", "No ubicación en escritura",
                   "ubicacion en escritura", "NO UBICACIÓN EN ESCRITURA")


def texto_numero(rng, n):
    """Digits of n, now and then with leading zeros (the fields take any run of digits)."""
    return ("0" * rng.randint(1, 2) if rng.random() < 0.05 else "") + str(n)


def divisores(n):
    return [d for d in range(1, n + 1) if n % d == 0]


# ---------------------------------------------------------------------------------------------
# The configuration wanted


def cache_al_azar(rng, campos, prefijo, tam_bloque, con_escritura):
    org = rng.choice(ORGANIZACIONES)
    campos["C%sTipo" % prefijo] = org
    lineas = rng.choice([1, 2, 3, 4, 5, 8, 16] if rng.random() < 0.9 else [32, 64, 256])
    if org == "Asociativa por conjuntos":
        vias = rng.choice([1, 2, 2, 3, 4, 4, 8, 16])
        tamanio = tam_bloque * vias * rng.choice([1, 1, 2, 3, 4, 8] if lineas < 32 else [lineas])
        campos["E%sVias" % prefijo] = texto_numero(rng, vias)
    else:
        tamanio = tam_bloque * lineas
        # Ignored outside set-associative caches, whatever it holds.
        campos["E%sVias" % prefijo] = rng.choice(["1", "0", "", "3", "00", "99999999999"])
    campos["E%sTamanio" % prefijo] = texto_numero(rng, tamanio)
    campos["E%sVelocidad" % prefijo] = texto_numero(
        rng, rng.choice([1, 1, 2, 2, 3, 4, 5, 7, 12] if rng.random() < 0.95 else [25, 100]))
    # A direct-mapped cache has no replacement policy: its list is disabled.
    campos["C%sPolReemplazo" % prefijo] = (
        rng.choice(IGNORADOS_REEMPLAZO) if org == "Mapeo directo" and rng.random() < 0.3
        else rng.choice(REEMPLAZOS))
    if con_escritura:
        campos["C%sPolEscAcierto" % prefijo] = rng.choice(ACIERTOS)
        campos["C%sPolEscFallo" % prefijo] = rng.choice(FALLOS)
    elif rng.random() < 0.3:
        # The code cache always writes through without allocating, whatever its lists say.
        campos["C%sPolEscAcierto" % prefijo] = rng.choice(IGNORADOS_ACIERTO)
        campos["C%sPolEscFallo" % prefijo] = rng.choice(IGNORADOS_FALLO)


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


def tam_palabra_al_azar(rng):
    if rng.random() < 0.8:
        return rng.choice([1, 2, 2, 2, 3, 4, 8])
    return rng.choice([5, 6, 7, 9, 10, 12, 16, 24, 32, 64, 100])


def frecuencia_al_azar(rng):
    if rng.random() < 0.8:
        return rng.choice([1, 10, 1000, 50000, 1000000, 1000000, 25000000])
    return rng.randint(1, 100000000)


def configuracion_al_azar(rng):
    """(campos, bloque, tam_palabra, frecuencia): the pages' texts wanted, which validation
    accepts, with the block size of the three caches apart."""
    campos = {}
    if rng.random() < 0.1:
        # Start-up sizes with the choices varied.
        tam_palabra, frecuencia = rng.choice([(2, 1000000), (4, 1000000), (2, 500000)])
        bloque = 8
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
        return campos, bloque, tam_palabra, frecuencia
    bloque = rng.choice([1, 2, 3, 4, 5, 6, 7, 8, 8, 16] if rng.random() < 0.95 else [32])
    pagina = bloque * rng.choice([1, 1, 2, 2, 3, 4, 8])
    cache_al_azar(rng, campos, "Cod", bloque, False)
    cache_al_azar(rng, campos, "Datos", bloque, True)
    cache_al_azar(rng, campos, "L2", bloque, True)
    campos["CRAMTipo"] = rng.choice(TIPOS_RAM)
    campos["CRAMBus"] = rng.choice(BUSES_RAM)
    campos["ERAMTamanio"] = texto_numero(rng, pagina * rng.randint(1, 6))
    campos["ERAMTamVirtual"] = texto_numero(rng, pagina)
    ciclos = [rng.choice([1, 1, 2, 3, 5, 9]) for _ in range(3)]
    if rng.random() < 0.15:
        # Zero cycles are allowed ("00" is not the missing "0"), as long as some remain.
        for i in rng.sample(range(3), rng.randint(1, 2)):
            ciclos[i] = 0
    for nombre, c in zip(("ERAMCD", "ERAMCL", "ERAMCE"), ciclos):
        campos[nombre] = "00" if c == 0 else texto_numero(rng, c)
    bus = rng.choice([b for b in BUSES_DISCO if pagina % b == 0])
    campos["CDiscoBus"] = BUSES_DISCO[bus]
    while True:
        tam_palabra = tam_palabra_al_azar(rng)
        frecuencia = frecuencia_al_azar(rng)
        campos["EDiscoTamSector"] = texto_numero(
            rng, tam_palabra * rng.choice(divisores(pagina)))
        campos["EDiscoSectores"] = texto_numero(rng, rng.choice([1, 2, 3, 8, 64]))
        campos["EDiscoPistas"] = texto_numero(rng, rng.choice([1, 2, 5, 64, 1024]))
        campos["EDiscoCaras"] = texto_numero(rng, rng.randint(1, 4))
        campos["EDiscoRPM"] = texto_numero(
            rng, rng.choice([1, 60, 100, 3600, 5400, 7200, 15000, 1000000, 10000000]))
        if disco_valido(campos, tam_palabra, frecuencia):
            return campos, bloque, tam_palabra, frecuencia


def generador_al_azar(rng, campos):
    """The generator mode and the fields of its page; the other modes' fields are free."""
    generador = rng.choice(referencia.GENERADORES)
    # Converted whatever the mode, so always one of the list's items.
    campos["CGRepeticion"] = rng.choice(PORCENTAJES)
    if generador == "RBSecuenciales" or rng.random() < 0.2:
        inicio = rng.choice([0, 0, 1, 7, 1000, rng.randint(0, 100000), LIMITE_32 - 70000])
        incremento = rng.choice([0, 1, 2, 5, 8, 13, 64, rng.randint(0, 5000), 65536])
        campos["EGInicio"] = texto_numero(rng, inicio)
        campos["EGIncremento"] = texto_numero(rng, incremento)
    elif rng.random() < 0.2:
        campos["EGInicio"], campos["EGIncremento"] = "", ""
    if generador != "RBArchivo" and rng.random() < 0.2:
        campos["EGArchivo"] = rng.choice(["", "no-existe.txt"])
    return generador


def estropear(rng, campos, tam_palabra, frecuencia, generador):
    """Breaks one rule of the pages (a missing value, a disk bus or word size that does not
    divide what it must); the new tam_palabra."""
    forma = rng.choice(["falta", "falta", "bus", "palabra"])
    if forma == "falta":
        opciones = ["ECodTamanio", "EDatosVelocidad", "EL2Tamanio", "ERAMTamanio",
                    "ERAMTamVirtual", "ERAMCD", "ERAMCL", "ERAMCE", "EDiscoTamSector",
                    "EDiscoSectores", "EDiscoPistas", "EDiscoCaras", "EDiscoRPM"]
        opciones += ["E%sVias" % p for p in ("Cod", "Datos", "L2")
                     if campos.get("C%sTipo" % p) == paginas.ASOCIATIVA_CONJUNTOS]
        del_generador = {"RBSecuenciales": ["EGInicio", "EGIncremento"],
                         "RBRepeticiones": ["CGRepeticion"],
                         "RBArchivo": ["EGArchivo"]}.get(generador, [])
        # The generator page is checked last: alone, so that its rules are reached.
        if del_generador and rng.random() < 0.4:
            opciones = del_generador
        for campo in rng.sample(opciones, rng.randint(1, min(2, len(opciones)))):
            vacio = campo.startswith("EG") or campo == "CGRepeticion" or rng.random() < 0.5
            campos[campo] = "" if vacio else "0"
        return tam_palabra
    pagina = int(campos.get("ERAMTamVirtual", referencia.CAMPOS_INICIALES["ERAMTamVirtual"]))
    if forma == "bus":
        otros = [b for b in BUSES_DISCO if pagina % b != 0]
        if otros:
            campos["CDiscoBus"] = BUSES_DISCO[rng.choice(otros)]
        return tam_palabra
    # A word size the sector is not a multiple of, when the disk stays within bounds.
    c = dict(referencia.CAMPOS_INICIALES)
    c.update(campos)
    for _ in range(10):
        otra = rng.choice([3, 5, 7, 64, 1024])
        if int(c["EDiscoTamSector"]) % otra != 0 and disco_valido(c, otra, frecuencia):
            return otra
    return tam_palabra


# ---------------------------------------------------------------------------------------------
# The options, in the order they are given


def intercalar(rng, *listas):
    """The lists merged at random, each keeping its own order."""
    restantes = [list(l) for l in listas if l]
    r = []
    while restantes:
        lista = rng.choices(restantes, weights=[len(l) for l in restantes])[0]
        r.append(lista.pop(0))
        if not lista:
            restantes.remove(lista)
    return r


def opciones_de_bloque(rng, texto):
    """Block sizes typed into any of the three boxes, the last one the size wanted."""
    cantidad = rng.choice([1, 1, 2, 3, 4])
    antes = [(rng.choice(paginas.BLOQUES),
              rng.choice(["1", "2", "3", "4", "8", "16", "0", "", "003", "2147483647"]))
             for _ in range(cantidad - 1)]
    return antes + [(rng.choice(paginas.BLOQUES), texto)]


def opciones_de_porcentaje(rng, uno, otro, valor):
    """A share and its partner chosen in any order, the last choice giving valor to uno."""
    antes = [(rng.choice((uno, otro)), rng.choice(PORCENTAJES))
             for _ in range(rng.choice([0, 0, 1, 2]))]
    if rng.random() < 0.5:
        return antes + [(uno, valor)]
    return antes + [(otro, "%d %%" % (100 - paginas.porcentaje(valor)))]


def opciones_al_azar(rng, campos, bloque, generador, coherentes):
    """The --campo options that give campos, block size and generator mode."""
    deseados = dict(referencia.CAMPOS_INICIALES)
    deseados.update(campos)
    texto_bloque = texto_numero(rng, bloque)
    if rng.random() < 0.04:
        # A block size the caches and pages were not made for, or none.
        texto_bloque = rng.choice(["", "0", "3", "4", "6", "12", "64"])
    if coherentes:
        deseados.update({b: texto_bloque for b in paginas.BLOQUES})
        if texto_bloque.isdigit() and int(texto_bloque) <= 3:
            deseados["CRAMBus"] = rng.choice(BUSES_RAM[:2])
        deseados["CPCD"] = "%d %%" % (100 - paginas.porcentaje(deseados["CPCC"]))
        deseados["CPE"] = "%d %%" % (100 - paginas.porcentaje(deseados["CPL"]))
        return list(deseados.items()) + [(generador, "1")]
    con_reglas = set(paginas.BLOQUES) | set(paginas.PAREJAS) | {"CRAMBus"}
    sueltos = [(n, t) for n, t in deseados.items() if n not in con_reglas and
               (t != referencia.CAMPOS_INICIALES[n] or rng.random() < 0.3)]
    rng.shuffle(sueltos)
    bus = [("CRAMBus", deseados["CRAMBus"])] if rng.random() < 0.8 else []
    botones = [(rng.choice(referencia.GENERADORES), "1") for _ in range(rng.choice([0, 0, 1]))]
    return intercalar(
        rng, sueltos, opciones_de_bloque(rng, texto_bloque), bus,
        opciones_de_porcentaje(rng, "CPCC", "CPCD", deseados["CPCC"]),
        opciones_de_porcentaje(rng, "CPL", "CPE", deseados["CPL"]),
        botones + [(generador, "1")])


# ---------------------------------------------------------------------------------------------
# Requests and address files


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


def rango_de(campos, tam_palabra):
    """Words on the disk; 1 when the disk page misses a value (the run is refused anyway)."""
    capacidad = 1
    for nombre in ("EDiscoTamSector", "EDiscoSectores", "EDiscoPistas", "EDiscoCaras"):
        if paginas.falta(campos[nombre]):
            return 1
        capacidad *= int(campos[nombre])
    return max(1, capacidad // tam_palabra)


def escribir(ruta, datos):
    with open(ruta, "wb") as f:
        f.write(datos)


class Caso:
    """One run of the command: its options and files, and what the model says it must print."""

    def __init__(self, numero, rng, directorio, coherentes=False):
        self.numero = numero
        campos, bloque, self.tam_palabra, self.frecuencia = configuracion_al_azar(rng)
        generador = generador_al_azar(rng, campos)
        archivo_generador = os.path.join(directorio, "generador%d.txt" % numero)
        if generador == "RBArchivo":
            campos["EGArchivo"] = archivo_generador
        if rng.random() < 0.05:
            self.tam_palabra = estropear(rng, campos, self.tam_palabra, self.frecuencia,
                                         generador)
        self.opciones = opciones_al_azar(rng, campos, bloque, generador, coherentes)
        self.separador = ","
        self.semilla = rng.getrandbits(32)

        # The pages as the options leave them: what the requests and files are made for.
        finales, modo = paginas.aplicar_opciones(referencia.CAMPOS_INICIALES, self.opciones)
        rango = rango_de(finales, self.tam_palabra)
        ram = finales["ERAMTamanio"]
        ram_palabras = int(ram) if ram.isdigit() else 1
        forma = rng.choice(["tecleados", "generados", "ambos"])
        self.tecleados = []
        self.archivo_pedidos = None
        if forma != "generados":
            cantidad = rng.randint(1, 30) if rng.random() < 0.85 else rng.randint(60, 150)
            self.tecleados = pedidos_al_azar(rng, rango, ram_palabras, cantidad)
            self.archivo_pedidos = os.path.join(directorio, "pedidos%d.txt" % numero)
            self.bytes_pedidos = texto_archivo(rng, self.tecleados)
            escribir(self.archivo_pedidos, self.bytes_pedidos)
        self.generar = 0
        if forma != "tecleados":
            self.generar = rng.randint(1, 30) if rng.random() < 0.85 else rng.randint(60, 150)
        self.archivo_generador = []
        if modo == "RBArchivo" and finales["EGArchivo"] == archivo_generador:
            self.archivo_generador = pedidos_al_azar(
                rng, rango, ram_palabras, rng.randint(0, 20), fuera_de_rango=False)
            # File addresses may lie past the range: the generator reduces them.
            self.archivo_generador = [
                (t, d + rango * rng.randint(1, 3) if rng.random() < 0.2 and
                 d + 3 * rango <= LIMITE_32 else d) for t, d in self.archivo_generador]
            self.bytes_generador = texto_archivo(rng, self.archivo_generador)
            escribir(archivo_generador, self.bytes_generador)
            if self.generar == 0:
                self.generar = rng.randint(1, 5)
        # Drawn last, so the cases above stay what they were before the option existed.
        self.clasificar = rng.random() < 0.5

    def orden(self, cli):
        argumentos = [cli, "--salida", "jsonl", "--separador", self.separador,
                      "--tam-palabra", str(self.tam_palabra), "--frecuencia", str(self.frecuencia),
                      "--semilla", str(self.semilla)]
        for nombre, texto in self.opciones:
            argumentos += ["--campo", "%s=%s" % (nombre, texto)]
        if self.archivo_pedidos:
            argumentos += ["--pedidos", self.archivo_pedidos]
        if self.generar:
            argumentos += ["--generar", str(self.generar)]
        if self.clasificar:
            argumentos.append("--clasificar-fallos")
        return argumentos

    def esperado(self):
        """(messages, None) when the pages refuse the options, else (None, the model's output
        lines), reading the same address files the command reads."""
        campos, modo = paginas.aplicar_opciones(referencia.CAMPOS_INICIALES, self.opciones)
        mensajes = paginas.verificar_valores(campos, modo, self.tam_palabra)
        if mensajes:
            return mensajes, None
        leer = lambda datos: [(p.tipo, p.direccion)
                              for p in referencia.leer_archivo_direcciones(datos)]
        tecleados = leer(self.bytes_pedidos) if self.archivo_pedidos else []
        del_generador = leer(self.bytes_generador) if modo == "RBArchivo" else None
        return None, referencia.ejecutar(
            campos, modo, self.tam_palabra, self.frecuencia, self.separador,
            pedidos=tecleados, generar=self.generar, pedidos_archivo=del_generador,
            semilla=self.semilla, clasificar=self.clasificar)
