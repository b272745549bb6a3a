"""Independent model of the configuration pages: what typing a field does to the others, and the
checks that decide whether the pages' texts can be assembled, with their messages in the order
they are shown. piramide-cli applies its --campo options as typing, then checks; this module says
what it must end up with, or which messages it must refuse with.
"""

import re

from referencia import GENERADORES

BLOQUES = ("ECodTamBloque", "EDatosTamBloque", "EL2TamBloque")
PAREJAS = {"CPCC": "CPCD", "CPCD": "CPCC", "CPL": "CPE", "CPE": "CPL"}
ASOCIATIVA_CONJUNTOS = "Asociativa por conjuntos"


def porcentaje(texto):
    """The whole number in front of " %", or None when the text is not of that form."""
    m = re.fullmatch(r"(-?[0-9]+) %", texto)
    return int(m.group(1)) if m else None


# ---------------------------------------------------------------------------------------------
# Typing


def cambiar_campo(campos, nombre, texto):
    """The field set to texto as if typed, and what the pages' rules change with it."""
    if nombre in BLOQUES:
        # The three block sizes always show the same text; the RAM bus then follows it.
        for b in BLOQUES:
            campos[b] = texto
        if re.fullmatch(r"[0-9]+", texto) and int(texto) <= 3 and \
                campos["CRAMBus"] == "Cuarto bloque":
            campos["CRAMBus"] = "Un bloque"
        return
    campos[nombre] = texto
    if nombre in PAREJAS:
        n = porcentaje(texto)
        if n is not None:
            campos[PAREJAS[nombre]] = "%d %%" % (100 - n)


def aplicar_opciones(iniciales, opciones):
    """(campos, modo): the pages after the options, in their order; a radio button selects."""
    campos = dict(iniciales)
    modo = "RBAzar"
    for nombre, texto in opciones:
        if nombre in GENERADORES:
            modo = nombre
        else:
            cambiar_campo(campos, nombre, texto)
    return campos, modo


# ---------------------------------------------------------------------------------------------
# Checks


def falta(texto):
    """Only the empty text and the one character "0" are missing."""
    return texto == "" or texto == "0"


def _cache(c, mensajes, titulo, p):
    prefijo = "ERROR en %s: " % titulo
    conjuntos = c["C%sTipo" % p] == ASOCIATIVA_CONJUNTOS
    v, t, b, vel = (c["E%s%s" % (p, n)] for n in ("Vias", "Tamanio", "TamBloque", "Velocidad"))
    antes = len(mensajes)
    if conjuntos and falta(v):
        mensajes.append(prefijo + 'falta valor de "Vías"')
    if falta(t):
        mensajes.append(prefijo + 'falta valor de "Tamaño"')
    if falta(b):
        mensajes.append(prefijo + 'falta valor de "Tamaño de bloque"')
    if falta(vel):
        mensajes.append(prefijo + 'falta valor de "Velocidad"')
    if not conjuntos and not falta(t) and not falta(b) and int(t) % int(b) != 0:
        mensajes.append(prefijo + '"Tamaño" debe ser múltiplo de "Tamaño de bloque"')
    if conjuntos and not (falta(v) or falta(t) or falta(b)) and \
            int(t) % (int(b) * int(v)) != 0:
        mensajes.append(prefijo + '"Tamaño" debe ser múltiplo de "Tamaño de bloque" x "Vías"')
    return len(mensajes) == antes


def _ram(c, mensajes):
    prefijo = "ERROR en RAM: "
    antes = len(mensajes)
    for campo, nombre in (("ERAMTamanio", '"Tamaño"'),
                          ("ERAMTamVirtual", '"Tamaño de bloque virtual"'),
                          ("ERAMCD", '"ciclos de dirección"'),
                          ("ERAMCL", '"ciclos de lectura"'),
                          ("ERAMCE", '"Ciclos de envío de datos"')):
        if falta(c[campo]):
            mensajes.append(prefijo + "falta valor de " + nombre)
    t, v = c["ERAMTamanio"], c["ERAMTamVirtual"]
    if not falta(t) and not falta(v) and int(t) % int(v) != 0:
        mensajes.append(prefijo + '"Tamaño" debe ser múltiplo de "Tamaño de bloque virtual"')
    return len(mensajes) == antes


