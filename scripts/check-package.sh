#!/usr/bin/env bash
# Checks a built package as a user gets it: unpacked with dpkg-deb -x into a
# scratch directory, every program answers --version with the package's
# version, the trainer starts on a pseudo-terminal to its main menu and ends,
# vo2 describes the sample lesson; then lintian.
#
#   scripts/check-package.sh PACKAGE.deb TEST_BUILD_DIR
# TEST_BUILD_DIR is a build with tests (make test), for trainer_menu_check.
set -euo pipefail

deb=$1
menu_check=$(realpath "$2")/tests/trainer_e2e/trainer_menu_check
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
bin=$root/usr/bin
share=$root/usr/share/vokabeltrainer
echo "== $(basename "$deb"): $(cd "$bin" && echo *)"

for program in "$bin"/*; do
  out=$("$program" --version </dev/null)
  echo "$out"
  grep -qF "$version" <<<"$out" || { echo "$(basename "$program") --version does not say $version" >&2; exit 1; }
done

work=$root/work
mkdir "$work"
(cd "$work" && "$menu_check" "$bin/vokabeltrainer")

"$bin/vo2" info "$share/ALLTAG.VO2"

lintian --fail-on error,warning "$deb"
echo "== package checked"
