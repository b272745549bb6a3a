// Bytes compressed as gzip and xz write them (level 6), for the readers of compressed traces.
#pragma once

#include <gtest/gtest.h>
#include <lzma.h>
#include <zlib.h>

#include <cstdint>
#include <string>

namespace piramide::prueba {

inline std::string gzip(const std::string& texto) {
    z_stream z{};
    // Window bits of 15 are the largest window; adding 16 makes zlib write a gzip header and
    // trailer instead of its own.
    EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound is asked after deflateInit2 so that it covers these settings and the gzip wrapper.
    // With that much room, one deflate call with Z_FINISH can reach Z_STREAM_END.
    std::string salida(deflateBound(&z, texto.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(texto.data()));
    z.avail_in = static_cast<uInt>(texto.size());
    z.next_out = reinterpret_cast<Bytef*>(salida.data());
    z.avail_out = static_cast<uInt>(salida.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    salida.resize(z.total_out);
    deflateEnd(&z);
    return salida;
}

inline std::string xz(const std::string& texto) {
    // Room for the worst case, as the encoder works in a single call; escritos then gives the real
    // length to cut to.
    std::string salida(lzma_stream_buffer_bound(texto.size()), '\0');
    size_t escritos = 0;
    EXPECT_EQ(lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr,
                                      reinterpret_cast<const uint8_t*>(texto.data()), texto.size(),
                                      reinterpret_cast<uint8_t*>(salida.data()), &escritos,
                                      salida.size()),
              LZMA_OK);
    salida.resize(escritos);
    return salida;
}

}  // namespace piramide::prueba
