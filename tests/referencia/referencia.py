"""Independent model of the Pirámide hierarchy, written plainly: lists, linear scans, 32-bit
wrapping where the levels use 32-bit integers. It answers, request by request, what
piramide-cli --salida jsonl must print, so the engine can be checked against it event by event.

Nothing here is tuned for speed; every step follows the levels' rules one by one.
"""

import datetime

# ---------------------------------------------------------------------------------------------
# 32-bit integer arithmetic


def i32(x):
    """x wrapped to a 32-bit signed integer."""
    x &= 0xFFFFFFFF
    return x - 0x100000000 if x & 0x80000000 else x


def div(a, b):
    """Integer division truncating toward zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def mod(a, b):
    """Remainder with the sign of the dividend."""
    return a - b * div(a, b)


# ---------------------------------------------------------------------------------------------
# Number texts


def texto_entero(n):
    return str(n)


def texto_real(x, separador):
    """General format: 15 significant digits, trailing zeros removed, fixed notation from
    0.00001 up to 15 integer digits, exponent notation outside."""
    if x == 0:
        return "0"
    signo = "-" if x < 0 else ""
    mantisa, exponente = ("%.14e" % abs(x)).split("e")
    exponente = int(exponente)
    cifras = mantisa.replace(".", "").rstrip("0")
    if exponente < -5 or exponente >= 15:
        texto = cifras[0]
        if len(cifras) > 1:
            texto += separador + cifras[1:]
        return signo + texto + "E" + str(exponente)
    if exponente >= 0:
        entera = cifras[: exponente + 1].ljust(exponente + 1, "0")
        fraccion = cifras[exponente + 1 :]
    else:
        entera = "0"
        fraccion = "0" * (-exponente - 1) + cifras
    return signo + entera + (separador + fraccion if fraccion else "")


def parte_entera(texto):
    """The integer written before the first comma or point (when it is not the last char)."""
    for i, c in enumerate(texto):
        if c in ",.":
            if i != len(texto) - 1:
                texto = texto[:i]
            break
    return int(texto)


def real_a_ciclos(x):
    """Real cycles to whole cycles: 15 significant digits, then truncation. A text with an
    exponent is truncated by its value, so anything below 0.00001 is 0 cycles."""
    texto = texto_real(x, ",")
    if "E" in texto:
        return int(float(texto.replace(",", ".")))
    return parte_entera(texto)


def truncar(texto):
    # The exponent of a tiny or huge speed is kept; only the digits after the comma are cut.
    e = texto.find("E")
    mantisa, exponente = (texto, "") if e < 0 else (texto[:e], texto[e:])
    coma = mantisa.find(",")
    p = len(mantisa) + 1 if coma < 0 else coma + 1
    if len(mantisa) > p + 4:
        mantisa = mantisa[: p + 4]
    return mantisa + exponente


def mostrar_pals(primero, cantidad):
    texto = texto_entero(primero)
    for n in range(primero + 1, primero + cantidad - 1):
        texto += "," + texto_entero(n)
    if cantidad > 1:
        texto += " y " + texto_entero(primero + cantidad - 1)
    return texto


# ---------------------------------------------------------------------------------------------
# The shared pseudo-random source


class FuenteAzar:
    def __init__(self):
        self.semilla = 0

    def _paso(self):
        self.semilla = (self.semilla * 134775813 + 1) & 0xFFFFFFFF

    def azar(self, n):
        self._paso()
        return i32((self.semilla * (n & 0xFFFFFFFF)) >> 32)

    def azar_real(self):
        self._paso()
        return self.semilla * 2.0**-32

    def sembrar_con_reloj(self):
        t = datetime.datetime.now(datetime.timezone.utc)
        self.semilla = ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.microsecond // 1000


# ---------------------------------------------------------------------------------------------
# Blocks and reports


class Bloque:
    def __init__(self, direccion, etiqueta, linea, conjunto):
        self.direccion = direccion
        self.etiqueta = etiqueta
        self.linea = linea
        self.conjunto = conjunto
        self.modificado = 0
        self.edad = 0


class Informe:
    def __init__(self):
        self.acierto = 0
        self.reemplazo = 0
        self.dirEscritura = -1
        self.ubicar = 0
        self.ciclosBusqueda = 0
        self.ciclosLectura = 0
        self.ciclosFallo = 0
        self.ciclosActualizacion = 0
        self.ciclosEscritura = 0


# ---------------------------------------------------------------------------------------------
# Replacement policies


class LRU_AC:
    def __init__(self, cant_lineas):
        self.cantLineas = cant_lineas

    def actualizar(self, bloques, etiqueta, conjunto):
        for b in bloques:
            if b.conjunto == conjunto:
                b.edad = 0 if b.etiqueta == etiqueta else i32(b.edad + 1)

    def elegir_victima(self, bloques, conjunto):
        mejor, resultado = 0, 0
        for b in bloques:
            if b.conjunto == conjunto and b.edad > mejor:
                mejor, resultado = b.edad, b.linea
        return resultado


class LRU_AT:
    def __init__(self, cant_lineas):
        self.cantLineas = cant_lineas

    def actualizar(self, bloques, etiqueta, conjunto):
        for b in bloques:
            b.edad = 0 if b.etiqueta == etiqueta else i32(b.edad + 1)

    def elegir_victima(self, bloques, conjunto):
        mejor, resultado = 0, 0
        for b in bloques:
            if b.edad > mejor:
                mejor, resultado = b.edad, b.linea
        return resultado


class AlAzar:
    """Both random choices ("Aleatoria", "Pseudoaleatoria") and both variants draw the same way;
    they differ only in how their construction seeds the source."""

    def __init__(self, cant_lineas, azar):
        self.cantLineas = cant_lineas
        self.azar = azar

    def actualizar(self, bloques, etiqueta, conjunto):
        pass

    def elegir_victima(self, bloques, conjunto):
        return self.azar.azar(self.cantLineas)


def crear_reemplazo(texto, asociativo_conjuntos, candidatos, azar):
    if texto == "LRU":
        return LRU_AC(candidatos) if asociativo_conjuntos else LRU_AT(candidatos)
    politica = AlAzar(candidatos, azar)
    if texto == "Aleatoria":
        azar.sembrar_con_reloj()
    elif texto == "Pseudoaleatoria":
        azar.semilla = 34
    else:
        raise ValueError("política de reemplazo desconocida: %r" % texto)
    return politica


# ---------------------------------------------------------------------------------------------
# Write policies


class EscrituraDirecta:
    def desalojar(self, victima):
        return -1

    def modificar(self, bloque):
        pass

    def reemplazar(self, victima, bloque):
        return bloque.direccion

    def propagar(self, bloque):
        return bloque.direccion


class Postescritura:
    def desalojar(self, victima):
        return victima.direccion if victima.modificado == 1 else -1

    def modificar(self, bloque):
        bloque.modificado = 1

    def reemplazar(self, victima, bloque):
        return self.desalojar(victima)

    def propagar(self, bloque):
        return -1


class UbicacionEscritura:
    def ubicar(self):
        return 1


class NoUbicacionEscritura:
    def ubicar(self):
        return 0


# ---------------------------------------------------------------------------------------------
# Cache organisations


class Organizacion:
    """Common reading and writing; subclasses map, search and place."""

    asociativa = True

    def __init__(self):
        self.reemplazo = None
        self.escritAcierto = None
        self.escritFallo = None
        self.velocidad = 0
        self.etiqueta = 0

    def _conjunto_actual(self):
        return 0

    def leer(self, bloques, direccion):
        inf = Informe()
        inf.ciclosBusqueda = 1
        if self.buscar(bloques, direccion):
            inf.acierto = 1
            inf.reemplazo = 0
            inf.dirEscritura = -1
            inf.ciclosLectura = i32(self.velocidad - inf.ciclosBusqueda)
        else:
            inf.acierto = 0
            inf.ciclosFallo = 1
            v = self.ubicar_bloque(bloques, direccion)
            inf.ciclosActualizacion = i32(self.velocidad * self.tamBloque)
            inf.ciclosLectura = self.velocidad
            if v is not None:
                inf.reemplazo = 1
                inf.dirEscritura = self.escritAcierto.desalojar(v)
        if self.asociativa:
            self.reemplazo.actualizar(bloques, self.etiqueta, self._conjunto_actual())
        return inf

    def escribir(self, bloques, direccion):
        inf = Informe()
        inf.ciclosBusqueda = 1
        if self.buscar(bloques, direccion):
            inf.acierto = 1
            inf.reemplazo = 0
            inf.ciclosEscritura = i32(2 * self.velocidad * self.tamBloque + 1)
            r = self.obtener_bloque(bloques)
            self.escritAcierto.modificar(r)
            inf.dirEscritura = self.escritAcierto.propagar(r)
        else:
            inf.acierto = 0
            inf.ubicar = self.escritFallo.ubicar()
            if inf.ubicar == 1:
                inf.ciclosFallo = 1
                v = self.ubicar_bloque(bloques, direccion)
                inf.ciclosActualizacion = i32(self.velocidad * self.tamBloque)
                inf.ciclosEscritura = i32(2 * self.velocidad * self.tamBloque + 1)
                r = self.obtener_bloque(bloques)
                self.escritAcierto.modificar(r)
                if v is not None:
                    inf.reemplazo = 1
                    inf.dirEscritura = self.escritAcierto.reemplazar(v, r)
                else:
                    inf.dirEscritura = self.escritAcierto.propagar(r)
            else:
                inf.dirEscritura = direccion
        if self.asociativa:
            self.reemplazo.actualizar(bloques, self.etiqueta, self._conjunto_actual())
        return inf


def _ultimo(bloques, condicion):
    """Position of the last block in list order that satisfies condicion, or None."""
    encontrado = None
    for i, b in enumerate(bloques):
        if condicion(b):
            encontrado = i
    return encontrado


class MapeoDirecto(Organizacion):
    asociativa = False

    def __init__(self, tam_bloque, cant_lineas):
        super().__init__()
        self.tamBloque = tam_bloque
        self.cantLineas = cant_lineas
        self.linea = 0

    def mapear(self, direccion):
        b = div(direccion, self.tamBloque)
        self.etiqueta = b
        self.linea = mod(b, self.cantLineas)

    def buscar(self, bloques, direccion):
        self.mapear(direccion)
        return any(b.linea == self.linea and b.etiqueta == self.etiqueta for b in bloques)

    def obtener_bloque(self, bloques):
        return bloques[_ultimo(bloques, lambda b: b.linea == self.linea)]

    def ubicar_bloque(self, bloques, direccion):
        self.mapear(direccion)
        i = _ultimo(bloques, lambda b: b.linea == self.linea)
        victima = bloques.pop(i) if i is not None else None
        bloques.append(Bloque(direccion, self.etiqueta, self.linea, 0))
        return victima


class AsociativoConjuntos(Organizacion):
    def __init__(self, cant_conjuntos, vias, tam_bloque):
        super().__init__()
        self.tamBloque = tam_bloque
        self.cantLineas = 0
        self.vias = vias
        self.conjunto = 0
        self.cantConjuntos = cant_conjuntos

    def _conjunto_actual(self):
        return self.conjunto

    def mapear(self, direccion):
        b = div(direccion, self.tamBloque)
        self.etiqueta = div(b, self.cantConjuntos)
        self.conjunto = mod(b, self.cantConjuntos)

    def buscar(self, bloques, direccion):
        self.mapear(direccion)
        return any(b.conjunto == self.conjunto and b.etiqueta == self.etiqueta for b in bloques)

    def obtener_bloque(self, bloques):
        i = _ultimo(bloques, lambda b: b.etiqueta == self.etiqueta and b.conjunto == self.conjunto)
        return bloques[i]

    def bloques_en_conjunto(self, bloques, conjunto):
        return sum(1 for b in bloques if b.conjunto == conjunto)

    def ubicar_bloque(self, bloques, direccion):
        self.mapear(direccion)
        n = self.bloques_en_conjunto(bloques, self.conjunto)
        victima = None
        if n < self.vias:
            via = n
        else:
            via = self.reemplazo.elegir_victima(bloques, self.conjunto)
            i = _ultimo(bloques, lambda b: b.conjunto == self.conjunto and b.linea == via)
            victima = bloques.pop(i)
        bloques.append(Bloque(direccion, self.etiqueta, via, self.conjunto))
        return victima


class AsociativoTotal(Organizacion):
    def __init__(self, tam_bloque, cant_lineas):
        super().__init__()
        self.tamBloque = tam_bloque
        self.cantLineas = cant_lineas

    def mapear(self, direccion):
        self.etiqueta = div(direccion, self.tamBloque)

    def buscar(self, bloques, direccion):
        self.mapear(direccion)
        return any(b.etiqueta == self.etiqueta for b in bloques)

    def obtener_bloque(self, bloques):
        return bloques[_ultimo(bloques, lambda b: b.etiqueta == self.etiqueta)]

    def linea_libre(self, bloques):
        return len(bloques)

    def ubicar_bloque(self, bloques, direccion):
        self.mapear(direccion)
        victima = None
        if len(bloques) < self.cantLineas:
            ranura = self.linea_libre(bloques)
        else:
            ranura = self.reemplazo.elegir_victima(bloques, 0)
            i = _ultimo(bloques, lambda b: b.linea == ranura)
            victima = bloques.pop(i)
        bloques.append(Bloque(direccion, self.etiqueta, ranura, 0))
        return victima


# ---------------------------------------------------------------------------------------------
# Kinds of misses


class ClasificacionFallos:
    """The kind of each miss of one cache, from the accesses it received: a set of every block
    asked for, and a list as a fully associative LRU cache of as many blocks (most recent last)
    that follows the cache's write-miss policy. Both are taken as they were before the access."""

    def __init__(self, tam_bloque, cant_bloques, ubica_en_escritura):
        self.tamBloque = tam_bloque
        self.cantBloques = cant_bloques
        self.ubica = ubica_en_escritura
        self.pedidos = set()
        self.lru = []

    def clasificar(self, direccion, escritura, acierto):
        """The statistics key of the miss, or None for a hit."""
        b = div(direccion, self.tamBloque)
        pedido_antes = b in self.pedidos
        en_asociativa = b in self.lru
        self.pedidos.add(b)
        if en_asociativa:
            self.lru.remove(b)
            self.lru.append(b)
        elif not escritura or self.ubica:
            if len(self.lru) == self.cantBloques:
                self.lru.pop(0)
            self.lru.append(b)
        if acierto:
            return None
        if not pedido_antes:
            return "fallosObligatorios"
        return "fallosConflicto" if en_asociativa else "fallosCapacidad"


