#!/bin/sh
# The tests' folder for one run of the tests, a fresh one for every run: made under a name no one can know
# before it exists, that only the user may write in. It holds the tests' runtime folder (XDG_RUNTIME_DIR, the
# user's alone, as a runtime folder must be) and their temporary folder (TMPDIR), so that whatever a test
# killed in mid-run leaves behind goes with the folder. Its name is kept in a file of the build folder, which
# every test reads as it starts.
#   testlaufzeit.sh anlegen NAMENSDATEI         makes it, after removing the one an earlier run left
#   testlaufzeit.sh entfernen NAMENSDATEI       removes it after the run
#   testlaufzeit.sh mit NAMENSDATEI BEFEHL...   runs a test in it; the test ends when the run does
set -eu
aufgabe=$1
namensdatei=$2
shift 2

# The folder of the last run, where it is still ours (a killed run leaves it behind). Another user's folder
# under that name, made after the temporary folder was emptied, or a link there, is left alone.
entfernen() {
  [ -f "$namensdatei" ] || return 0
  alt=$(cat "$namensdatei")
  if [ -d "$alt" ] && [ ! -L "$alt" ] && [ -O "$alt" ]; then
    # A test may have left a folder of its own read-only.
    chmod -R u+rwx -- "$alt" 2>/dev/null || true
    rm -rf -- "$alt" || echo "The tests' last folder $alt could not be removed: a fresh one is used." >&2
  fi
  rm -f -- "$namensdatei"
}

case "$aufgabe" in
  anlegen)
    entfernen
    # In the temporary folder, where the path is short: the runtime folder holds local sockets, whose paths
    # may not pass 107 bytes. Once mktemp has made it, no one else can have it; others may then pass through
    # it and the temporary folder to a folder a test opened to them (as the install tests do for the user
    # they run a program as), but see nothing in either.
    ordner=$(mktemp -d "${TMPDIR:-/tmp}/morvellanquist-tests.XXXXXXXXXX")
    mkdir -m 700 -- "$ordner/lauf"
    mkdir -m 711 -- "$ordner/tmp"
    chmod 711 -- "$ordner"
    printf '%s\n' "$ordner" >"$namensdatei"
    ;;
  entfernen) entfernen ;;
  mit)
    if [ ! -f "$namensdatei" ]; then
      echo "$namensdatei is missing: run the tests through ctest, whose first test makes their folder." >&2
      exit 1
    fi
    ordner=$(cat "$namensdatei")
    XDG_RUNTIME_DIR=$ordner/lauf
    TMPDIR=$ordner/tmp
    export XDG_RUNTIME_DIR TMPDIR
    # The test ends when ctest does, killed or hung up on, and with it what it started (tests/support/
    # testkind.h); killed outright, as its own handler of a fatal signal may hang where the signal finds it.
    if command -v setpriv >/dev/null 2>&1; then
      exec setpriv --pdeathsig KILL -- "$@"
    fi
    exec "$@"
    ;;
  *)
    echo "usage: $0 anlegen|entfernen|mit NAMENSDATEI [BEFEHL...]" >&2
    exit 2
    ;;
esac
