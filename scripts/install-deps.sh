#!/usr/bin/env bash
# Installs the Debian packages a set of make targets needs. As root it installs
# what is missing; otherwise it prints the one apt-get line to run and fails.
#
#   scripts/install-deps.sh run       the program alone (make run)
#   scripts/install-deps.sh test      and the tests and benchmarks (make test)
#   scripts/install-deps.sh package   the program and its Debian package (make package)
set -euo pipefail

run=(cmake ninja-build g++ make pkg-config gettext libncurses-dev libcli11-dev libpugixml-dev libgumbo-dev libsqlite3-dev)
test=(libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev ghostscript locales bash-completion clang-format libkeduvocdocument-dev faketime
      chromium libpng-dev)
package=(dpkg-dev file lintian)

case "${1:-test}" in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  package) packages=("${run[@]}" "${package[@]}") ;;
  *) echo "usage: $0 run|test|package" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages. Please run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

# The end-to-end tests run the program in a German locale of each code set:
# Latin-1 for the terminal, UTF-8 for the translated messages.
if [ "${1:-test}" = test ]; then
  for locale in de_DE.ISO-8859-1 de_DE.UTF-8; do
    # locale -a writes the code set without dashes, in lower case: de_DE.utf8.
    locale -a 2>/dev/null | grep -qix "${locale//-/}" && continue
    if [ "$(id -u)" -eq 0 ]; then
      localedef -i de_DE -f "${locale#de_DE.}" "$locale"
    else
      echo "Missing locale. Please run:" >&2
      echo "  sudo localedef -i de_DE -f ${locale#de_DE.} $locale" >&2
      exit 1
    fi
  done
fi
