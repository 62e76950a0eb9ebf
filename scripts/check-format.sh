#!/usr/bin/env bash
# Checks with clang-format (.clang-format) the lines a change touches, not the
# whole tree: the C++ lines changed since the point where this branch left
# main, committed or not.
#
#   scripts/check-format.sh [BASE]     BASE: a commit (default: that point)
#
# On main itself (as CI sees a submission) the change is what was committed in
# the last four hours, the length of a working session. A checkout with nothing
# to compare (a shallow clone) passes and says so. Fails with the diff that
# would mend the lines otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-}
if [ -z "$base" ]; then
  for main in origin/main main; do
    if git rev-parse -q --verify "$main^{commit}" >/dev/null; then
      base=$(git merge-base "$main" HEAD 2>/dev/null || true)
      break
    fi
  done
fi
if [ -n "$base" ] && [ "$base" = "$(git rev-parse HEAD)" ]; then
  base=$(git rev-list -1 --before='4 hours ago' HEAD 2>/dev/null || true)
fi
if [ -z "$base" ] || { [ "$base" = "$(git rev-parse HEAD)" ] && git diff --quiet HEAD; }; then
  echo "check-format: no change against main to check"
  exit 0
fi

# git clang-format --diff ends with 0 either way: a diff in its output fails.
diff=$(git clang-format --diff --extensions cpp,h "$base" 2>&1) || true
if grep -q '^diff --git' <<<"$diff"; then
  echo "check-format: these changed lines are not in the layout of .clang-format:" >&2
  echo "$diff" >&2
  echo "(git clang-format $base applies it)" >&2
  exit 1
fi
echo "check-format: the changed lines since ${base:0:12} keep the layout"
