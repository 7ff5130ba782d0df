# libjpeg-turbo, for the JPEG pictures of piano packs and for JUCE's JPEG format. Without its SIMD kernels,
# which would want an assembler; they give the same pixels.
build() {
    cmake -S . -B build -G Ninja -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=AMD64 \
        -DCMAKE_C_COMPILER="$CC" -DCMAKE_RC_COMPILER="$host-windres" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
        -DWITH_SIMD=OFF -DWITH_JAVA=OFF
    cmake --build build --parallel "$jobs" --target jpeg-static
    install -D -m 644 -t "$prefix/include" jpeglib.h jerror.h jmorecfg.h jpegint.h build/jconfig.h
    install -D -m 644 -t "$prefix/lib" build/libjpeg.a
    # Windows' own headers have the same boolean, but JUCE wants libjpeg's within the namespace it puts
    # libjpeg in, whatever it included before.
    sed -i '/^#ifndef __RPCNDR_H__/d; /^typedef unsigned char boolean;/{n;/^#endif/d}' "$prefix/include/jconfig.h"
}
