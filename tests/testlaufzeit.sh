#!/bin/sh
# The tests' runtime folder (XDG_RUNTIME_DIR), a fresh one for every run of the tests: made under a name no
# one can know before it exists, the user's alone, as a runtime folder must be. Its name is kept in a file
# of the build folder, which every test reads as it starts.
#   testlaufzeit.sh anlegen NAMENSDATEI         makes it, after removing the one an earlier run left
#   testlaufzeit.sh entfernen NAMENSDATEI       removes it after the run
#   testlaufzeit.sh mit NAMENSDATEI BEFEHL...   runs a test in it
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
    rm -rf -- "$alt" || echo "The tests' last runtime folder $alt could not be removed: a fresh one is used." >&2
  fi
  rm -f -- "$namensdatei"
}

case "$aufgabe" in
  anlegen)
    entfernen
    # In the temporary folder, where the path is short: the folder holds local sockets, whose paths may not
    # pass 107 bytes. mktemp makes it the user's alone (0700).
    ordner=$(mktemp -d "${TMPDIR:-/tmp}/morvellanquist-tests.XXXXXXXXXX")
    printf '%s\n' "$ordner" >"$namensdatei"
    ;;
  entfernen) entfernen ;;
  mit)
    if [ ! -f "$namensdatei" ]; then
      echo "$namensdatei is missing: run the tests through ctest, whose first test makes their runtime folder." >&2
      exit 1
    fi
    XDG_RUNTIME_DIR=$(cat "$namensdatei")
    export XDG_RUNTIME_DIR
    exec "$@"
    ;;
  *)
    echo "usage: $0 anlegen|entfernen|mit NAMENSDATEI [BEFEHL...]" >&2
    exit 2
    ;;
esac
