#!/usr/bin/env bash
# Without the WebView2 runtime (none can be had under Wine), and without the loader DLL beside the program, a
# dialog names the Microsoft Edge WebView2 Runtime and where to get it, and the program ends with status 3.
# Screenshots of both dialogs go to build/e2e-artifacts/.
source "$(dirname "$0")/suite.sh"

check_dialog() {
  local name=$1 executable=$2 extra=$3
  wine_run "$executable" >/dev/null 2>&1 </dev/null &
  local started=$!
  wait_until window_named "Velkor UTXO Viewer" || fail "$name: no dialog came"
  sleep 1  # let it draw before the picture is taken
  import -window root "$artifacts/windows-$name.png"
  wine_run "$probes/velkor-dialog-probe.exe" "Velkor UTXO Viewer" >"$work/$name.txt" </dev/null || fail "$name: no dialog"
  set +e
  wait "$started"
  local status=$?
  set -e
  [ "$status" = 3 ] || fail "$name: the program ended with $status"
  for text in "Microsoft Edge WebView2 Runtime" "https://developer.microsoft.com/microsoft-edge/webview2/" \
    "Windows 10 and Windows 11 include it" $extra; do
    grep -qF "$text" "$work/$name.txt" || fail "$name: the dialog does not say \"$text\": $(cat "$work/$name.txt")"
  done
  echo "ok: $name: the dialog names the runtime and where to get it, and the program ends with 3"
}

check_dialog missing-runtime "$program" ""
mkdir "$work/no-loader"
cp "$program" "$work/no-loader/"
check_dialog missing-loader "$work/no-loader/velkor-utxo-viewer.exe" "WebView2Loader.dll"