class CausasFallo:
    """Who evicted each block of one cache: the resident blocks after every access, compared with
    those before it, give the block that left and the one that came in."""

    CLAVES = {"fallosObligatorios": "obligatorio", "fallosCapacidad": "capacidad",
              "fallosConflicto": "conflicto"}

    def __init__(self, cache):
        self.cache = cache
        self.residentes = set()
        self.desalojados = {}  # block -> (request, block placed in its stead)

    def causa(self, nivel, direccion, tipo, pedido):
        """The cause object of a miss of kind tipo (a statistics key), as the jsonl gives it."""
        b = div(direccion, self.cache.tamBloque)
        ahora = {div(x.direccion, self.cache.tamBloque) for x in self.cache.bloques}
        causa = {"nivel": nivel, "bloque": b, "causa": self.CLAVES[tipo]}
        if tipo != "fallosObligatorios" and b in self.desalojados:
            causa["desalojadoPor"], causa["bloqueQueEntro"] = self.desalojados[b]
        for salio in self.residentes - ahora:
            self.desalojados[salio] = (pedido, b)
        if b in ahora:
            self.desalojados.pop(b, None)
        self.residentes = ahora
        return causa


def clasificacion_de(cache):
    org = cache.organizacion
    bloques = (org.cantConjuntos * org.vias if isinstance(org, AsociativoConjuntos)
               else org.cantLineas)
    return ClasificacionFallos(cache.tamBloque, bloques, org.escritFallo.ubicar() == 1)


