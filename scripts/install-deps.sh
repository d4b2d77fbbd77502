#!/usr/bin/env bash
# Installs the Debian packages that building (and, with "test", testing,
# with "pictures", redrawing the pictures) the program needs; only those that are missing, so a set-up machine
# is left alone.
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev libgl-dev
    # The faces the windows ask for are mapped to these.
    fonts-liberation2 fonts-dejavu-core
)
if [[ "${1:-}" == "test" ]]; then
    # locales-all gives the tests an Italian locale to prove the numbers ignore it.
    packages+=(libgtest-dev libbenchmark-dev locales-all)
    # The end-to-end test: X server, window manager, input and screenshots.
    packages+=(xvfb openbox xdotool x11-utils xclip imagemagick)
    # The install test checks the desktop entry with desktop-file-validate.
    packages+=(desktop-file-utils)
fi
# The faces the picture generator (tools/) draws the pictures in.
if [[ "${1:-}" == "pictures" ]]; then
    packages+=(fonts-texgyre fonts-texgyre-math)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

sudo=()
((EUID == 0)) || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
