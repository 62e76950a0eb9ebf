#!/bin/sh
# The template of the messages: every string literal given to Translate() in
# the sources of both programs.
#   po/make-template.sh SOURCE_DIR TEMPLATE.pot
set -e
cd "$1"
mkdir -p "$(dirname "$2")"
find app convert framework platform -name '*.cpp' | LC_ALL=C sort |
  xgettext --files-from=- --output="$2" --language=C++ --from-code=UTF-8 \
    --keyword= --keyword=Translate --add-comments=TRANSLATORS: \
    --package-name=vokabeltrainer --msgid-bugs-address=vokabeltrainer@example.org --sort-by-file
