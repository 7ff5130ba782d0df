# libjpeg-turbo, for the JPEG pictures of piano packs and for JUCE's JPEG format, with the SIMD kernels that
# Debian's package has.
build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
        -DWITH_JAVA=OFF
    cmake --build build --parallel "$jobs" --target jpeg-static
    install -D -m 644 -t "$prefix/include" jpeglib.h jerror.h jmorecfg.h jpegint.h build/jconfig.h
    install -D -m 644 -t "$prefix/lib" build/libjpeg.a
}
