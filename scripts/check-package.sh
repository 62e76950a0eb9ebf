#!/usr/bin/env bash
# Checks a built package as a user gets it: unpacked with dpkg-deb -x into a
# scratch directory, every program answers --version with the package's
# version and carries no .comment section, the trainer starts on a
# pseudo-terminal to its main menu and ends, vo2 describes the sample lesson,
# the man pages (English and German), the icon, the translations and vo2's
# completion are where Debian looks for them; then lintian.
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
  if objdump -h "$program" | grep -qw '\.comment'; then
    echo "$(basename "$program") has a .comment section" >&2
    exit 1
  fi
done

for file in share/man/man1/vokabeltrainer.1.gz share/man/man1/vo2.1.gz \
  share/man/de/man1/vokabeltrainer.1.gz share/man/de/man1/vo2.1.gz \
  share/icons/hicolor/scalable/apps/vokabeltrainer.svg share/bash-completion/completions/vo2 \
  share/locale/de/LC_MESSAGES/vokabeltrainer.mo; do
  [ -f "$root/usr/$file" ] || { echo "the package lacks /usr/$file" >&2; exit 1; }
done

work=$root/work
mkdir "$work"
(cd "$work" && "$menu_check" "$bin/vokabeltrainer")

"$bin/vo2" info "$share/ALLTAG.VO2"
# The installed catalogue, found from the program's own place.
LC_ALL= LANGUAGE= LANG=de_DE.UTF-8 "$bin/vokabeltrainer" --help | grep -q "^Aufruf:" ||
  { echo "the installed trainer's --help is not German under de_DE.UTF-8" >&2; exit 1; }

lintian --fail-on error,warning "$deb"
echo "== package checked"
