#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with. Idempotent and quiet when all is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev libspdlog-dev libfmt-dev libcli11-dev libglm-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libcurl4-openssl-dev
  libbullet-dev nettle-dev librsvg2-dev
  libzip-dev libexpat1-dev libxlsxwriter-dev
  fonts-dejavu-core fonts-comfortaa fonts-materialdesignicons-webfont fonts-noto-color-emoji
  clang-14 libclang-rt-14-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "bootstrap: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "bootstrap: done"
