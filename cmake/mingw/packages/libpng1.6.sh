# libpng, for the pictures of piano packs and of the window and for JUCE's PNG format.
build() {
    ./configure --host="$host" --prefix="$prefix" --enable-static --disable-shared --disable-tools
    make -j"$jobs"
    make install
}
