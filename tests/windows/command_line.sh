#!/usr/bin/env bash
# The Windows program answers its command line as the Linux one does: the same text on the same stream and the
# same exit status, for help, the version and each kind of command line it refuses.
source "$(dirname "$0")/suite.sh"
linux="$VELKOR_SOURCE/build/native/src/velkor-utxo-viewer"
[ -x "$linux" ] || fail "the Linux program $linux is not built"

# One case per line, its arguments separated by "|".
cases=(
  "--help"
  "--version"
  "abc:0|--version"
  "--bogus"
  "-h"
  "abc:0|def:1"
  "--api-base-url"
  "--api-base-url|ftp://api.example.org"
  "--api-base-url=velkor://app"
  "--api-base-url|http://a.example|--api-base-url|http://b.example"
  "--automation"
)
for case in "${cases[@]}"; do
  IFS='|' read -ra arguments <<<"$case"
  set +e
  "$linux" "${arguments[@]}" >"$work/linux.out" 2>"$work/linux.err" </dev/null
  linux_status=$?
  wine_run "$program" "${arguments[@]}" >"$work/windows.out" 2>"$work/windows.err" </dev/null
  windows_status=$?
  set -e
  [ "$windows_status" = "$linux_status" ] || fail "$case: status $windows_status, Linux $linux_status"
  cmp -s "$work/windows.out" "$work/linux.out" || fail "$case: standard output differs: $(diff "$work/windows.out" "$work/linux.out" | head -5)"
  cmp -s "$work/windows.err" "$work/linux.err" || fail "$case: standard error differs: $(diff "$work/windows.err" "$work/linux.err" | head -5)"
  echo "ok: $case (status $windows_status)"
done
grep -qx "velkor-utxo-viewer $VELKOR_VERSION" <(wine_run "$program" --version) || fail "--version does not name $VELKOR_VERSION"
