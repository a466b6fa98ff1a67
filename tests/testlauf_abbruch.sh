#!/usr/bin/env bash
# A run of the tests killed in mid-run, as a closed terminal or a kill leaves it: a run of its own of a test
# under a window manager, through testlaufzeit.sh as every test runs, whose ctest is killed while the test
# has its X server, its window manager and a temporary folder. Nothing of the test runs on after it, and the
# next run leaves no file of it.
#   testlauf_abbruch.sh CTEST TESTLAUFZEIT FENSTERTEST
set -euo pipefail

ctest=$1
skript=$(realpath "$2")
fenstertest=$3
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
fehler=0
# The run's temporary folder, where it makes its own folder: nothing else is to be found there.
mkdir "$t/tmp"

# The run: the folder's making and removal about the test, as the suite has them, with a name file of its
# own.
mkdir "$t/lauf"
cat >"$t/lauf/CTestTestfile.cmake" <<EOF
add_test(anlegen sh "$skript" anlegen "$t/name")
set_tests_properties(anlegen PROPERTIES FIXTURES_SETUP Lauf)
add_test(fenster sh "$skript" mit "$t/name" "$fenstertest")
set_tests_properties(fenster PROPERTIES FIXTURES_REQUIRED Lauf)
add_test(entfernen sh "$skript" entfernen "$t/name")
set_tests_properties(entfernen PROPERTIES FIXTURES_CLEANUP Lauf)
EOF

# Gone, or ended and not yet reaped by anyone.
beendet() {
  local zustand
  zustand=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
  [[ $zustand == Z* ]]
}

# Waits for the condition, for a minute at the most: a guard, not a time the check counts on.
warte() {
  local i
  for ((i = 0; i < 3000; ++i)); do
    "$@" && return 0
    sleep 0.02
  done
  return 1
}

# The test's X server and window manager up and a folder in the run's temporary folder: the test in
# mid-run, held there, so that ctest is killed before the test ends. A test that ended before it was held
# is run again.
lauf=
test=
festgehalten() {
  test=$(pgrep -P "$lauf" | head -n 1) || return 1
  x=$(pgrep -P "$test" -x Xvfb) && wm=$(pgrep -P "$test" -x openbox) || return 1
  [ -f "$t/name" ] && ordner=$(cat "$t/name") && [ -n "$(ls -A "$ordner/tmp" 2>/dev/null)" ] || return 1
  kill -STOP "$test"
}
fenstertestHalten() {
  for _ in 1 2 3 4 5; do
    # It ends with this script, however this ends.
    TMPDIR=$t/tmp setpriv --pdeathsig KILL -- "$ctest" --test-dir "$t/lauf" >"$t/ausgabe" 2>&1 &
    lauf=$!
    if warte festgehalten && ! beendet "$test"; then
      return 0
    fi
    { wait "$lauf"; } 2>/dev/null || true
  done
  return 1
}

for signal in TERM HUP KILL; do
  befund=()
  if ! fenstertestHalten; then
    befund+=("the test could not be caught in mid-run: $(cat "$t/ausgabe")")
  else
    getoetet=$ordner
    kill -"$signal" "$lauf"
    # Let go, the test meets what the kill left for it.
    kill -CONT "$test" 2>/dev/null || true
    { wait "$lauf"; } 2>/dev/null || true
    warte beendet "$test" || befund+=("the test runs on")
    warte beendet "$x" || befund+=("its Xvfb runs on")
    warte beendet "$wm" || befund+=("its openbox runs on")
    # What the test wrote to the temporary folder lies in the killed run's folder.
    [ "$(ls -A "$t/tmp")" = "$(basename "$getoetet")" ] || befund+=("in the temporary folder: $(ls -A "$t/tmp")")
    # The next run removes that folder, and with it the test's files.
    TMPDIR=$t/tmp "$ctest" --test-dir "$t/lauf" -R anlegen >"$t/ausgabe" 2>&1 ||
      befund+=("the next run failed: $(cat "$t/ausgabe")")
    [ "$(ls -A "$t/tmp")" = "$(basename "$(cat "$t/name")")" ] ||
      befund+=("the next run leaves $(ls -A "$t/tmp") in the temporary folder")
    "$ctest" --test-dir "$t/lauf" -R entfernen >/dev/null 2>&1 || true
  fi
  if [ ${#befund[@]} -eq 0 ]; then
    echo "PASS ctest killed by SIG$signal"
  else
    echo "FAIL ctest killed by SIG$signal:"
    printf '  %s\n' "${befund[@]}"
    fehler=1
  fi
done
exit $fehler