# ---------------------------------------------------------------------------------------------
# Levels


class Cache:
    def __init__(self):
        self.vias = 0
        self.tamanio = 0
        self.tamBloque = 0
        self.velocidad = 0
        self.bloques = []
        self.organizacion = None

    def leer(self, direccion):
        return self.organizacion.leer(self.bloques, direccion)

    def escribir(self, direccion):
        return self.organizacion.escribir(self.bloques, direccion)

    def penalizacion_fallo(self):
        return i32(self.velocidad * self.tamBloque + 1)


class RAM:
    def __init__(self):
        self.tamanio = 0
        self.tamBloqueVirtual = 0
        self.tamBloqueCache = 0
        self.tipoRAM = 0
        self.anchoBus = 0
        self.ciclosDireccion = 0
        self.ciclosLecturaDatos = 0
        self.ciclosEnvio = 0
        self.paginas = []

    def _s(self):
        return i32(self.ciclosDireccion + self.ciclosLecturaDatos + self.ciclosEnvio)

    def ciclos_lectura(self):
        s, k = self._s(), self.tamBloqueCache
        if self.tipoRAM == 1:
            return i32(s * k)
        if self.tipoRAM == 2:
            if self.anchoBus == 1:
                return s
            if self.anchoBus == 2:
                return i32(2 * s)
            return i32(4 * s)
        return i32(self.ciclosDireccion + self.ciclosLecturaDatos + self.ciclosEnvio * k)

    def numero_pagina(self, direccion):
        return div(direccion, self.tamBloqueVirtual)

    def buscar_pagina(self, pagina):
        return any(p.etiqueta == pagina for p in self.paginas)

    def elegir_pagina_victima(self):
        mejor, indice = 0, 0
        for i, p in enumerate(self.paginas):
            if p.edad > mejor:
                mejor, indice = p.edad, i
        return self.paginas.pop(indice)

    def ubicar_pagina(self, direccion):
        nueva = Bloque(direccion, self.numero_pagina(direccion), 0, 0)
        victima = None
        if len(self.paginas) == div(self.tamanio, self.tamBloqueVirtual):
            victima = self.elegir_pagina_victima()
        self.paginas.append(nueva)
        return victima

    def actualizar_edades(self, pagina):
        for p in self.paginas:
            p.edad = 0 if p.etiqueta == pagina else i32(p.edad + 1)

    def marcar_modificada(self, pagina):
        for p in self.paginas:
            if p.etiqueta == pagina:
                p.modificado = 1

    def _fallo(self, inf, direccion):
        v = self.ubicar_pagina(direccion)
        inf.acierto = 0
        inf.ciclosFallo = 1
        if v is not None:
            inf.reemplazo = 1
            if v.modificado == 1:
                inf.dirEscritura = v.direccion

    def leer(self, direccion):
        inf = Informe()
        inf.ciclosBusqueda = 4
        p = self.numero_pagina(direccion)
        if self.buscar_pagina(p):
            inf.acierto = 1
        else:
            self._fallo(inf, direccion)
        inf.ciclosLectura = self.ciclos_lectura()
        self.actualizar_edades(p)
        return inf

    def escribir(self, direccion):
        inf = Informe()
        inf.ciclosBusqueda = 4
        p = self.numero_pagina(direccion)
        if self.buscar_pagina(p):
            inf.acierto = 1
        else:
            self._fallo(inf, direccion)
        inf.ciclosEscritura = i32(2 * self._s() * self.tamBloqueCache + 1)
        self.actualizar_edades(p)
        self.marcar_modificada(p)
        return inf

    def penalizacion_fallo(self):
        return i32(self.ciclos_lectura() + 4)


