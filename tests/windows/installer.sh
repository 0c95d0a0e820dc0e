#!/usr/bin/env bash
# The installer, silently, for the current user: the program and its loader DLL in
# %LOCALAPPDATA%\Programs\Velkor UTXO Viewer, a Start menu entry and the Apps & features entry; the uninstaller
# takes all of them away again. A running copy of the program is closed first, by both.
source "$(dirname "$0")/suite.sh"
setup="$build/velkor-utxo-viewer-$VELKOR_VERSION-setup.exe"
[ -f "$setup" ] || fail "$setup is not built"
user_folder="$(wine_run cmd /c 'echo %USERPROFILE%' </dev/null | tr -d '\r')"
home="$(wine_run winepath -u "$user_folder" </dev/null)"
folder="$home/AppData/Local/Programs/Velkor UTXO Viewer"
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velkor UTXO Viewer.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.velkor.utxoviewer'

# The installed program, running: without the WebView2 runtime here it holds the session's claim while its dialog
# is open.
start_copy() {
  wine_run "$folder/velkor-utxo-viewer.exe" >/dev/null 2>&1 </dev/null &
  copy=$!
  wait_until window_named "Velkor UTXO Viewer" || fail "the installed program showed nothing"
}
copy_ended() { ! kill -0 "$copy" 2>/dev/null; }

registry_value() { wine_run reg query "$key" /v "$1" </dev/null 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

wine_run "$setup" /S </dev/null || fail "the silent install failed"
for file in velkor-utxo-viewer.exe WebView2Loader.dll velkor-viewer-api.exe viewer-api/products/container-layouts/display_grid_4_default.png \
  "Uninstall Velkor UTXO Viewer.exe"; do
  [ -f "$folder/$file" ] || fail "$file was not installed into $folder"
done
cmp -s "$folder/velkor-utxo-viewer.exe" "$program" || fail "the installed program is not the built one"
[ -f "$shortcut" ] || fail "no Start menu entry"
[ "$(registry_value DisplayName)" = "Velkor UTXO Viewer" ] || fail "Apps & features: DisplayName $(registry_value DisplayName)"
[ "$(registry_value DisplayVersion)" = "$VELKOR_VERSION" ] || fail "Apps & features: DisplayVersion"
[ "$(registry_value Publisher)" = "velkor" ] || fail "Apps & features: Publisher"
registry_value UninstallString | grep -qF 'Uninstall Velkor UTXO Viewer.exe' || fail "Apps & features: UninstallString"
[ "$(wine_run "$folder/velkor-utxo-viewer.exe" --version </dev/null)" = "velkor-utxo-viewer $VELKOR_VERSION" ] ||
  fail "the installed program does not start"
echo "ok: installed for the user, with its Start menu entry and Apps & features entry"

start_copy
wine_run "$setup" /S </dev/null || fail "the silent install over a running copy failed"
wait_until copy_ended || fail "the silent install left the running copy running"
cmp -s "$folder/velkor-utxo-viewer.exe" "$program" || fail "the installed program is not the built one"
echo "ok: installing again closes the running copy first"

# NSIS's uninstaller copies itself away and finishes in the background.
start_copy
wine_run "$folder/Uninstall Velkor UTXO Viewer.exe" /S </dev/null || fail "the silent uninstall failed"
wait_until copy_ended || fail "the silent uninstall left the running copy running"
gone() { [ ! -e "$folder" ] && [ ! -e "$shortcut" ]; }
wait_until gone || fail "the uninstaller left $(ls "$folder" 2>/dev/null) $([ -e "$shortcut" ] && echo the shortcut)"
[ -z "$(registry_value DisplayName)" ] || fail "the Apps & features entry stayed"
echo "ok: uninstalled, after closing the running copy: the folder, the Start menu entry and the Apps & features entry are gone"
