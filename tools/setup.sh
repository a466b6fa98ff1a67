#!/usr/bin/env bash
# One entry for people and CI: install what the project needs, build, then run the program or the tests.
#   tools/setup.sh run    install and build only what the two programs need, then start Morvellanquist
#   tools/setup.sh test   install, build and run every test (benchmarks built too)
# The desktop user runs it: sudo is asked only to install packages that are missing, and the build and the
# program belong to that user. Run by root alone (CI), it does everything as root; run through sudo on a
# checkout of the user who called sudo, it builds and starts as that user.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
build=${MORV_BUILD_DIR:-build}

# Building and running Morvellanquist and the screensaver.
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libgl-dev libxcb1-dev
  fonts-dejavu-core fonts-liberation2
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libxlsxwriter-dev libzip-dev libgsf-1-dev libcurl4-openssl-dev zlib1g-dev
)
# Tests and benchmarks besides.
test_packages=(
  libbenchmark-dev
  xvfb xauth x11-utils openbox
  poppler-utils desktop-file-utils
  python3-openpyxl python3-xlwt gnumeric
)

case "$mode" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Whether sudo may install them, found out without asking for a password: sudo asks for one before it says
# that a user may not use it. Debian lets the group "sudo" use it; anyone else only with a rule that needs no
# password (or one typed a moment ago).
may_sudo() {
  command -v sudo >/dev/null || return 1
  id -nG | tr ' ' '\n' | grep -qx sudo && return 0
  sudo -n true 2>/dev/null
}

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    as_root=()
  elif may_sudo; then
    as_root=(sudo)
  else
    if command -v sudo >/dev/null; then
      why="$(id -un) may not use sudo (not in the group sudo)"
    else
      why="there is no sudo"
    fi
    echo "Missing packages: ${missing[*]}. Installing them needs root, and $why. As root, or as a user" \
      "who may use sudo, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "then run this command again." >&2
    exit 1
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A desktop program runs with its user's home, settings and display: the rest of the way goes on as the
# user who called sudo, when the checkout is theirs. sudo drops XDG_RUNTIME_DIR, where the program keeps its
# single-instance lock: the user's own, from their login session, is handed on.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] &&
  [ "$(stat -c %U .)" = "$SUDO_USER" ]; then
  runtime=/run/user/$(id -u "$SUDO_USER")
  if [ -d "$runtime" ] && [ "$(stat -c %U "$runtime")" = "$SUDO_USER" ]; then
    exec runuser -u "$SUDO_USER" -- env XDG_RUNTIME_DIR="$runtime" bash tools/setup.sh "$mode"
  fi
  exec runuser -u "$SUDO_USER" -- env -u XDG_RUNTIME_DIR bash tools/setup.sh "$mode"
fi

# A build folder with files of another user (a build as root, say) can't be built on by this one. The list
# that an install as root left there in earlier versions is never written by the build.
if [ -d "$build" ] && [ -n "$(find "$build" ! -user "$(id -u)" ! -name install_manifest.txt -print -quit)" ]; then
  echo "$build holds files of another user, made by an earlier build as root perhaps: remove it" \
    "(sudo rm -rf $build), or name another build folder in MORV_BUILD_DIR." >&2
  exit 1
fi

case "$mode" in
  run)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORV_BUILD_BENCH=OFF
    cmake --build "$build" --parallel "$(nproc)" --target morvellanquist morvquilsaver
    if [ -z "${DISPLAY:-}" ]; then
      echo "Built $build/bin/morvellanquist. It needs a graphical session (X11): start it from a terminal" \
        "of your desktop, or set DISPLAY." >&2
      exit 1
    fi
    exec "$build/bin/morvellanquist"
    ;;
  test)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORV_BUILD_BENCH=ON
    cmake --build "$build" --parallel "$(nproc)"
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300
    ;;
esac
