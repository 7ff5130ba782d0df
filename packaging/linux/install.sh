#!/bin/sh
# Usage: install.sh [--uninstall]
# Installs Velvane for the current user, or removes it. Only the files that lie beside this script are
# written or removed, so your own presets, pianos and settings always stay.
set -eu
cd "$(dirname "$0")"

case ${XDG_DATA_HOME:-} in
/*) data_home=$XDG_DATA_HOME ;;
*) data_home=$HOME/.local/share ;;
esac

place() {
    find "$1" -type f | while IFS= read -r file; do
        mkdir -p "$(dirname "$2/$file")"
        # A new file and not the old one overwritten, since a running DAW may have it loaded.
        rm -f "$2/$file"
        cp "$file" "$2/$file"
    done
}

remove() {
    find "$1" -depth | while IFS= read -r path; do
        if [ -d "$path" ]; then
            rmdir "$2/$path" 2>/dev/null || true
        else
            rm -f "$2/$path"
        fi
    done
}

# The libraries, or their versions, that the system lacks for a plug-in, one a line, as ldd finds them.
missing_libraries() {
    command -v ldd >/dev/null || return 0
    ldd "$1" 2>&1 | sed -n -e 's/^[[:space:]]*\([^ ]*\) => not found$/\1/p' \
        -e "s|.*/\([^/:]*\): version \`\([^']*\)' not found.*|\2 of \1|p"
}

case ${1:-} in
'') action=place result="installed in" ;;
--uninstall) action=remove result="removed from" ;;
*) echo "Usage: $0 [--uninstall]" >&2 && exit 2 ;;
esac

# Before anything is copied: plug-ins that cannot load would still be listed by a DAW.
if [ "$action" = place ]; then
    missing=$(
        missing_libraries ./Velvane.so
        missing_libraries ./Velvane.vst3/Contents/x86_64-linux/Velvane.so
    )
    if [ -n "$missing" ]; then
        echo "Velvane is not installed: no DAW could load it here, as this system lacks:" >&2
        echo "$missing" | sort -u | sed 's/^/    /' >&2
        echo "Install your distribution's package of each library; a missing version needs a newer system." >&2
        exit 1
    fi
fi

$action Velvane.vst3 "$HOME/.vst3"
$action Velvane.so "$HOME/.vst"
$action Mossvinde "$data_home"
echo "Velvane is $result $HOME/.vst3, $HOME/.vst and $data_home/Mossvinde/Velvane"