class Disco:
    def __init__(self):
        self.tamSector = 0
        self.sectoresPorPista = 0
        self.pistas = 0
        self.caras = 0
        self.rpm = 0
        self.anchoBus = 0
        self.velocidad = 0.0
        self.tamBloqueVirtual = 0
        self.frecuencia = 0

    def _latencia(self):
        return self.frecuencia * 0.5 / (self.rpm / 60)

    def _transferencia(self):
        return self.tamBloqueVirtual / self.velocidad

    def leer(self):
        inf = Informe()
        inf.acierto = 1
        inf.ciclosBusqueda = real_a_ciclos(self._latencia())
        inf.ciclosLectura = real_a_ciclos(self._transferencia())
        return inf

    def escribir(self):
        inf = self.leer()
        inf.ciclosEscritura = i32(2 * inf.ciclosLectura)
        return inf

    def penalizacion_fallo(self):
        return real_a_ciclos(self._latencia()) + real_a_ciclos(self._transferencia())


# ---------------------------------------------------------------------------------------------
# Requests and generators


class Pedido:
    def __init__(self, tipo, direccion):
        self.tipo = tipo
        self.direccion = direccion


def sortear_tipo(azar, proporcion_codigo, proporcion_lectura):
    if azar.azar_real() > proporcion_codigo:
        return 3 if azar.azar_real() > proporcion_lectura else 2
    return 1


class PedidosAlAzar:
    def __init__(self, azar, rango, pc, pl):
        self.azar, self.rango, self.pc, self.pl = azar, rango, pc, pl
        azar.sembrar_con_reloj()

    def obtener_pedido(self):
        tipo = sortear_tipo(self.azar, self.pc, self.pl)
        return Pedido(tipo, self.azar.azar(self.rango - 1))


class PedidosSecuenciales:
    def __init__(self, azar, rango, pc, pl, inicio, incremento):
        self.azar, self.rango, self.pc, self.pl = azar, rango, pc, pl
        self.actual, self.incremento = inicio, incremento
        azar.sembrar_con_reloj()

    def obtener_pedido(self):
        tipo = sortear_tipo(self.azar, self.pc, self.pl)
        self.actual = mod(i32(self.actual + self.incremento), self.rango)
        return Pedido(tipo, self.actual)


class PedidosConRepeticion:
    def __init__(self, azar, rango, pc, pl, pr):
        self.azar, self.rango, self.pc, self.pl, self.pr = azar, rango, pc, pl, pr
        # A disk of 34 words or fewer has no word 34: the first request is reduced into it.
        self.ultimo = Pedido(1, 34 % rango if rango > 0 else 0)
        azar.sembrar_con_reloj()

    def obtener_pedido(self):
        if self.azar.azar_real() > self.pr:
            tipo = sortear_tipo(self.azar, self.pc, self.pl)
            self.ultimo = Pedido(tipo, self.azar.azar(self.rango))
        return self.ultimo


class PedidosDeArchivo:
    def __init__(self, azar, rango, pedidos):
        self.rango, self.pedidos, self.indice = rango, pedidos, 0
        azar.sembrar_con_reloj()

    def obtener_pedido(self):
        if self.indice < len(self.pedidos):
            p = self.pedidos[self.indice]
            p.direccion = mod(p.direccion, self.rango)
            self.indice += 1
            return p
        return None


def leer_archivo_direcciones(datos):
    """Requests of an address file's bytes: CR, LF or CRLF end a line, empty lines are
    skipped, Ctrl+Z ends the file. Raises ValueError on a bad line."""
    fin = datos.find(b"\x1a")
    if fin >= 0:
        datos = datos[:fin]
    pedidos = []
    for linea in datos.replace(b"\r\n", b"\n").replace(b"\r", b"\n").split(b"\n"):
        if not linea:
            continue
        if not linea[:1].isdigit() or (len(linea) > 2 and not linea[2:].isdigit()):
            raise ValueError("línea inválida: %r" % linea)
        direccion = int(linea[2:]) if len(linea) > 2 else 0
        if direccion > 0x7FFFFFFF:
            raise ValueError("dirección fuera de 32 bits: %r" % linea)
        pedidos.append(Pedido(int(linea[:1]), direccion))
    return pedidos


# ---------------------------------------------------------------------------------------------
# The simulator: assembly, the eight simulation operations, request processing, results

CACHE_CODIGO = "Cache Codigo"
CACHE_DATOS = "Cache Datos"
CACHE_L2 = "Cache L2"
NIVELES = (CACHE_CODIGO, CACHE_DATOS, CACHE_L2, "RAM", "Disco")
CACHES = NIVELES[:3]
CUENTAS = ("accesos", "aciertos", "fallos", "lecturas", "escrituras", "reemplazos",
           "escriturasAlInferior", "escriturasDirectas")
TIPOS_FALLO = ("fallosObligatorios", "fallosCapacidad", "fallosConflicto")

