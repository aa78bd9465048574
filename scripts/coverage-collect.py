#!/usr/bin/env python3
"""Collects what ran from a coverage build's .gcda files into a report in
gcovr's JSON form, of the files under the given folders of the tree:

  coverage-collect.py BUILD ROOT OUTPUT.json [--jobs N] [--folder src/ ...]

gcov reads each object's counters (`--json-format`, in parallel); a header's
lines and functions, compiled into many objects, count what they ran
together. gcovr itself runs gcov the same way but parses every header of
every object, the system's among them, one object at a time: on this tree
that takes most of an hour, this a minute. gcovr then makes the pages from
this report (`--add-tracefile`).
"""

import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def gcda_files(build):
    for base, _, files in os.walk(build):
        for name in files:
            if name.endswith(".gcda"):
                yield os.path.abspath(os.path.join(base, name))


def read_object(gcda):
    """gcov's JSON of one object; None when gcov cannot read it (a counter
    file of a removed object, or one a crashed run left half written)."""
    done = subprocess.run(
        ["gcov", "--json-format", "--stdout", "--demangled-names", "--object-directory", os.path.dirname(gcda), gcda],
        capture_output=True, text=True, cwd=os.path.dirname(gcda))
    if done.returncode != 0 or not done.stdout.strip():
        return gcda, None
    try:
        # One JSON document per source of the object (one for most).
        decoder = json.JSONDecoder()
        text = done.stdout
        docs = []
        i = 0
        while i < len(text):
            while i < len(text) and text[i].isspace():
                i += 1
            if i >= len(text):
                break
            doc, i = decoder.raw_decode(text, i)
            docs.append(doc)
        return gcda, docs
    except json.JSONDecodeError:
        return gcda, None


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("root")
    ap.add_argument("output")
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--folder", action="append", default=[])
    args = ap.parse_args(argv)
    root = os.path.realpath(args.root)
    folders = tuple(args.folder or ["src/", "utils/"])

    lines = {}  # file -> {line: count}
    functions = {}  # file -> {name: [first line, count]}
    unreadable = []
    objects = sorted(gcda_files(args.build))
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for gcda, docs in pool.map(read_object, objects):
            if docs is None:
                unreadable.append(gcda)
                continue
            for doc in docs:
                cwd = doc.get("current_working_directory", "")
                for entry in doc.get("files", []):
                    path = os.path.realpath(os.path.join(cwd, entry["file"]))
                    rel = os.path.relpath(path, root)
                    if not rel.startswith(folders):
                        continue
                    file_lines = lines.setdefault(rel, {})
                    for line in entry.get("lines", []):
                        n = line["line_number"]
                        file_lines[n] = file_lines.get(n, 0) + int(line.get("count", 0))
                    file_functions = functions.setdefault(rel, {})
                    for fn in entry.get("functions", []):
                        name = fn.get("demangled_name") or fn["name"]
                        held = file_functions.setdefault(name, [fn["start_line"], 0])
                        held[0] = min(held[0], fn["start_line"])
                        held[1] += int(fn.get("execution_count", 0))
    report = {"gcovr/format_version": "0.3", "files": []}
    for rel in sorted(set(lines) | set(functions)):
        report["files"].append({
            "file": rel,
            "lines": [{"line_number": n, "count": c, "branches": [], "gcovr/excluded": False, "gcovr/noncode": False}
                      for n, c in sorted(lines.get(rel, {}).items())],
            "functions": [{"name": name, "lineno": first, "execution_count": count}
                          for name, (first, count) in sorted(functions.get(rel, {}).items())],
        })
    with open(args.output, "w", encoding="utf-8") as f:
        json.dump(report, f)
    print(f"coverage: {len(objects)} objects read, {len(report['files'])} files reported"
          + (f"; gcov could not read {len(unreadable)}: {', '.join(unreadable[:3])}" if unreadable else ""))
    return 1 if unreadable else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
