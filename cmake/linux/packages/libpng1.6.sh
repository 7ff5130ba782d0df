# libpng, for the pictures of piano packs and of the window and for JUCE's PNG format. It is built against
# Debian's zlib headers, of the same version as the zlib that is built beside it.
build() {
    ./configure --prefix="$prefix" --enable-static --disable-shared --with-pic
    make -j"$jobs"
    make install
}
