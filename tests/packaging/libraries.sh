#!/usr/bin/env bash
# Usage: libraries.sh <plug-in>...
# Holds what each Linux plug-in asks of the system that loads it to what every desktop Linux has under one
# name: the C and C++ runtimes and FreeType, in versions no newer than those of glibc 2.35 and GCC 12, which
# the README names. Nothing of the libraries linked into it may be seen from outside.
set -euo pipefail

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

everywhere="ld-linux-x86-64.so.2 libc.so.6 libfreetype.so.6 libgcc_s.so.1 libm.so.6 libstdc++.so.6"
newest_allowed="GLIBC_2.35 GLIBCXX_3.4.30 CXXABI_1.3.13 GCC_12.0.0"
entry_points="GetPluginFactory ModuleEntry ModuleExit VSTPluginMain main"

for plugin in "$@"; do
    for library in $(readelf -d "$plugin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        [[ " $everywhere " == *" $library "* ]] || fail "$plugin needs $library"
    done

    versions=$(objdump -T "$plugin" | sed -n 's/.*(\([A-Z]*_[0-9.]*\)).*/\1/p' | sort -u)
    for allowed in $newest_allowed; do
        newest=$(sed -n "/^${allowed%_*}_/p" <<<"$versions" | sort -V | tail -n 1)
        [[ -z $newest || $(printf '%s\n' "$newest" "$allowed" | sort -V | tail -n 1) == "$allowed" ]] ||
            fail "$plugin needs $newest, newer than $allowed"
    done

    # Weak and unique symbols are the C++ library's templates and their statics; all others are entry points.
    for name in $(nm -D --defined-only "$plugin" | awk '$2 !~ /^[WVu]$/ { print $3 }'); do
        [[ " $entry_points " == *" $name "* ]] || fail "$plugin shows $name to the host"
    done
done
