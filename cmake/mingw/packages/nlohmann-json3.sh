# nlohmann's JSON is headers alone, so the Windows build takes those of Debian's own package.
fetch=no
build() {
    mkdir -p "$prefix/include"
    cp -r /usr/include/nlohmann "$prefix/include/"
}
