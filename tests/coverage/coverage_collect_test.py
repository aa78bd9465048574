#!/usr/bin/env python3
"""The counter collector against a tiny program built with --coverage: a
header's function compiled into two objects counts what both ran, a function
no one calls is listed unrun, and files outside the folders are left out.

  coverage_collect_test.py COLLECTOR
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

COLLECTOR = None

SOURCES = {
    "src/view/part.h": "#pragma once\ninline int twice(int x) {\n    return 2 * x;\n}\nint unused(int y);\n",
    "src/view/part.cpp": '#include "src/view/part.h"\nint unused(int y) {\n    return y + 1;\n}\n'
                         "int fromPart() {\n    return twice(3);\n}\n",
    "tools/main.cpp": '#include "src/view/part.h"\nint fromPart();\nint main() {\n    return twice(1) + fromPart() - 8;\n}\n',
}


class CollectTest(unittest.TestCase):
    def test_a_header_counts_what_every_object_ran(self):
        with tempfile.TemporaryDirectory() as tree:
            for rel, text in SOURCES.items():
                os.makedirs(os.path.join(tree, os.path.dirname(rel)), exist_ok=True)
                with open(os.path.join(tree, rel), "w") as f:
                    f.write(text)
            build = os.path.join(tree, "build")
            os.makedirs(build)
            objects = []
            for rel in ("src/view/part.cpp", "tools/main.cpp"):
                obj = os.path.join(build, os.path.basename(rel) + ".o")
                subprocess.run(["g++", "--coverage", "-O0", "-I", tree, "-c", os.path.join(tree, rel), "-o", obj],
                               check=True, cwd=build)
                objects.append(obj)
            program = os.path.join(build, "program")
            subprocess.run(["g++", "--coverage", *objects, "-o", program], check=True, cwd=build)
            subprocess.run([program], check=True, cwd=build)
            report_path = os.path.join(tree, "report.json")
            subprocess.run([sys.executable, COLLECTOR, build, tree, report_path, "--folder", "src/"], check=True)
            with open(report_path) as f:
                report = {e["file"]: e for e in json.load(f)["files"]}
            self.assertEqual(sorted(report), ["src/view/part.cpp", "src/view/part.h"])
            functions = {fn["name"]: fn["execution_count"] for fn in report["src/view/part.h"]["functions"]}
            self.assertEqual(functions, {"twice(int)": 2})
            functions = {fn["name"]: fn["execution_count"] for fn in report["src/view/part.cpp"]["functions"]}
            self.assertEqual(functions, {"unused(int)": 0, "fromPart()": 1})
            lines = {l["line_number"]: l["count"] for l in report["src/view/part.h"]["lines"]}
            self.assertEqual(lines[3], 2)


if __name__ == "__main__":
    COLLECTOR = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
