# Writes SALIDA, a C++ source with the text of every file in ARCHIVOS (a ;-list, in that order) as
# a table of {name, text}, the name being the file's name without its folder and extension, from
# the function FUNCION declared in CABECERA (configuracion/Ejemplos.h when not given).
# Run with cmake -P, so the table is rebuilt whenever a file changes.
if(NOT CABECERA)
    set(CABECERA "configuracion/Ejemplos.h")
endif()
set(contenido "// Made by cmake/Incrustar.cmake from the files in ejemplos/: do not edit.\n")
string(APPEND contenido "#include \"${CABECERA}\"\n\nnamespace piramide {\n\n")
string(APPEND contenido "const std::vector<TEjemplo>& ${FUNCION}() {\n")
string(APPEND contenido "    static const std::vector<TEjemplo> ejemplos = {\n")
foreach(archivo IN LISTS ARCHIVOS)
    get_filename_component(nombre "${archivo}" NAME_WE)
    file(READ "${archivo}" texto)
    string(FIND "${texto}" ")piramide\"" choque)
    if(NOT choque EQUAL -1)
        message(FATAL_ERROR "${archivo} contiene el delimitador )piramide\"")
    endif()
    string(APPEND contenido "        {\"${nombre}\", R\"piramide(${texto})piramide\"},\n")
endforeach()
string(APPEND contenido "    };\n    return ejemplos;\n}\n\n}  // namespace piramide\n")
file(WRITE "${SALIDA}.nuevo" "${contenido}")
# Only a real change touches the source, so an unchanged example rebuilds nothing.
file(COPY_FILE "${SALIDA}.nuevo" "${SALIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SALIDA}.nuevo")
