# The Debian package (cpack -G DEB, made by scripts/paquete): everything the install rules place
# under the prefix, with the shared libraries it needs found by dpkg-shlibdeps.
# The maintainer: the one given to CMake, or the packager's as Debian's tools take it
# (DEBFULLNAME and DEBEMAIL), or the author of the build's git checkout; else the project's.
set(mantenedor "Pirámide <piramide@localhost>")
if(DEFINED ENV{DEBEMAIL})
    if(DEFINED ENV{DEBFULLNAME})
        set(mantenedor "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
    else()
        set(mantenedor "$ENV{DEBEMAIL}")
    endif()
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} config user.name
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE nombre
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND ${GIT_EXECUTABLE} config user.email
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE correo
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(nombre AND correo)
            set(mantenedor "${nombre} <${correo}>")
        endif()
    endif()
endif()
set(PIRAMIDE_MANTENEDOR "${mantenedor}"
    CACHE STRING "Maintainer of the Debian package, \"Name <address>\"")

set(CPACK_PACKAGE_NAME piramide)
set(CPACK_PACKAGE_VENDOR "Pirámide")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PIRAMIDE_MANTENEDOR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # piramide_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PIRAMIDE_MANTENEDOR})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see, since nothing links it: Qt's own Spanish texts for its dialogs
# and buttons, which the desktop program loads at start-up (they are in English without it).
# The rest comes with the libraries: the X11 platform plugin is in libqt6gui6, and a font through
# its fontconfig (fonts-dejavu-core or another).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "teaching simulator of a computer's memory hierarchy
Pirámide simulates two first-level caches (code and data), a shared
second-level cache, a RAM with its page table and a disk. The processor's
requests, written, generated or read from an address file or a trace, are
followed cycle by cycle, forwards and backwards, while a diagram lights up
the level at work. piramide-cli runs the same simulation without windows.

Simulador didáctico de la jerarquía de memoria: dos cachés de primer nivel,
una caché L2 compartida, una RAM con tabla de páginas y un disco; se recorre
ciclo a ciclo lo que hace cada nivel con cada pedido de la CPU.")

include(CPack)
