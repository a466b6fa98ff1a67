#!/usr/bin/env bash
# tools/setup.sh among stand-ins for dpkg-query, apt-get, sudo, cmake, ctest and the program, which write
# down who called them.
#   einrichtung.sh SETUP ablauf       which of them it calls, as whom, for each kind of caller (needs root)
#   einrichtung.sh SETUP paketnamen   every package it would install is one dpkg sees installed here
set -euo pipefail

setup=$(realpath "$1")
pruefung=${2:-}
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
chmod 755 "$t"
fehler=0

# The tools the script may use: stand-ins, and the system's own for everything else. sudo is in a folder of
# its own, put on the PATH where a case has it.
mkdir "$t/bin" "$t/sudo"
for werkzeug in bash cut dirname env find getent grep id nproc runuser stat; do
  ln -s "$(command -v "$werkzeug")" "$t/bin/$werkzeug"
done
schreibe() {
  printf '#!/bin/bash\n%s\n' "$2" >"$1"
  chmod 755 "$1"
}
# A line for each call: the tool, the caller, "sudo" under sudo, then the arguments less the options.
cat >"$t/protokolliere" <<'EOF'
zeile="$1 $(id -un)${UNTER_SUDO:+ sudo}"
shift
for a in "$@"; do
  case "$a" in -* | *=*) ;; *) zeile+=" $a" ;; esac
done
echo "$zeile" >>"$ZUSTAND/protokoll"
EOF
# Missing are the names in "fehlt" (ALLE: every name), less what apt-get installed since.
schreibe "$t/bin/dpkg-query" 'name=${!#}
if grep -qxF -e "$name" -e ALLE "$ZUSTAND/fehlt" && ! grep -qxF "$name" "$ZUSTAND/installiert"; then
  echo "dpkg-query: no packages found matching $name" >&2
  exit 1