CAMPOS_INICIALES = {
    "CCodTipo": "Mapeo directo",
    "ECodVias": "1",
    "ECodTamanio": "256",
    "ECodTamBloque": "8",
    "ECodVelocidad": "2",
    "CCodPolReemplazo": "LRU",
    "CCodPolEscAcierto": "",
    "CCodPolEscFallo": "",
    "CDatosTipo": "Mapeo directo",
    "EDatosVias": "1",
    "EDatosTamanio": "256",
    "EDatosTamBloque": "8",
    "EDatosVelocidad": "2",
    "CDatosPolReemplazo": "LRU",
    "CDatosPolEscAcierto": "Escritura directa",
    "CDatosPolEscFallo": "No ubicación en escritura",
    "CL2Tipo": "Mapeo directo",
    "EL2Vias": "1",
    "EL2Tamanio": "512",
    "EL2TamBloque": "8",
    "EL2Velocidad": "4",
    "CL2PolReemplazo": "LRU",
    "CL2PolEscAcierto": "Escritura directa",
    "CL2PolEscFallo": "No ubicación en escritura",
    "CRAMTipo": "Simple",
    "CRAMBus": "Un bloque",
    "ERAMTamanio": "16777216",
    "ERAMTamVirtual": "2048",
    "ERAMCD": "1",
    "ERAMCL": "3",
    "ERAMCE": "1",
    "EDiscoTamSector": "512",
    "EDiscoSectores": "64",
    "EDiscoPistas": "1024",
    "EDiscoCaras": "2",
    "EDiscoRPM": "5400",
    "CDiscoBus": "1 palabra",
    "CPCC": "10 %",
    "CPCD": "90 %",
    "CPL": "90 %",
    "CPE": "10 %",
    "CGRepeticion": "50 %",
    "EGArchivo": "",
    "EGInicio": "0",
    "EGIncremento": "5",
}

GENERADORES = ("RBAzar", "RBArchivo", "RBSecuenciales", "RBRepeticiones")


def porcentaje(texto):
    return int(texto[: texto.index(" %")])


class Evento(tuple):
    """(solicitante, nivel, operacion, descripcion, accion, ciclos)."""


