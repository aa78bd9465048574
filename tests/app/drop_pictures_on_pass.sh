#!/usr/bin/env bash
# drop_pictures_on_pass.sh COMMAND...: runs COMMAND in the current folder and,
# when it passes, deletes the screenshots and trees it left there. The
# sanitized build's runs repeat the normal build's pictures, and both builds'
# together may not fit a CI disk; a failing run keeps them, and
# GLIMMORA_KEEP_PICTURES=1 keeps them all.
"$@" || exit
[[ -n "${GLIMMORA_KEEP_PICTURES:-}" ]] ||
  find . -type f \( -name '*.png' -o -name '*.tree.json' \) -delete
