#!/usr/bin/env python3
"""Every `kModule` of src/view is in the app's list of screens, unless it
builds no view of its own (a manager, a base class, an effect): those are
named below with their reason. A listed name or a named one that no longer
is a `kModule` fails too, so the list below cannot go stale.

  check_listed_modules.py GLIMMORA SOURCE_ROOT
"""

import os
import re
import subprocess
import sys

# Modules that build no screen, tab, panel, row or layer of their own.
NOT_VIEWS = {
    "src.view.events-v2.components.GameViewBaseClass": "base class: the in-game teasers derive their views from it",
    "src.view.events-v2.components.GameViewMiniBaseClass": "base class: the small in-game teasers derive from it",
    "src.view.events-v2.components.GameViewFeatureLoaderClass": "loader: fetches a feature's pictures for its owner's panel",
    "src.view.events-v2.scrapbook-livestream.timingManager": "manager: decides when the livestream notice may show",
    "src.view.roadtovegas.effects.travelshineeffect": "effect: a light swinging behind the journey's map spot",
    "src.view.scrapbook.effects.firework": "effect: sparks over a scrapbook page",
    "src.view.ui.customEffects": "effect: sparkles over the app's background",
    "src.view.roadtovegasv2.overlays.challenge.component.startupeffect": "effect: the countdown over the challenge layer",
}

MODULE = re.compile(r'kModule\s*=\s*"([^"]+)"')


def modules(root):
    found = {}
    for base, _, files in os.walk(os.path.join(root, "src", "view")):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(base, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for m in MODULE.finditer(f.read()):
                    found.setdefault(m.group(1), os.path.relpath(path, root))
    return found


def main(app, root):
    listing = subprocess.run([app, "--list-screens"], capture_output=True, text=True, check=True).stdout
    listed = {}
    for line in listing.splitlines():
        kind, _, name = line.partition(" ")
        listed.setdefault(name, kind)
    found = modules(root)
    faults = []
    for name, path in sorted(found.items()):
        if name in NOT_VIEWS:
            if name in listed:
                faults.append(f"{name} ({path}) is listed as {listed[name]} but named as no view: {NOT_VIEWS[name]}")
        elif name not in listed:
            faults.append(f"{name} ({path}) is a view module the list of screens leaves out")
    for name in sorted(NOT_VIEWS):
        if name not in found:
            faults.append(f"{name} is named as no view but is no kModule of src/view")
    for f in faults:
        print(f)
    views = sum(1 for n in found if n not in NOT_VIEWS)
    print(f"{len(found)} modules: {views} listed views, {len(found) - views} named as no view")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
