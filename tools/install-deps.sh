#!/usr/bin/env bash
# Installs what the build needs on Debian 12, when it is missing.
set -euo pipefail

packages=(cmake ninja-build g++ ccache qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev fonts-liberation2)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
