# Helpers of the Windows suites, sourced by each: run programs under Wine, wait for what a program shows, fail.
set -euo pipefail
build="$VELKOR_WINDOWS_BUILD"
program="$build/velkor-utxo-viewer.exe"
probes="$build/tests/windows"
artifacts="$VELKOR_SOURCE/build/e2e-artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

wine_run() { "$VELKOR_SOURCE/scripts/wine-run" "$@"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls `condition` (a command) every tenth of a second, up to a minute: Wine under load starts slowly.
wait_until() {
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

window_named() { xdotool search --name "^$1\$" >/dev/null 2>&1; }