fi
printf "install ok installed"'
schreibe "$t/bin/apt-get" ". $t/protokolliere apt-get \"\$@\"
[ \"\$1\" != install ] || printf '%s\n' \"\$@\" >>\"\$ZUSTAND/installiert\""
schreibe "$t/sudo/sudo" ". $t/protokolliere sudo
UNTER_SUDO=1 exec \"\$@\""
schreibe "$t/bin/cmake" 'if [ "$1" = --build ]; then schritt=build; else schritt=configure; fi
. '"$t"'/protokolliere cmake $schritt'
schreibe "$t/bin/ctest" ". $t/protokolliere ctest"
# The program notes whether it has its user's own home.
programm=". $t/protokolliere program
heim=\$(getent passwd \"\$(id -un)\" | cut -d: -f6)
[ \"\$HOME\" = \"\$heim\" ] && echo \"  in its own home\" >>\"\$ZUSTAND/protokoll\"
exit 0"

# A fresh state: a checkout and a build folder of the given user, the given packages missing.
frisch() {
  local eigner=$1 fehlt=$2
  rm -rf "$t/fall"
  mkdir -p "$t/fall/quelle/tools" "$t/fall/build/bin"
  cp "$setup" "$t/fall/quelle/tools/setup.sh"
  tr ' ' '\n' <<<"$fehlt" >"$t/fall/fehlt"
  : >"$t/fall/installiert"
  chmod 666 "$t/fall/installiert"
  schreibe "$t/fall/build/bin/morvellanquist" "$programm"
  chown -R "$eigner" "$t/fall/quelle"
  chown -R "$eigner" "$t/fall/build"
}
# A run of the script in the state the last one left: "$t/fall/protokoll" holds the calls, $code its exit
# code. Arguments: who runs it, SUDO_USER, the mode, and whether sudo is at hand (ja or nein).
laufen() {
  local wer=$1 sudo_user=$2 modus=$3 mit_sudo=$4
  local pfad=$t/bin als=()
  [ "$mit_sudo" = nein ] || pfad=$t/sudo:$pfad
  [ "$wer" = "$(id -un)" ] || als=("$(command -v setpriv)" --reuid="$wer" --regid="$(id -g "$wer")" --clear-groups)
  : >"$t/fall/protokoll"
  chmod 666 "$t/fall/protokoll"
  set +e
  env -i PATH="$pfad" HOME="$(getent passwd "$wer" | cut -d: -f6)" DISPLAY=:99 ${sudo_user:+SUDO_USER=$sudo_user} \
    ZUSTAND="$t/fall" MORV_BUILD_DIR="$t/fall/build" \
    "${als[@]}" "$t/bin/bash" "$t/fall/quelle/tools/setup.sh" "$modus" >"$t/fall/ausgabe" 2>&1
  code=$?
  set -e
}

pruefe() {
  local fall=$1 erwartet=$2 code_erwartet=$3
  local ist
  ist=$(cat "$t/fall/protokoll")
  if [ "$ist" = "$erwartet" ] && [ "$code" = "$code_erwartet" ]; then
    echo "PASS $fall"
    return
  fi
  echo "FAIL $fall: exit code $code (expected $code_erwartet); calls:"
  sed 's/^/    /' <<<"$ist"
  echo "  expected:"
  sed 's/^/    /' <<<"$erwartet"
  echo "  it said:"
  sed 's/^/    /' "$t/fall/ausgabe"
  fehler=1
}

ablauf() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "Switching users needs root: skipped."
    exit 77
  fi
  local fall wer eigner sudo_user fehlt modus mit_sudo code_erwartet erwartet
  # The case | who runs it | whose checkout | SUDO_USER | missing packages | mode | sudo at hand | exit code |
  # the calls, separated by ";".
  while IFS='|' read -r fall wer eigner sudo_user fehlt modus mit_sudo code_erwartet erwartet; do
    erwartet=$(tr ';' '\n' <<<"$erwartet")
    frisch "$eigner" "$fehlt"
    laufen "$wer" "$sudo_user" "$modus" "$mit_sudo"
    pruefe "$fall" "$erwartet" "$code_erwartet"
    if [ "$code_erwartet" = 0 ]; then
      # Everything is there now: a second run installs nothing and asks nobody for root.
      laufen "$wer" "$sudo_user" "$modus" "$mit_sudo"
      pruefe "$fall, run again" "$(grep -v -e '^apt-get' -e '^sudo' <<<"$erwartet")" 0
    fi
  done <<'EOF'
root, everything there|root|root|||run|nein|0|cmake root configure;cmake root build;program root;  in its own home
root, a package missing|root|root||cmake|run|ja|0|apt-get root update;apt-get root install cmake;cmake root configure;cmake root build;program root;  in its own home
user, everything there|nobody|nobody|||run|ja|0|cmake nobody configure;cmake nobody build;program nobody;  in its own home
user, packages missing|nobody|nobody||g++ xvfb|test|ja|0|sudo nobody;apt-get nobody sudo update;sudo nobody;apt-get nobody sudo install g++ xvfb;cmake nobody configure;cmake nobody build;ctest nobody
user without sudo, a package missing|nobody|nobody||g++|run|nein|1|
user through sudo, the checkout theirs|root|nobody|nobody|g++|run|ja|0|apt-get root update;apt-get root install g++;cmake nobody configure;cmake nobody build;program nobody;  in its own home
root through sudo, the checkout root's|root|root|nobody||test|ja|0|cmake root configure;cmake root build;ctest root
EOF
  # Files of root's in the user's build folder: from an earlier build as root, the user is told and nothing is
  # built; the list of an install as root is no hindrance.
  while IFS='|' read -r fall datei code_erwartet erwartet; do
    frisch nobody ""
    touch "$t/fall/build/$datei"
    laufen nobody "" run ja
    pruefe "$fall" "$(tr ';' '\n' <<<"$erwartet")" "$code_erwartet"
  done <<'EOF'
user, root's build in the build folder|build.ninja|1|
user, root's install list in the build folder|install_manifest.txt|0|cmake nobody configure;cmake nobody build;program nobody;  in its own home
EOF
}

# The names come from the script itself, as it would install them on a machine that has none.
paketnamen() {
  frisch "$(id -un)" ALLE
  laufen "$(id -un)" "" test ja
  local namen
  namen=$(grep -o ' install .*' "$t/fall/protokoll" | cut -d' ' -f3-)
  if [ -z "$namen" ]; then
    echo "FAIL no package to install found; it said:"
    cat "$t/fall/ausgabe"
    exit 1
  fi
  for name in $namen; do
    if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
      echo "PASS $name"
    else
      echo "FAIL $name: dpkg does not see it installed (not the name of a real package, or not installed)"
      fehler=1
    fi
  done
}

case "$pruefung" in
  ablauf) ablauf ;;
  paketnamen) paketnamen ;;
  *)
    echo "usage: $0 SETUP ablauf|paketnamen" >&2
    exit 2
    ;;
esac
exit $fehler
