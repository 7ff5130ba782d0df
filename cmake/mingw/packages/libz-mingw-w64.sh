# zlib, which libpng needs. Debian builds it for MinGW already, so it is taken from the installed package.
fetch=no
build() {
    install -D -m 644 -t "$prefix/include" /usr/$host/include/zlib.h /usr/$host/include/zconf.h
    install -D -m 644 -t "$prefix/lib" /usr/$host/lib/libz.a
}
