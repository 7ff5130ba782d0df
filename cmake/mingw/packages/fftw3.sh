# FFTW in single precision, for JUCE's FFT. Its SSE2 and AVX kernels are compiled in and chosen by the
# processor at run time.
build() {
    ./configure --host="$host" --prefix="$prefix" --enable-static --disable-shared --enable-float \
        --enable-sse2 --enable-avx --disable-fortran --disable-doc --disable-threads --with-our-malloc \
        CFLAGS="-O3 -fomit-frame-pointer -fstrict-aliasing"
    make -j"$jobs"
    make install
}
