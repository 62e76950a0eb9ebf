#!/bin/sh
# Fails when a message given to Translate() in the sources has no translation
# (or only a fuzzy one) in LANG.po.
#   po/check-complete.sh SOURCE_DIR LANG.po
set -e
template=$(mktemp --suffix=.pot)
trap 'rm -f "$template"' EXIT
"$(dirname "$0")/make-template.sh" "$1" "$template"
msgcmp "$2" "$template"
