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
# A case that can't be tried here makes the whole test a skip (exit code 77), unless another failed.
uebersprungen=0

# The tools the script may use: stand-ins, and the system's own for everything else. sudo is in a folder of
# its own, put on the PATH where a case has it; runuser is in sbin, which only root has on the PATH (a
# Debian user's PATH has no sbin, and neither has this script's own, which looks there too).
mkdir "$t/bin" "$t/sbin" "$t/sudo"
finde() {
  PATH=$PATH:/usr/sbin:/sbin type -P "$1" || {
    echo "$1 not found" >&2
    exit 1
  }
}
for werkzeug in bash cut dirname env find getent grep id nproc stat tr true; do
  ln -s "$(finde "$werkzeug")" "$t/bin/$werkzeug"
done
ln -s "$(finde runuser)" "$t/sbin/runuser"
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
# sudo as the case has it (the file "sudo"): "frei" runs anything without a password, even with -n;
# "passwort" runs it once a password is typed, so -n fails; "verwehrt" refuses the user after the password.
schreibe "$t/sudo/sudo" "read -r art <\"\$ZUSTAND/sudo\"
if [ \"\$1\" = -n ]; then
  shift
  . $t/protokolliere sudo-n \"\$@\"
  if [ \"\$art\" != frei ]; then
    echo 'sudo: a password is required' >&2
    exit 1
  fi
else
  . $t/protokolliere sudo
  if [ \"\$art\" = verwehrt ]; then
    echo \"\$(id -un) is not in the sudoers file.\" >&2
    exit 1
  fi
fi
UNTER_SUDO=1 exec \"\$@\""
schreibe "$t/bin/cmake" 'if [ "$1" = --build ]; then schritt=build; else schritt=configure; fi
. '"$t"'/protokolliere cmake $schritt'
schreibe "$t/bin/ctest" ". $t/protokolliere ctest"
# The program notes whether it has its user's own home, and the runtime folder it was given.
programm=". $t/protokolliere program
heim=\$(getent passwd \"\$(id -un)\" | cut -d: -f6)
[ \"\$HOME\" = \"\$heim\" ] && echo \"  in its own home\" >>\"\$ZUSTAND/protokoll\"
[ -z \"\${XDG_RUNTIME_DIR:-}\" ] || echo \"  runtime folder \$XDG_RUNTIME_DIR\" >>\"\$ZUSTAND/protokoll\"
exit 0"

# A fresh state: a checkout and a build folder of the given user, the given packages missing, sudo of the
# given kind.
frisch() {
  local eigner=$1 fehlt=$2 sudo_art=${3:-passwort}
  rm -rf "$t/fall"
  mkdir -p "$t/fall/quelle/tools" "$t/fall/build/bin"
  cp "$setup" "$t/fall/quelle/tools/setup.sh"
  tr ' ' '\n' <<<"$fehlt" >"$t/fall/fehlt"
  echo "$sudo_art" >"$t/fall/sudo"
  : >"$t/fall/installiert"
  chmod 666 "$t/fall/installiert"
  schreibe "$t/fall/build/bin/morvellanquist" "$programm"
  chown -R "$eigner" "$t/fall/quelle"
  chown -R "$eigner" "$t/fall/build"
}
# A run of the script in the state the last one left: "$t/fall/protokoll" holds the calls, $code its exit
# code. Arguments: who runs it, SUDO_USER, the mode, whether sudo is at hand (nein: no), whether the caller
# is in the group sudo (ja or nein), and whether the user of the case (SUDO_USER, else who runs it) has a
# login session with its runtime folder in /run/user (ja or nein: a private /run is mounted for it).
laufen() {
  local wer=$1 sudo_user=$2 modus=$3 mit_sudo=$4 gruppe=${5:-nein} sitzung=${6:-nein}
  local pfad=$t/bin vorher=() als=() umgebung=()
  [ "$mit_sudo" = nein ] || pfad=$t/sudo:$pfad
  [ "$wer" != root ] || pfad=$t/sbin:$pfad
  if [ "$wer" != "$(id -un)" ]; then
    als=("$(finde setpriv)" --reuid="$wer" --regid="$(id -g "$wer")")
    if [ "$gruppe" = ja ]; then
      als+=(--groups="$(getent group sudo | cut -d: -f3)")
    else
      als+=(--clear-groups)
    fi
  fi
  # Through sudo -E, root keeps its own runtime folder: it is not the user's.
  [ -z "$sudo_user" ] || umgebung+=(XDG_RUNTIME_DIR=/run/user/0)
  if [ "$sitzung" = ja ]; then
    local nutzer
    nutzer=$(id -u "${sudo_user:-$wer}")
    vorher=("$(finde unshare)" --mount --propagation private sh -c 'mount -t tmpfs morv-run /run &&
      mkdir -p "/run/user/$1" && chown "$1" "/run/user/$1" && chmod 700 "/run/user/$1" || exit 99
      shift; exec "$@"' sh "$nutzer")
  fi
  : >"$t/fall/protokoll"
  chmod 666 "$t/fall/protokoll"
  set +e
  "${vorher[@]}" env -i PATH="$pfad" HOME="$(getent passwd "$wer" | cut -d: -f6)" DISPLAY=:99 \
    ${sudo_user:+SUDO_USER=$sudo_user} "${umgebung[@]}" ZUSTAND="$t/fall" MORV_BUILD_DIR="$t/fall/build" \
    "${als[@]}" "$t/bin/bash" "$t/fall/quelle/tools/setup.sh" "$modus" >"$t/fall/ausgabe" 2>&1
  code=$?
  set -e
}

# Arguments: the case, the calls expected, the exit code expected, and optionally a line the script must say.
pruefe() {
  local fall=$1 erwartet=$2 code_erwartet=$3 meldung=${4:-}
  local ist
  ist=$(cat "$t/fall/protokoll")
  if [ "$ist" = "$erwartet" ] && [ "$code" = "$code_erwartet" ] &&
    { [ -z "$meldung" ] || grep -qF -- "$meldung" "$t/fall/ausgabe"; }; then
    echo "PASS $fall"
    return
  fi
  echo "FAIL $fall: exit code $code (expected $code_erwartet); calls:"
  sed 's/^/    /' <<<"$ist"
  echo "  expected:"
  sed 's/^/    /' <<<"$erwartet"
  [ -z "$meldung" ] || echo "  expected it to say: $meldung"
  echo "  it said:"
  sed 's/^/    /' "$t/fall/ausgabe"
  fehler=1
}

ablauf() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "Switching users needs root: skipped."
    exit 77
  fi
  local fall wer eigner sudo_user fehlt modus sudo_art gruppe sitzung code_erwartet meldung erwartet mit_sudo
  # The case | who runs it | whose checkout | SUDO_USER | missing packages | mode | sudo (nein: none, else
  # the kind of the stand-in) | in the group sudo | a login session | exit code | a line it must say | the
  # calls, separated by ";".
  while IFS='|' read -r fall wer eigner sudo_user fehlt modus sudo_art gruppe sitzung code_erwartet meldung \
    erwartet; do
    erwartet=$(tr ';' '\n' <<<"$erwartet")
    mit_sudo=ja
    [ "$sudo_art" != nein ] || mit_sudo=nein
    frisch "$eigner" "$fehlt" "$sudo_art"
    laufen "$wer" "$sudo_user" "$modus" "$mit_sudo" "$gruppe" "$sitzung"
    if [ "$code" = 99 ]; then
      echo "SKIP $fall: no private /run can be mounted here"
      uebersprungen=1
      continue
    fi
    pruefe "$fall" "$erwartet" "$code_erwartet" "$meldung"
    if [ "$code_erwartet" = 0 ]; then
      # Everything is there now: a second run installs nothing and asks nobody for root.
      laufen "$wer" "$sudo_user" "$modus" "$mit_sudo" "$gruppe" "$sitzung"
      pruefe "$fall, run again" "$(grep -v -e '^apt-get' -e '^sudo' <<<"$erwartet")" 0
    fi
  done <<'EOF'
root, everything there|root|root|||run|nein|nein|nein|0||cmake root configure;cmake root build;program root;  in its own home
root, a package missing|root|root||cmake|run|passwort|nein|nein|0||apt-get root update;apt-get root install cmake;cmake root configure;cmake root build;program root;  in its own home
user, everything there|nobody|nobody|||run|verwehrt|nein|nein|0||cmake nobody configure;cmake nobody build;program nobody;  in its own home
user in the group sudo, packages missing|nobody|nobody||g++ xvfb|test|passwort|ja|nein|0||sudo nobody;apt-get nobody sudo update;sudo nobody;apt-get nobody sudo install g++ xvfb;cmake nobody configure;cmake nobody build;ctest nobody
user with sudo without a password, a package missing|nobody|nobody||g++|run|frei|nein|nein|0||sudo-n nobody true;sudo nobody;apt-get nobody sudo update;sudo nobody;apt-get nobody sudo install g++;cmake nobody configure;cmake nobody build;program nobody;  in its own home
user who may not use sudo, a package missing|nobody|nobody||g++|run|verwehrt|nein|nein|1|  apt-get update && apt-get install --no-install-recommends g++|sudo-n nobody true
user without sudo, a package missing|nobody|nobody||g++|run|nein|nein|nein|1|  apt-get update && apt-get install --no-install-recommends g++|
user through sudo, the checkout theirs|root|nobody|nobody|g++|run|passwort|nein|nein|0||apt-get root update;apt-get root install g++;cmake nobody configure;cmake nobody build;program nobody;  in its own home
user through sudo, with a login session|root|nobody|nobody||run|passwort|nein|ja|0||cmake nobody configure;cmake nobody build;program nobody;  in its own home;  runtime folder /run/user/65534
root through sudo, the checkout root's|root|root|nobody||test|passwort|nein|nein|0||cmake root configure;cmake root build;ctest root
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
  frisch "$(id -un)" ALLE frei
  laufen "$(id -un)" "" test ja
  local namen
  namen=$(grep -o ' install .*' "$t/fall/protokoll" | cut -d' ' -f3-) || true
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
[ "$fehler" -ne 0 ] || [ "$uebersprungen" -eq 0 ] || exit 77
exit $fehler
