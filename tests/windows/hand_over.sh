#!/usr/bin/env bash
# One window per user session, between real processes: a later start hands its command line to the first
# process and ends with status 0; a command line it refuses is answered by the later start itself.
source "$(dirname "$0")/suite.sh"

# The mailbox between two processes, through a probe that prints what arrives.
probe="$probes/velkor-hand-over-probe.exe"
wine_run "$probe" io.velkor.test.hand-over >"$work/first.out" 2>&1 </dev/null &
first=$!
wait_until grep -qx ready "$work/first.out" || fail "the first process did not open its mailbox"
wine_run "$probe" io.velkor.test.hand-over --api-base-url https://api.example.org "Ünï abc:0" </dev/null ||
  fail "the later start's command line was not delivered"
wait "$first"
expected='["--api-base-url","https://api.example.org","Ünï abc:0"]'
[ "$(sed -n 2p "$work/first.out")" = "$expected" ] || fail "the first process received $(sed -n 2p "$work/first.out")"
echo "ok: a later start's arguments reach the first process as given"

# The program itself. Without the WebView2 runtime here, the first start holds the session's claim while its
# dialog is open.
wine_run "$program" >/dev/null 2>&1 </dev/null &
first=$!
wait_until window_named "Velkor UTXO Viewer" || fail "the first start showed nothing"
set +e
wine_run "$program" --api-base-url https://api.example.org abc:0 </dev/null
later=$?
wine_run "$program" --api-base-url ftp://api.example.org </dev/null 2>"$work/refused.err"
refused=$?
set -e
[ "$later" = 0 ] || fail "a later start ended with $later"
[ "$refused" = 2 ] || fail "a refused command line ended with $refused"
grep -q "Base URL must start with http:// or https://." "$work/refused.err" || fail "the later start did not say why"
[ "$(xdotool search --name '^Velkor UTXO Viewer$' | wc -l)" = 1 ] || fail "a later start opened a window of its own"
wine_run "$probes/velkor-dialog-probe.exe" "Velkor UTXO Viewer" >/dev/null </dev/null
wait "$first" || true
echo "ok: a later start of the program hands over and ends with 0; a refused command line ends with 2"