class Simulador:
    def __init__(self, campos, tam_palabra=2, frecuencia=1000000, separador=",",
                 generador="RBAzar", pedidos_archivo=None, semilla=None, clasificar=False):
        self.campos = dict(CAMPOS_INICIALES)
        self.campos.update(campos)
        self.tamPalabra = tam_palabra
        self.frecuencia = frecuencia
        self.separador = separador
        self.modo_generador = generador
        self.pedidosArchivo = pedidos_archivo if pedidos_archivo is not None else []
        self.azar = FuenteAzar()
        self.clasificar = clasificar
        self.instanciar_objetos()
        if semilla is not None:
            self.azar.semilla = semilla & 0xFFFFFFFF

    # -- assembly ---------------------------------------------------------------------------

    def _cache(self, prefijo, politicas_fijas):
        c = self.campos
        cache = Cache()
        cache.bloques = []
        cache.tamanio = int(c["E%sTamanio" % prefijo])
        cache.tamBloque = int(c["E%sTamBloque" % prefijo])
        cache.velocidad = int(c["E%sVelocidad" % prefijo])
        cant_lineas = div(cache.tamanio, cache.tamBloque)
        tipo = c["C%sTipo" % prefijo]
        if tipo == "Mapeo directo":
            org = MapeoDirecto(cache.tamBloque, cant_lineas)
        elif tipo == "Asociativa por conjuntos":
            cache.vias = int(c["E%sVias" % prefijo])
            org = AsociativoConjuntos(div(cant_lineas, cache.vias), cache.vias, cache.tamBloque)
            org.reemplazo = crear_reemplazo(c["C%sPolReemplazo" % prefijo], True, cache.vias,
                                            self.azar)
        elif tipo == "Asociativa total":
            org = AsociativoTotal(cache.tamBloque, cant_lineas)
            org.reemplazo = crear_reemplazo(c["C%sPolReemplazo" % prefijo], False, cant_lineas,
                                            self.azar)
        else:
            raise ValueError("organización desconocida: %r" % tipo)
        org.velocidad = cache.velocidad
        if politicas_fijas:
            org.escritAcierto, org.escritFallo = EscrituraDirecta(), NoUbicacionEscritura()
        else:
            acierto = c["C%sPolEscAcierto" % prefijo]
            fallo = c["C%sPolEscFallo" % prefijo]
            org.escritAcierto = {"Escritura directa": EscrituraDirecta,
                                 "Post escritura": Postescritura}[acierto]()
            org.escritFallo = {"Ubicación en escritura": UbicacionEscritura,
                               "No ubicación en escritura": NoUbicacionEscritura}[fallo]()
        cache.organizacion = org
        return cache

    def instanciar_objetos(self):
        c = self.campos
        self.cantPedidos = 0
        self.accesosL2 = 0
        self.accesosRAM = 0
        self.tiempoMedio = 0.0
        self.niveles = {n: dict.fromkeys(CUENTAS, 0) for n in NIVELES}
        self.cacheCodigo = self._cache("Cod", True)
        self.cacheDatos = self._cache("Datos", False)
        self.cacheL2 = self._cache("L2", False)
        self.clasificaciones = {}
        self.causas = {}
        self.causasPedido = []
        if self.clasificar:
            for nombre, cache in zip(CACHES, (self.cacheCodigo, self.cacheDatos, self.cacheL2)):
                self.niveles[nombre].update(dict.fromkeys(TIPOS_FALLO, 0))
                self.clasificaciones[nombre] = clasificacion_de(cache)
                self.causas[nombre] = CausasFallo(cache)

        ram = RAM()
        ram.tamanio = int(c["ERAMTamanio"])
        ram.tamBloqueVirtual = int(c["ERAMTamVirtual"])
        ram.tamBloqueCache = self.cacheL2.tamBloque
        ram.ciclosDireccion = int(c["ERAMCD"])
        ram.ciclosLecturaDatos = int(c["ERAMCL"])
        ram.ciclosEnvio = int(c["ERAMCE"])
        ram.tipoRAM = {"Simple": 1, "Bus más ancho": 2, "Agrupada en bancos": 3}[c["CRAMTipo"]]
        ram.anchoBus = {"Un bloque": 1, "Medio bloque": 2, "Cuarto bloque": 3}[c["CRAMBus"]]
        self.ram = ram

        d = Disco()
        d.tamSector = int(c["EDiscoTamSector"])
        d.sectoresPorPista = int(c["EDiscoSectores"])
        d.pistas = int(c["EDiscoPistas"])
        d.caras = int(c["EDiscoCaras"])
        d.rpm = int(c["EDiscoRPM"])
        d.tamBloqueVirtual = i32(ram.tamBloqueVirtual * self.tamPalabra)
        d.frecuencia = self.frecuencia
        d.anchoBus = int(c["CDiscoBus"][0])
        d.velocidad = self.velocidad_disco(d)
        self.disco = d

        self.rangoDirecciones = div(
            i32(d.tamSector * d.sectoresPorPista * d.pistas * d.caras), self.tamPalabra)

        pc = porcentaje(c["CPCC"]) / 100.0
        pl = porcentaje(c["CPL"]) / 100.0
        pr = porcentaje(c["CGRepeticion"]) / 100.0
        modo = self.modo_generador
        if modo == "RBAzar":
            self.generador = PedidosAlAzar(self.azar, self.rangoDirecciones, pc, pl)
        elif modo == "RBArchivo":
            self.generador = PedidosDeArchivo(self.azar, self.rangoDirecciones,
                                              self.pedidosArchivo)
        elif modo == "RBSecuenciales":
            self.generador = PedidosSecuenciales(self.azar, self.rangoDirecciones, pc, pl,
                                                 int(c["EGInicio"]), int(c["EGIncremento"]))
        else:
            self.generador = PedidosConRepeticion(self.azar, self.rangoDirecciones, pc, pl, pr)

        s = self.separador
        self.EVelocidadDisco = truncar(texto_real(d.velocidad, s)) + " bytes por ciclo"
        self.EVelocidadRAM = truncar(texto_real(self.velocidad_ram(), s)) + " bytes por ciclo"
        self.EFalloDisco = texto_entero(d.penalizacion_fallo()) + " ciclos"
        self.EFalloRAM = texto_entero(ram.penalizacion_fallo()) + " ciclos"
        self.EFalloL2 = texto_entero(self.cacheL2.penalizacion_fallo()) + " ciclos"

    def velocidad_disco(self, d):
        return i32(d.tamSector * d.sectoresPorPista * d.rpm) / 60.0 / self.frecuencia

    def velocidad_ram(self):
        r = self.ram
        return self.tamPalabra / i32(r.ciclosDireccion + r.ciclosLecturaDatos + r.ciclosEnvio)

    def ensamblado(self):
        return {"ensamblado": {
            "rangoDirecciones": self.rangoDirecciones,
            "EFalloL2": self.EFalloL2,
            "EFalloRAM": self.EFalloRAM,
            "EFalloDisco": self.EFalloDisco,
            "EVelocidadRAM": self.EVelocidadRAM,
            "EVelocidadDisco": self.EVelocidadDisco,
        }}

    # -- events -----------------------------------------------------------------------------

    def _contar(self, nivel, inf, direccion, escritura):
        e = self.niveles[nivel]
        e["accesos"] += 1
        e["escrituras" if escritura else "lecturas"] += 1
        e["aciertos" if inf.acierto == 1 else "fallos"] += 1
        if inf.reemplazo == 1:
            e["reemplazos"] += 1
        if nivel in self.clasificaciones:
            tipo = self.clasificaciones[nivel].clasificar(direccion, escritura, inf.acierto == 1)
            if tipo is not None:
                e[tipo] += 1
                self.causasPedido.append(
                    self.causas[nivel].causa(nivel, direccion, tipo, self.cantPedidos + 1))

    def _sumar(self, nivel, cuenta):
        self.niveles[nivel][cuenta] += 1

    @staticmethod
    def _evento(linea, solicitante, nivel, operacion, descripcion, accion, ciclos):
        if ciclos > 0:
            linea.append(Evento((solicitante, nivel, operacion, descripcion, accion, ciclos)))

    @staticmethod
    def _victima_modificada(inf):
        return inf.reemplazo == 1 and inf.dirEscritura != -1

    # Disk

    def simular_lectura_n4(self):
        inf = self.disco.leer()
        self._contar("Disco", inf, None, False)
        t = []
        ev = lambda d, a, c: self._evento(t, "RAM", "Disco", "Lectura", d, a, c)
        ev("Recibe el pedido y posiciona el cabezal", 1, 1)
        ev("Posicionando el cabezal", 0, inf.ciclosBusqueda - 1)
        ev("Leyendo y enviando el bloque virtual", 3, inf.ciclosLectura)
        return t

    def simular_escritura_n4(self):
        inf = self.disco.escribir()
        self._contar("Disco", inf, None, True)
        t = []
        ev = lambda d, a, c: self._evento(t, "RAM", "Disco", "Lectura", d, a, c)
        ev("Recibe el pedido y posiciona el cabezal", 1, 1)
        ev("Posicionando el cabezal", 0, inf.ciclosBusqueda - 1)
        ev("Escribiendo el bloque virtual", 3, inf.ciclosEscritura)
        return t

    # Main memory

    def _actualizacion_pagina(self, t, operacion):
        ram = self.ram
        r = ram._s()
        g = self.disco.anchoBus
        ev = lambda d, a, c: self._evento(t, "Cache L2", "RAM", operacion, d, a, c)
        ev("Leyendo palabras n°" + mostrar_pals(1, g) + " del bloque virtual a actualizar", 0, r)
        k = 1 + g
        while k <= ram.tamBloqueVirtual:
            ev("Leyendo palabras n°" + mostrar_pals(k, g) + "  y enviando palabras n°"
               + mostrar_pals(k - g, g) + " del bloque virtual a actualizar", 4, 1)
            ev("Leyendo palabras n°" + mostrar_pals(k, g) + " del bloque virtual a actualizar",
               0, r - 1)
            k += g

    def _comienzo_ram(self, t, inf, operacion):
        ev = lambda d, a, c: self._evento(t, "Cache L2", "RAM", operacion, d, a, c)
        ev("Recibe el pedido y accede a la tabla de páginas", 1, 1)
        if inf.ciclosBusqueda > 1:
            ev("Accediendo a la tabla de páginas", 0, inf.ciclosBusqueda - 1)
        if inf.acierto != 1:
            ev("Fallo: buscando ubicación para el bloque", 0, inf.ciclosFallo)
            if self._victima_modificada(inf):
                self._sumar("RAM", "escriturasAlInferior")
                self._actualizacion_pagina(t, operacion)
                t.extend(self.simular_escritura_n4())
            t.extend(self.simular_lectura_n4())

    def simular_lectura_n3(self, direccion):
        inf = self.ram.leer(direccion)
        self.accesosRAM += 1
        self._contar("RAM", inf, direccion, False)
        t = []
        self._comienzo_ram(t, inf, "Lectura")
        ev = lambda d, a, c: self._evento(t, "Cache L2", "RAM", "Lectura", d, a, c)
        ram = self.ram
        lec = inf.ciclosLectura
        w = ram.tamBloqueCache
        if ram.tipoRAM == 2 and ram.anchoBus == 1:
            ev("Leyendo el bloque ", 0, lec)
            ev("Enviando el bloque ", 2, 1)
        elif ram.tipoRAM == 2:
            p = 4 if ram.anchoBus == 3 else 2
            for k in range(1, p):
                ev("Leyendo la %d° parte del bloque" % k, 0,
                   div(lec, p) if k == 1 else div(lec, p) - 1)
                ev("Leyendo la %d° parte y enviando la %d° parte del bloque" % (k + 1, k), 3, 1)
            ev("Leyendo la %d° parte del bloque" % p, 0, div(lec, p) - 1)
            ev("Enviando la %d° parte del bloque" % p, 2, 1)
        elif ram.tipoRAM == 1:
            for k in range(1, w):
                ev("Leyendo la palabra n°%d del bloque" % k, 0,
                   div(lec, w) if k == 1 else div(lec, w) - 1)
                ev("Leyendo la palabra n°%d y enviando la palabra n°%d del bloque" % (k + 1, k),
                   3, 1)
            ev("Leyendo la palabra n°%d del bloque" % w, 0,
               div(lec, w) if w == 1 else div(lec, w) - 1)
            ev("Enviando la palabra n°%d del bloque" % w, 2, 1)
        else:
            ev("Leyendo las palabras del bloque", 0, div(lec, w))
            for k in range(1, w + 1):
                ev("Enviando la palabra n°%d del bloque" % k, 2, 1)
        return t

    def simular_escritura_n3(self, direccion):
        inf = self.ram.escribir(direccion)
        self.accesosRAM += 1
        self._contar("RAM", inf, direccion, True)
        t = []
        self._comienzo_ram(t, inf, "Escritura")
        self._evento(t, "Cache L2", "RAM", "Escritura", "Escribiendo el bloque", 0,
                     inf.ciclosEscritura)
        return t

    # Caches

    def _actualizacion_n1(self, t, nivel, operacion, v, b):
        ev = lambda d, a, c: self._evento(t, "CPU", nivel, operacion, d, a, c)
        ev("Leyendo palabra n°1 del bloque a actualizar", 0, v)
        for k in range(2, b + 1):
            ev("Leyendo palabra n°%d y enviando palabra n°%d del bloque a actualizar "
               % (k, k - 1), 4, 1)
            if v > 1:
                ev("Leyendo palabra n°%d del bloque a actualizar " % k, 0, v - 1)

    def _actualizacion_l2(self, t, solicitante, operacion):
        v, b = self.cacheL2.velocidad, self.cacheL2.tamBloque
        ram = self.ram
        ev = lambda d, a, c: self._evento(t, solicitante, CACHE_L2, operacion, d, a, c)
        if ram.tipoRAM == 2 and ram.anchoBus == 1:
            ev("Leyendo el bloque a actualizar", 0, v)
        elif ram.tipoRAM == 2:
            p = 4 if ram.anchoBus == 3 else 2
            ev("Leyendo 1° parte del bloque a actualizar", 0, v)
            for k in range(2, p + 1):
                ev("Leyendo %d° parte y enviando %d° parte del bloque a actualizar" % (k, k - 1),
                   4, 1)
                if v > 1:
                    ev("Leyendo %d° parte del bloque a actualizar" % k, 0, v - 1)
        else:
            ev("Leyendo palabra n°1 del bloque a actualizar", 0, v)
            for k in range(2, b + 1):
                ev("Leyendo palabra n°%d y enviando palabra n°%d del bloque a actualizar"
                   % (k, k - 1), 4, 1)
                if v > 1:
                    ev("Leyendo palabra n°%d del bloque a actualizar" % k, 0, v - 1)

    def simular_lectura_n1(self, nombre, direccion):
        cache = self.cacheCodigo if nombre == CACHE_CODIGO else self.cacheDatos
        inf = cache.leer(direccion)
        nivel = CACHE_CODIGO if nombre == CACHE_CODIGO else CACHE_DATOS
        self._contar(nivel, inf, direccion, False)
        t = []
        v = cache.velocidad
        ev = lambda d, a, c: self._evento(t, "CPU", nombre, "Lectura", d, a, c)
        ev("Recibe el pedido, busca la etiqueta y comienza la lectura", 1, 1)
        if inf.acierto == 1:
            ev("Leyendo la palabra", 0, inf.ciclosLectura)
        else:
            ev("Fallo: buscando ubicación para el bloque", 0, inf.ciclosFallo)
            if self._victima_modificada(inf):
                self._sumar(nivel, "escriturasAlInferior")
                self._actualizacion_n1(t, nombre, "Lectura", v, self.cacheL2.tamBloque)
                t.extend(self.simular_escritura_n2(inf.dirEscritura))
            t.extend(self.simular_lectura_n2(direccion, nombre))
            ev("Leyendo la palabra", 0, v)
        ev("Enviando respuesta", 2, 1)
        return t

    def simular_lectura_n2(self, direccion, solicitante):
        inf = self.cacheL2.leer(direccion)
        self.accesosL2 += 1
        self._contar(CACHE_L2, inf, direccion, False)
        t = []
        v, b = self.cacheL2.velocidad, self.cacheL2.tamBloque
        ev = lambda d, a, c: self._evento(t, solicitante, CACHE_L2, "Lectura", d, a, c)
        ev("Recibe el pedido, busca la etiqueta y comienza la lectura", 1, 1)
        if inf.acierto != 1:
            ev("Fallo: buscando ubicación para el bloque", 0, inf.ciclosFallo)
            if self._victima_modificada(inf):
                self._sumar(CACHE_L2, "escriturasAlInferior")
                self._actualizacion_l2(t, solicitante, "Lectura")
                t.extend(self.simular_escritura_n3(inf.dirEscritura))
            t.extend(self.simular_lectura_n3(direccion))
            s = 0
        else:
            s = inf.ciclosBusqueda
        for k in range(1, b):
            if s < v:
                ev("Leyendo palabra n°%d" % k, 0, v - s)
            ev("Leyendo palabra n°%d y enviando palabra n°%d" % (k + 1, k), 3, 1)
            s = 1
        if v > inf.ciclosBusqueda:
            ev("Leyendo palabra n°%d" % b, 0, v - 1)
        ev("Enviando palabra n°%d" % b, 2, 1)
        return t

    def simular_escritura_n1(self, direccion):
        cache = self.cacheDatos
        inf = cache.escribir(direccion)
        self._contar(CACHE_DATOS, inf, direccion, True)
        t = []
        ev = lambda d, a, c: self._evento(t, "CPU", CACHE_DATOS, "Escritura", d, a, c)
        ev("Recibe el pedido y busca la etiqueta", 1, 1)
        if inf.acierto == 1:
            ev("Escribiendo el bloque", 0, inf.ciclosEscritura)
            if inf.dirEscritura != -1:
                self._sumar(CACHE_DATOS, "escriturasDirectas")
                t.extend(self.simular_escritura_n2(direccion))
        elif inf.ubicar == 1:
            ev("Fallo: buscando ubicación para el bloque", 0, inf.ciclosFallo)
            if inf.dirEscritura == -1:
                t.extend(self.simular_lectura_n2(direccion, CACHE_DATOS))
                ev("Modificando el bloque", 0, inf.ciclosEscritura)
            elif inf.dirEscritura == direccion:
                t.extend(self.simular_lectura_n2(direccion, CACHE_DATOS))
                ev("Modificando el bloque", 0, inf.ciclosEscritura)
                self._sumar(CACHE_DATOS, "escriturasDirectas")
                t.extend(self.simular_escritura_n2(direccion))
            else:
                self._sumar(CACHE_DATOS, "escriturasAlInferior")
                self._actualizacion_n1(t, CACHE_DATOS, "Escritura", cache.velocidad,
                                       cache.tamBloque)
                t.extend(self.simular_escritura_n2(inf.dirEscritura))
                t.extend(self.simular_lectura_n2(direccion, CACHE_DATOS))
                ev("Modificando el bloque", 0, inf.ciclosEscritura)
        else:
            self._sumar(CACHE_DATOS, "escriturasDirectas")
            t.extend(self.simular_escritura_n2(direccion))
        return t

    def simular_escritura_n2(self, direccion):
        inf = self.cacheL2.escribir(direccion)
        self.accesosL2 += 1
        self._contar(CACHE_L2, inf, direccion, True)
        t = []
        ev = lambda d, a, c: self._evento(t, CACHE_DATOS, CACHE_L2, "Escritura", d, a, c)
        ev("Recibe el pedido y busca la etiqueta", 1, 1)
        if inf.acierto == 1:
            ev("Escribiendo el bloque", 0, inf.ciclosEscritura)
            if inf.dirEscritura != -1:
                self._sumar(CACHE_L2, "escriturasDirectas")
                t.extend(self.simular_escritura_n3(inf.dirEscritura))
        elif inf.ubicar == 1:
            ev("Fallo: buscando ubicación para el bloque", 0, inf.ciclosFallo)
            if inf.dirEscritura == -1:
                t.extend(self.simular_lectura_n3(direccion))
                ev("Modificando el bloque", 0, inf.ciclosEscritura)
            elif inf.dirEscritura == direccion:
                t.extend(self.simular_lectura_n3(direccion))
                ev("Modificando el bloque", 0, inf.ciclosEscritura)
                self._sumar(CACHE_L2, "escriturasDirectas")
                t.extend(self.simular_escritura_n3(direccion))
            else:
                self._sumar(CACHE_L2, "escriturasAlInferior")
                self._actualizacion_l2(t, CACHE_DATOS, "Escritura")
                t.extend(self.simular_escritura_n3(inf.dirEscritura))
                t.extend(self.simular_lectura_n3(direccion))
                ev("Modificando el bloque", 0, inf.ciclosEscritura)
        else:
            self._sumar(CACHE_L2, "escriturasDirectas")
            t.extend(self.simular_escritura_n3(direccion))
        return t

    # -- request processing -----------------------------------------------------------------

    def _procesar(self, tipo, direccion):
        self.causasPedido = []
        if tipo == 1:
            linea = self.simular_lectura_n1(CACHE_CODIGO, direccion)
        elif tipo == 2:
            linea = self.simular_lectura_n1(CACHE_DATOS, direccion)
        else:
            linea = self.simular_escritura_n1(direccion)
        total = sum(e[5] for e in linea)
        n = self.cantPedidos
        x = n * self.tiempoMedio + total
        self.cantPedidos = n + 1
        self.tiempoMedio = x / (n + 1)
        s = self.separador
        objeto = {
            "tipo": tipo,
            "direccion": direccion,
            "ciclos": total,
            "eventos": [list(e) for e in linea],
        }
        if self.clasificar:
            objeto["causas"] = self.causasPedido
        objeto.update({
            "ETiempoAcceso": texto_real(self.tiempoMedio, s),
            "EFrecuenciaL2": texto_real(self.accesosL2 / self.cantPedidos, s),
            "EFrecuenciaRAM": texto_real(self.accesosRAM / self.cantPedidos, s),
        })
        return objeto

    def procesar_pedido(self, tipo, direccion):
        """A typed request ("Procesar pedido"), range check included."""
        if direccion >= self.rangoDirecciones:
            return {"tipo": tipo, "direccion": direccion,
                    "error": "Dirección fuera de rango (%d palabras)" % self.rangoDirecciones}
        return self._procesar(tipo, direccion)

    def obtener_y_procesar_pedido(self):
        """A generated request ("Obtener y procesar pedido"), no range check."""
        p = self.generador.obtener_pedido()
        if p is None:
            return {"error": "Fin de archivo"}
        return self._procesar(p.tipo, p.direccion)

    def resumen(self):
        return {"resumen": {
            "cantPedidos": self.cantPedidos,
            "accesosL2": self.accesosL2,
            "accesosRAM": self.accesosRAM,
            "tiempoMedio": self.tiempoMedio,
            "niveles": {n: dict(e) for n, e in self.niveles.items()},
        }}


def ejecutar(campos, generador="RBAzar", tam_palabra=2, frecuencia=1000000, separador=",",
             pedidos=(), generar=0, pedidos_archivo=None, semilla=None, clasificar=False):
    """What piramide-cli --salida jsonl prints, as a list of objects: the assembly, one object
    per typed request (pedidos: (tipo, direccion) pairs), one per generated request, the
    statistics. clasificar: as --clasificar-fallos, each cache's misses by kind."""
    sim = Simulador(campos, tam_palabra, frecuencia, separador, generador,
                    [Pedido(t, d) for t, d in pedidos_archivo or []], semilla, clasificar)
    salida = [sim.ensamblado()]
    for tipo, direccion in pedidos:
        salida.append(sim.procesar_pedido(tipo, direccion))
    for _ in range(generar):
        salida.append(sim.obtener_y_procesar_pedido())
    salida.append(sim.resumen())
    return salida
