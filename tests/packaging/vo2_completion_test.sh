#!/bin/bash
# vo2's bash completion as bash-completion loads it, against the real vo2:
# the commands and each command's own options come from its --help, --format
# offers its choices, a value option completes no option, info offers lessons.
#
#   tests/packaging/vo2_completion_test.sh VO2 COMPLETION_FILE
set -u
PATH=$(dirname "$(realpath "$1")"):$PATH
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$2"
cd "$(mktemp -d)" || exit 2
touch A.VO2 b.vo2 c.tsv

failures=0
# The completions of a command line whose last word is being typed.
completions() {
  COMP_LINE=$1
  COMP_POINT=${#1}
  read -r -a COMP_WORDS <<<"$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _vo2
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' '
}
# expect LINE has|lacks|is WORDS...
expect() {
  local line=$1 how=$2 got word
  shift 2
  got=" $(completions "$line")"
  if [[ $how == is ]]; then
    [[ $got == " $* " || ( $# -eq 0 && $got == " " ) ]] || { echo "FAIL: '$line' gives '$got', not '$*'"; failures=$((failures + 1)); }
    return
  fi
  for word in "$@"; do
    if [[ $got == *" $word "* ]]; then [[ $how == has ]]; else [[ $how == lacks ]]; fi ||
      { echo "FAIL: '$line' gives '$got': $how $word"; failures=$((failures + 1)); }
  done
}

expect "vo2 " is due export import info
expect "vo2 im" is import
expect "vo2 -" has --help --version
expect "vo2 -" lacks --force export
expect "vo2 import --" has --lang1 --lang2 --columns --skip-bad --force --format --output
expect "vo2 export --" has --force --format --output
expect "vo2 export --" lacks --skip-bad --lang1
expect "vo2 info -" lacks --force
expect "vo2 export A.VO2 --format " has tsv csv anki kvtml
expect "vo2 export A.VO2 --format k" is kvtml
expect "vo2 import c.tsv --lang1 " is
expect "vo2 info " is A.VO2 b.vo2
expect "vo2 due " is A.VO2 b.vo2
expect "vo2 due -" has --quiet -q
expect "vo2 export A.VO2 -o " has A.VO2 c.tsv
expect "vo2 import " has c.tsv A.VO2
[ "$failures" -eq 0 ] && echo "vo2 completion: all expectations met"
[ "$failures" -eq 0 ]
