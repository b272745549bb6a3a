#!/usr/bin/env python3
"""Writes a din trace as valgrind lackey would have printed it, for the reader benchmarks.

Label 2 (instruction fetch) becomes "I  addr,2", label 0 (read) " L addr,2" and label 1 (write)
" S addr,2", with lackey's eight-digit hexadecimal addresses and its banner lines around them.

  bench/lackey_de_din.py /tmp/piramide/synth-10M.din /tmp/piramide/synth-10M.lackey
"""

import sys

FORMATO = {"2": "I  %08x,2\n", "0": " L %08x,2\n", "1": " S %08x,2\n"}


def main(entrada, salida):
    with open(entrada, encoding="ascii") as din, open(salida, "w", encoding="ascii") as lackey:
        lackey.write("==1== Lackey, an example Valgrind tool\n==1== Command: synth\n==1== \n")
        lote = []
        for linea in din:
            etiqueta, direccion = linea.split()[:2]
            lote.append(FORMATO[etiqueta] % int(direccion, 16))
            if len(lote) == 65536:
                lackey.write("".join(lote))
                lote.clear()
        lackey.write("".join(lote))
        lackey.write("==1== \n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("uso: lackey_de_din.py TRAZA.din TRAZA.lackey")
    main(sys.argv[1], sys.argv[2])
