#!/usr/bin/env bash
# The Windows viewer API server: it finds its data beside itself as installed, serves the demo collection with
# ranged reads, and serves an ord server (the Linux stand-in) through Windows' sockets, brotli-stored content
# decoded.
source "$(dirname "$0")/suite.sh"
server="$build/velkor-viewer-api.exe"
stand_in="$VELKOR_SOURCE/build/native/tests/ord-stand-in/velkor-ord-stand-in"
[ -x "$stand_in" ] || fail "the stand-in ord $stand_in is not built"
children=()
# Killing Wine's loader leaves the Windows process running: end it the Windows way too.
stop_all() {
  wine_run taskkill /f /im velkor-viewer-api.exe >/dev/null 2>&1 </dev/null || true
  kill "${children[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap stop_all EXIT

# Starts a program in the background, its output in a file.
start() {
  local log="$1"
  shift
  "$@" >"$log" 2>&1 </dev/null &
  children+=($!)
}

# The port of the "listening" line a started program printed into its file.
port_in() {
  wait_until grep -q '^listening ' "$1" || fail "$1: the program did not start: $(cat "$1")"
  sed -n 's/^listening [0-9.]*:\([0-9]*\).*/\1/p' "$1" | head -1
}

start "$work/demo.log" wine_run "$server" --port 0
demo_port="$(port_in "$work/demo.log")"
demo="http://127.0.0.1:$demo_port"
curl -sf "$demo/api/viewer/resolve?input=7410102" | grep -q '"ok":true' || fail "the demo does not resolve 7410102"
ranged="$(curl -s -o "$work/ranged" -w '%{http_code}' -H 'Range: bytes=0-9' \
  "$demo/api/inscription/5a89b7884c4ec7492734a823cb50369e871ec5916c0baf2ef163d49392970bc1i0?raw=1")"
[ "$ranged" = 206 ] && [ "$(stat -c %s "$work/ranged")" = 10 ] || fail "a ranged read answered $ranged"
curl -sf -o /dev/null "$demo/products/container-layouts/display_grid_4_default.png" || fail "no layout image"
echo "ok: the demo collection from the data beside the program"

start "$work/stand-in.log" "$stand_in" --port 0
ord_port="$(port_in "$work/stand-in.log")"
start "$work/ord.log" wine_run "$server" --port 0 --ord "http://127.0.0.1:$ord_port"
api_port="$(port_in "$work/ord.log")"
api="http://127.0.0.1:$api_port"
multi=41b7ff704b7242ee18cc091cf522b46cdce6f42625d4835aa4fd63ebe7671d73
curl -s "$api/api/viewer/resolve?input=$multi%3A0" >"$work/resolved"
grep -q "\"contents\":\[{\"id\":\"${multi}i1\",\"offset\":0}" "$work/resolved" || fail "the output: $(cat "$work/resolved")"
curl -s "$api/api/inscription/22707fa71bbad2aa15a210b52ed4121eb93eed9b6b5f6c9fcfca4b0bcfa7826di0?raw=1" |
  grep -q 'stored with brotli' || fail "brotli-stored content is not readable"
kill "${children[1]}"
curl -s "$api/api/viewer/resolve?input=5ce04c23cadd526aba1e69018b456205ca91a2565a9ec2857ff85880e975f7bbi0" >"$work/down"
grep -q "The ord server at http://127.0.0.1:$ord_port does not answer." "$work/down" || fail "ord down: $(cat "$work/down")"
echo "ok: an ord server, through Windows' sockets"
