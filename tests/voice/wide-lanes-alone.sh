#!/usr/bin/env bash
# Usage: tests/voice/wide-lanes-alone.sh <nm> <objdump> <the object built for AVX2>
# Only a processor with AVX2 may run that object's code. When several objects hold an inline function,
# the linker keeps one copy, which may be the one built for AVX2; so the object may hold only what is
# its own, code of the wide lane types and its entry point, and nothing that runs as the plug-in loads.
set -euo pipefail
nm=$1 objdump=$2 object=$3

# Of code, T or W: a constant that another object shares is the same in both.
shared=$("$nm" -g --defined-only -C "$object" | awk '$2 == "T" || $2 == "W"' | cut -d' ' -f3- |
    grep -v -e 'Float8' -e 'Mask8' -e 'Int8' -e '^velvane::makeEightLanes(' || true)
if [[ -n $shared ]]; then
    echo "Built for AVX2, and perhaps the copy that the plug-in keeps:"
    echo "$shared"
    exit 1
fi

if "$objdump" -h "$object" | grep -q -e '\.init_array' -e '\.ctors'; then
    echo "It runs code as the plug-in loads."
    exit 1
fi
