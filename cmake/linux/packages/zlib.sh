# zlib, for libpng and for JUCE's compressed streams.
build() {
    ./configure --static --prefix="$prefix"
    make -j"$jobs" libz.a
    make install
}
