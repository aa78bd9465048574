#!/usr/bin/env bash
# Fails when git sees a file it does not track outside the build folders
# (build*/ at the top of the tree), untracked or ignored: a build, its tests
# and the scripted runs write into their build folder alone, so two clones
# of one commit stay alike whatever was built in them.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-tree: not a git work tree, nothing to compare against"
  exit 0
fi
stray="$(git status --ignored --porcelain | grep -E '^(\?\?|!!) ' | grep -Ev '^(\?\?|!!) build[^/]*/$' || true)"
if [[ -n "$stray" ]]; then
  echo "check-tree: files outside the build folders that git does not track:"
  head -40 <<<"$stray"
  echo "check-tree: $(wc -l <<<"$stray") in all"
  exit 1
fi
echo "check-tree: nothing outside the build folders"