def _disco(c, mensajes):
    antes = len(mensajes)
    for campo, nombre in (("EDiscoTamSector", "Tamaño de sector"),
                          ("EDiscoSectores", "Sectores por pista"), ("EDiscoPistas", "Pistas"),
                          ("EDiscoCaras", "Caras"), ("EDiscoRPM", "RPM")):
        if falta(c[campo]):
            mensajes.append('ERROR en Disco: falta valor de "%s"' % nombre)
    return len(mensajes) == antes


def _generador(c, modo, mensajes):
    prefijo = "Error de GENERADOR DE PEDIDOS: "
    antes = len(mensajes)
    if modo == "RBArchivo" and c["EGArchivo"] == "":
        mensajes.append(prefijo + 'Falta especificar "archivo de origen"')
    if modo == "RBSecuenciales" and c["EGInicio"] == "":
        mensajes.append(prefijo + 'Falta valor de "inicio"')
    if modo == "RBSecuenciales" and c["EGIncremento"] == "":
        mensajes.append(prefijo + 'Falta valor de "incremento"')
    if modo == "RBRepeticiones" and c["CGRepeticion"] == "":
        mensajes.append(prefijo + 'Falta valor de "probabilidad de repetición"')
    # Each share and its partner add up to 100 %.
    for uno, otro, texto in (("CPCC", "CPCD", '"Cache Datos" debe ser 100 % menos "Cache Código"'),
                             ("CPL", "CPE", '"Escrituras" debe ser 100 % menos "Lecturas"')):
        a, b = porcentaje(c[uno]), porcentaje(c[otro])
        if a is not None and b is not None and a + b != 100:
            mensajes.append(prefijo + texto)
    return len(mensajes) == antes


def verificar_valores(c, modo, tam_palabra):
    """The messages of every problem found, in order; an empty list accepts the pages. The pages
    are checked in order up to the first with a problem; then the rules between pages, all."""
    mensajes = []
    paginas = (lambda: _cache(c, mensajes, "Cache Código", "Cod"),
               lambda: _cache(c, mensajes, "Cache Datos", "Datos"),
               lambda: _cache(c, mensajes, "Cache L2", "L2"),
               lambda: _ram(c, mensajes), lambda: _disco(c, mensajes),
               lambda: _generador(c, modo, mensajes))
    for pagina in paginas:
        if not pagina():
            return mensajes
    s, p = int(c["EDiscoTamSector"]), int(c["ERAMTamVirtual"])
    l, m = int(c["EL2TamBloque"]), int(c["ERAMTamanio"])
    w = int(c["CDiscoBus"][0])
    general = "Error general: "
    if p % l != 0:
        mensajes.append(general + "tamaño de bloque virtual debe ser múltiplo de tamaño de "
                        "bloque de cache")
    if m % l != 0:
        mensajes.append(general + "tamaño de RAM debe ser múltiplo de tamaño de bloque de cache")
    if s % tam_palabra != 0:
        mensajes.append(general + "tamaño de sector de disco debe ser múltiplo de tamaño de "
                        "palabra del sistema")
    if (tam_palabra * p) % s != 0:
        mensajes.append(general + "tamaño de bloque virtual debe ser múltiplo de tamaño de "
                        "sector de disco")
    if p % w != 0:
        mensajes.append(general + "tamaño de bloque virtual debe ser múltiplo de tamaño de bus "
                        "entre RAM y disco")
    if len({int(c[b]) for b in BLOQUES}) != 1:
        mensajes.append(general + "los tamaños de bloque de Cache Código, Cache Datos y Cache L2 "
                        "deben ser iguales")
    if c["CRAMBus"] == "Cuarto bloque" and l < 4:
        mensajes.append(general + 'el ancho de bus "Cuarto bloque" de la RAM requiere bloques '
                        "de cache de al menos 4 palabras")
    return mensajes
