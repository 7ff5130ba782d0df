#!/usr/bin/env bash
# Installs the Linux archive for a new user, plays both plug-ins, installs again and uninstalls.
source "$(dirname "$0")/common.sh"

mkdir download
tar -xzf "$("$root/packaging/make-download" release .)" -C download --strip-components=1

# The licence and the source: the README names the source download, which holds the commit it names.
cmp -s download/LICENSE "$root/LICENSE" || fail "the download does not carry the licence at its top"
source_download=$("$root/packaging/make-download" source .)
grep -qF "\`$(basename "$source_download")\` beside it" download/README.md || fail "the README names no source"
commit=$(sed -n 's/^This download was built from commit \([0-9a-f]*\),.*/\1/p' download/README.md)
diff <(tar -tzf "$source_download" | grep -v '/$' | sed 's|^[^/]*/||' | sort) \
    <(git -C "$root" -c core.quotePath=false ls-tree -r --name-only "$commit" | sort) >/dev/null ||
    fail "the source download is not the commit that the README names"

export HOME="$scratch/a new user"
unset XDG_DATA_HOME
data=$HOME/.local/share/Mossvinde/Velvane

download/install.sh
grep -q "SIL OPEN FONT LICENSE" "$data"/Licences/Overpass* || fail "the fonts' licences are not installed"
cmp -s "$data/Licences/GPL-3.txt" "$root/LICENSE" || fail "the licence of the code is not installed"
cmp -s "$release/stage/Mossvinde/Velvane/Licences/GPL-3.txt" "$root/LICENSE" || fail "the stage lacks it"

for plugin in .vst3/Velvane.vst3 .vst/Velvane.so; do
    render_reference "$(basename "$plugin")" reference.wav
    "$release/tools/host/velvane-host" render "$HOME/$plugin" "$demo" installed.wav
    sounds_like installed.wav reference.wav -100 || fail "$plugin does not start on Vintage Clean"
done

add_users_files "$data"
download/install.sh
download/install.sh --uninstall
only_users_files_are_in "$data" || fail "uninstalling must leave the user's files, and only those"
[[ -z $(find "$HOME/.vst3" "$HOME/.vst" -mindepth 1) ]] || fail "a plug-in is left behind"

# Plug-ins that need a FreeType and a glibc that no system has: the installer names both, and fails.
export HOME="$scratch/another user"
newest=$(objdump -T download/Velvane.so | sed -n 's/.*(\(GLIBC_[0-9.]*\)).*/\1/p' | sort -V | tail -n 1)
for plugin in download/Velvane.so download/Velvane.vst3/Contents/x86_64-linux/Velvane.so; do
    perl -pi -e "s/libfreetype\.so\.6\0/libfreetype.so.9\0/g; s/\Q$newest\E\0/${newest/_2./_9.}\0/g" "$plugin"
done
! download/install.sh >report.txt 2>&1 || fail "the installer does not fail where a library is missing"
grep -qx "    libfreetype.so.9" report.txt && grep -q "^    ${newest/_2./_9.} of lib" report.txt ||
    fail "the installer does not name what is missing: $(cat report.txt)"
[[ ! -e $HOME ]] || fail "the installer copies what cannot load: $(find "$HOME" | head -n 3)"
