#!/usr/bin/env bash
# One entry for people and CI: install what the project needs, build, then run the program or the tests.
#   tools/setup.sh run    install and build only what the two programs need, then start Morvellanquist
#   tools/setup.sh test   install, build and run every test (benchmarks built too)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
build=${MORV_BUILD_DIR:-build}

# Building and running Morvellanquist and the screensaver.
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6svg6-dev libgl-dev libxcb1-dev
  fonts-dejavu-core fonts-liberation2
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libxlsxwriter-dev libzip-dev libfreexl-dev
)
# Tests and benchmarks besides.
test_packages=(
  libbenchmark-dev
  xvfb xauth x11-utils
  poppler-utils desktop-file-utils
  python3-openpyxl python3-xlwt zlib1g-dev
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
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
