#!/bin/sh
# Brings each LANG.po up to the template: new messages come in untranslated,
# changed ones as fuzzy, for the translator.
#   po/merge.sh TEMPLATE.pot LANG.po...
set -e
template=$1
shift
for po in "$@"; do msgmerge --quiet --update --backup=none "$po" "$template"; done
