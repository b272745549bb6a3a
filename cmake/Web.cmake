# The WebAssembly build (emcmake, driven by scripts/web): the libraries below the window and the
# command, with exceptions as WebAssembly has them natively (the engine's errors are exceptions,
# and emscripten's emulated ones would route every call that may throw through JavaScript).
# No threads: a page served from anywhere lacks the cross-origin isolation shared memory needs, so
# the build runs everything on the calling thread (kConHilos) and the page uses workers instead.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Whole-program optimisation, as the native build has it (CMake's check does not see that emcc
# offers it): a request's path crosses the session, the engine and every level.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_compile_options(-flto)
    add_link_options(-flto)
endif()
