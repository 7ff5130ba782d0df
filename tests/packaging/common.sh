# Shared by the two installation tests: a scratch folder, and what a user would be sorry to lose.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

release=$root/build/release
demo=$release/content/demo.mid
users_files=("Pianos/Mine.pno" "User Presets/Mine.velvanepreset" "Velvane.settings")

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The first WAV file differs from the second by less than so many decibels of the second's level.
sounds_like() {
    level() { sox -V1 "$@" -n stats 2>&1 | awk '/RMS lev dB/ { print ($4 == "-inf" ? -200 : $4) }'; }
    local reference difference
    reference=$(level "$2")
    difference=$(level -m -v 1 "$1" -v -1 "$2")
    echo "$1 against $2: a difference of $difference dB, at a level of $reference dB"
    awk "BEGIN { exit !($reference > -60 && $difference - ($reference) < $3) }"
}

# What "Vintage Clean" sounds like through one of the Linux plug-ins, straight from the build.
render_reference() {
    XDG_DATA_HOME=$scratch/reference "$release/tools/host/velvane-host" render "$release/stage/$1" \
        "$demo" "$2" --preset="$(find "$release/content/data" -name '*Vintage Clean.velvanepreset')"
}

add_users_files() {
    for file in "${users_files[@]}"; do
        mkdir -p "$(dirname "$1/$file")"
        echo mine >"$1/$file"
    done
}

only_users_files_are_in() {
    diff <(cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort) <(printf '%s\n' "${users_files[@]}") &&
        [[ $(cd "$1" && cat "${users_files[@]}" | sort -u) == mine ]]
}

"$root/packaging/gather" release reference
