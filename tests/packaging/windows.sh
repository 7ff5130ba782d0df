#!/usr/bin/env bash
# Runs the Windows installer under Wine, holds both installed plug-ins against the Linux build, installs
# again and uninstalls. Needs scripts/with-wine around it.
source "$(dirname "$0")/common.sh"

installer=$("$root/packaging/make-download" windows .)
host=$root/build/windows/tools/host/velvane-host.exe
programs="$WINEPREFIX/drive_c/Program Files"
data=$WINEPREFIX/drive_c/ProgramData/Mossvinde/Velvane
vst3="$programs/Common Files/VST3/Velvane.vst3"
vst2=$programs/VSTPlugins/Velvane.dll

check_library() {
    local headers
    headers=$(x86_64-w64-mingw32-objdump -p "$1")
    [[ $(sed -n 's/^\s*\[ *[0-9]*\] \([A-Za-z]*\)$/\1/p' <<<"$headers" | xargs) == "$2" ]] ||
        fail "$1 must export $2"
    for import in $(sed -n 's/^\s*DLL Name: //p' <<<"$headers"); do
        # Wine brings a zlib of its own; Windows does not.
        [[ -f $WINEPREFIX/drive_c/windows/system32/${import,,} && $import != zlib* ]] || fail "$1 imports $import"
    done
}

# Small, so that the two systems' different text rendering does not count.
looks_like() {
    local error
    error=$(convert "$1" "$2" -alpha off -resize '64x36!' -metric RMSE -compare -format '%[distortion]' info:)
    echo "$1 against $2: an RMS difference of $error"
    awk "BEGIN { exit !($error < 0.02) }"
}

wine "$installer" /S
cmp -s "$programs/Mossvinde/Velvane/LICENSE" "$root/LICENSE" || fail "the licence is not installed beside the README"
grep -q 'source.tar.gz` beside it' "$programs/Mossvinde/Velvane/README.md" || fail "the README names no source"
check_library "$vst3/Contents/x86_64-win/Velvane.vst3" "ExitDll GetPluginFactory InitDll"
check_library "$vst2" VSTPluginMain

XDG_DATA_HOME=$scratch/reference "$release/tools/host/velvane-host" screenshot "$release/stage/Velvane.vst3" linux.png

for pair in "Velvane.vst3:$vst3" "Velvane.so:$vst2"; do
    plugin=$(winepath --windows "${pair#*:}")
    render_reference "${pair%%:*}" linux.wav
    wine "$host" render "$plugin" "$(winepath --windows "$demo")" windows.wav
    sounds_like windows.wav linux.wav -40 || fail "$plugin does not start on Vintage Clean"

    wine "$host" screenshot "$plugin" windows.png
    looks_like windows.png linux.png || fail "$plugin does not show its art"
done

add_users_files "$data"
wine "$installer" /S
wine "$programs/Mossvinde/Velvane/Uninstall.exe" /S
# The uninstaller hands over to a copy of itself, which removes its own folder last.
timeout 60 bash -c 'while [[ -e $0 ]]; do sleep 0.2; done' "$programs/Mossvinde"
only_users_files_are_in "$data" || fail "uninstalling must leave the user's files, and only those"
[[ ! -e $vst3 && ! -e $vst2 ]] || fail "a plug-in is left behind"
