# giflib, for the GIF pictures of piano packs. Only the library: its tools are not wanted.
build() {
    make -j"$jobs" CC="$CC" AR="$AR" libgif.a
    install -D -m 644 -t "$prefix/include" gif_lib.h
    install -D -m 644 -t "$prefix/lib" libgif.a
}
