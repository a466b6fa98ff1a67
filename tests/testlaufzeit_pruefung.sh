#!/usr/bin/env bash
# The tests' folder of a run, made by testlaufzeit.sh in a temporary folder of its own that anyone may write
# to, as /tmp: whatever is there before, a fresh folder only the user may write in, with the tests' runtime
# folder, the user's alone, and their temporary folder, and gone after the run with all in it.
# And every test of the build's suite starts through it.
#   testlaufzeit_pruefung.sh TESTLAUFZEIT BAUORDNER CTEST
# Exit code 77: a case needs another user, which only root can stand for here.
set -euo pipefail

skript=$(realpath "$1")
bauordner=$2
ctest=$3
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
chmod 755 "$t"
fehler=0
uebersprungen=0
ich=$(id -u)

# A folder of another user's, where root can make one.
fremd() {
  mkdir -p "$1"
  chown nobody "$1"
  chmod 700 "$1"
}

# What is there before the run, as the case has it; "$vorher" is then the path it must leave alone, if any.
# The name an earlier version gave the folder of a build folder whose path is long.
alter_name() {
  echo "$t/tmp/morvellanquist-tests-$(printf '%s' "$bauordner" | md5sum | cut -c1-12)"
}
vorbereiten() {
  vorher=
  case "$1" in
    nichts) ;;
    alter_name_fremd)
      vorher=$(alter_name)
      fremd "$vorher"
      ;;
    abgebrochen)
      TMPDIR=$t/tmp sh "$skript" anlegen "$t/name"
      vorher=$(cat "$t/name")
      mkdir -p "$vorher/sub/nur-lesbar"
      touch "$vorher/lock" "$vorher/sub/nur-lesbar/datei"
      chmod 555 "$vorher/sub/nur-lesbar"
      ;;
    name_fremd)
      vorher=$t/tmp/morvellanquist-tests.frueher
      fremd "$vorher"
      echo "$vorher" >"$t/name"
      ;;
    name_link)
      mkdir "$t/ziel"
      touch "$t/ziel/datei"
      vorher=$t/tmp/morvellanquist-tests.link
      ln -s "$t/ziel" "$vorher"
      echo "$vorher" >"$t/name"
      ;;
    name_ohne_ordner)
      echo "$t/tmp/morvellanquist-tests.geleert" >"$t/name"
      ;;
  esac
}

# The case | what is there before | whether that needs another user's folder | whether the run removes it.
while IFS='|' read -r fall art fremder weg; do
  rm -rf "$t/tmp" "$t/name" "$t/ziel"
  mkdir "$t/tmp"
  chmod 1777 "$t/tmp"
  if [ "$fremder" = ja ] && [ "$ich" -ne 0 ]; then
    echo "SKIP $fall: a folder of another user's needs root"
    uebersprungen=1
    continue
  fi
  vorbereiten "$art"
  befund=()
  if ! TMPDIR=$t/tmp sh "$skript" anlegen "$t/name" 2>"$t/fehler"; then
    befund+=("it failed: $(cat "$t/fehler")")
  else
    ordner=$(cat "$t/name")
    [ -d "$ordner" ] && [ ! -L "$ordner" ] || befund+=("$ordner is no folder")
    [ "$(dirname "$ordner")" = "$t/tmp" ] || befund+=("$ordner is not in the temporary folder")
    [ "$(stat -c '%u %a' "$ordner" 2>/dev/null)" = "$ich 711" ] || befund+=("$ordner is not the user's")
    [ "$(stat -c '%u %a' "$ordner/lauf" 2>/dev/null)" = "$ich 700" ] ||
      befund+=("its runtime folder is not the user's alone")
    [ "$(stat -c '%u %a' "$ordner/tmp" 2>/dev/null)" = "$ich 711" ] ||
      befund+=("its temporary folder is not the user's")
    [ "$(cd "$ordner" 2>/dev/null && find . -mindepth 1 | sort | tr '\n' ' ')" = "./lauf ./tmp " ] ||
      befund+=("$ordner holds more than an empty runtime and temporary folder")
    [ "$ordner" != "$vorher" ] || befund+=("$ordner is the folder that was there before")
    # A test run in it has the runtime and the temporary folder there, and can write in them.
    sh "$skript" mit "$t/name" sh -c '[ "$XDG_RUNTIME_DIR" = "$1/lauf" ] && [ "$TMPDIR" = "$1/tmp" ] &&
      mkdir "$XDG_RUNTIME_DIR/lock" && mktemp -d >/dev/null' sh "$ordner" || befund+=("a test does not run in it")
    sh "$skript" entfernen "$t/name"
    ! [ -e "$ordner" ] || befund+=("$ordner is there after the run")
    ! [ -e "$t/name" ] || befund+=("the file with its name is there after the run")
  fi
  if [ -n "$vorher" ]; then
    if [ "$weg" = ja ]; then
      ! [ -e "$vorher" ] || befund+=("the folder left before is still there")
    elif ! [ -e "$vorher" ] && ! [ -L "$vorher" ]; then
      befund+=("$vorher, which is not the run's own, is gone")
    fi
  fi
  # Nothing is followed through a link.
  if [ "$art" = name_link ] && ! [ -f "$t/ziel/datei" ]; then
    befund+=("what the link leads to is gone")
  fi
  if [ ${#befund[@]} -eq 0 ]; then
    echo "PASS $fall"
  else
    echo "FAIL $fall:"
    printf '  %s\n' "${befund[@]}"
    fehler=1
  fi
  [ "$art" != abgebrochen ] || chmod -R u+w "$t/tmp"
done <<'EOF_FAELLE'
nothing there before|nichts|nein|nein
another user's folder at the name an earlier version used|alter_name_fremd|ja|nein
the folder of a killed run, with files and a read-only folder|abgebrochen|nein|ja
the last run's name taken by another user's folder since|name_fremd|ja|nein
the last run's name a link to a folder|name_link|nein|nein
the last run's folder gone, the temporary folder emptied|name_ohne_ordner|nein|nein
EOF_FAELLE

# Every test but the two that make and remove the folder runs in it: its command is the script's "mit".
if ohne=$("$ctest" --test-dir "$bauordner" --show-only=json-v1 | SKRIPT=$skript python3 -c '
import json, os, sys
skript = os.environ["SKRIPT"]
for test in json.load(sys.stdin)["tests"]:
    befehl = test.get("command", [])
    if befehl[1:2] != [skript] or befehl[2:3] != ["anlegen" if test["name"] == "testlaufzeitordner" else
                                                    "entfernen" if test["name"] == "testlaufzeitordner_entfernen"
                                                    else "mit"]:
        print(test["name"])
') && [ -z "$ohne" ]; then
  echo "PASS every test starts through the script"
else
  echo "FAIL tests that do not start through the script:"
  sed 's/^/  /' <<<"$ohne"
  fehler=1
fi

[ "$fehler" -ne 0 ] || [ "$uebersprungen" -eq 0 ] || exit 77
exit $fehler
