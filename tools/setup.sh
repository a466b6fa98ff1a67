#!/usr/bin/env bash
# One entry for people and CI: install what the project needs, build, then run the program or the tests.
#   tools/setup.sh run    install, build and start Morvellanquist
#   tools/setup.sh test   install, build and run every test
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
build=${MORV_BUILD_DIR:-build}

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6svg6-dev libgl-dev
  libbenchmark-dev fonts-dejavu-core fonts-liberation2
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  xvfb xauth x11-utils libxcb1-dev
  poppler-utils
)
# Only the tests need these.
if [ "$mode" = test ]; then
  packages+=(desktop-file-utils)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

case "$mode" in
  run)
    exec "$build/bin/morvellanquist"
    ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
