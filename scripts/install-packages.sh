#!/usr/bin/env bash
# Installs whichever of the packages in packages.txt, and of those given as arguments, are missing.
set -euo pipefail

missing=()
for package in $(grep -v '^#' "$(dirname "$0")/packages.txt") "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
