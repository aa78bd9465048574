#!/usr/bin/env python3
"""The coverage checker against a small fixture: a panel whose functions run,
do not run, are allowed with each kind of reason or allowed wrongly.

  coverage_check_test.py CHECKER FIXTURE_FOLDER
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = FIXTURE = None


def run(allowances="allowances.jsonl", extra=(), runs="runs.json"):
    f = FIXTURE
    cmd = [sys.executable, CHECKER, "--runs", os.path.join(f, runs), "--allowances", os.path.join(f, allowances),
           "--source-root", os.path.join(f, "tree"), "--tests", os.path.join(f, "tests.txt"),
           "--unit-pass", os.path.join(f, "units.json"),
           "--unit-test", "panel_test=" + os.path.join(f, "unit-panel_test.json"), *extra]
    done = subprocess.run(cmd, capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def report(functions):
    """A gcovr report of the panel's file: (name, count) pairs."""
    return {"files": [{"file": "src/view/panel.cpp", "lines": [],
                       "functions": [{"name": n, "lineno": 1, "execution_count": c} for n, c in functions]}]}


class CheckerTest(unittest.TestCase):
    def test_each_allowance_is_checked_and_an_unrun_function_fails(self):
        status, out = run()
        self.assertEqual(status, 1, out)
        for expected in [
            "no counted run runs src/view/panel.cpp Panel::forgotten()",
            "allowances.jsonl:4: no function 'Panel::gone()' in src/view/panel.cpp",
            "allowances.jsonl:5: src/view/panel.cpp 'Panel::refresh()' now runs: its allowance can go",
            "allowances: no-caller 1, unit-test 1, platform 1, ruled-out 1",
            "src/view/: 2 of 8 lines and 2 of 9 functions run",
            "utils/: 1 of 1 lines and 1 of 1 functions run",
            # A function of a folder outside the checked ones passes unrun.
        ]:
            self.assertIn(expected, out)
        for allowed in ["Panel::unusedHelper()", "Panel::onReplyFailed(int)", "Panel::vibrate()", "Panel::secondRound()",
                        "save()"]:
            self.assertNotIn(f"runs src/view/panel.cpp {allowed}", out)
            self.assertNotIn(f"runs src/manager/store.cpp {allowed}", out)

    def test_an_allowance_whose_reason_does_not_hold_fails(self):
        status, out = run("broken-allowances.jsonl")
        self.assertEqual(status, 1, out)
        for line, why in [
            (1, "'Panel::pulse()' does not call flashLight"),
            (2, "'Panel::forgotten()' is called or named at src/view/panel.cpp:7"),
            (3, "no test removed_test (gone or renamed)"),
            (4, "'Panel::buildRows()' builds or shows what a screen shows"),
            (5, "kind 'not-yet-run' is none of no-caller, unit-test, platform, ruled-out"),
            (6, "the guard 'kRounds = 2' is not in src/view/panel.cpp or its header"),
        ]:
            self.assertIn(f"broken-allowances.jsonl:{line}: {why}", out)
        self.assertIn("allowances: no-caller 0, unit-test 0, platform 0, ruled-out 0", out)

    def test_a_name_others_share_has_no_caller_where_the_compiled_app_cannot_reach_it(self):
        # forgotten() is named at panel.cpp:7; the app's objects say whether
        # anything it runs can call it.
        with tempfile.TemporaryDirectory() as folder:
            verdicts = {}
            for name, unreached in [("reached", ["Panel::other()"]), ("unreached", ["Panel::forgotten()"]),
                                    ("only-called-by-unreached", ["Panel::show()"])]:
                path = os.path.join(folder, name + ".json")
                with open(path, "w") as f:
                    json.dump({"unreached": unreached}, f)
                verdicts[name] = run("broken-allowances.jsonl", extra=("--unreached", path))[1]
        self.assertIn("broken-allowances.jsonl:2: 'Panel::forgotten()' is called or named at src/view/panel.cpp:7 "
                      "nor unreached in the compiled app", verdicts["reached"])
        # Unreached itself, or called only by a function that nothing reaches.
        for name in ["unreached", "only-called-by-unreached"]:
            self.assertNotIn("broken-allowances.jsonl:2:", verdicts[name])
            self.assertIn("allowances: no-caller 1, unit-test 0, platform 0, ruled-out 0", verdicts[name])

    def test_a_member_of_a_class_nothing_makes_has_no_caller(self):
        status, out = run("unmade-allowances.jsonl", runs="unmade-runs.json")
        self.assertEqual(status, 1, out)
        # show() is a name the app writes elsewhere; no object of OldPanel can exist.
        for allowed in ["OldPanel::create()", "OldPanel::show()"]:
            self.assertNotIn(f"'{allowed}' is called or named", out)
        # One made at start-up in its own source, one named by another file.
        for line, function in [(3, "LivePanel::show()"), (4, "SeenPanel::show()")]:
            self.assertIn(f"unmade-allowances.jsonl:{line}: '{function}' is called or named at", out)
        self.assertIn("allowances: no-caller 2, unit-test 0, platform 0, ruled-out 0", out)

    def test_a_name_no_line_calls_has_no_caller_whichever_class_declares_it(self):
        status, out = run("shared-allowances.jsonl", runs="shared-runs.json")
        self.assertEqual(status, 1, out)
        # kind() is declared by every card kind and called by none.
        self.assertNotIn("shared-allowances.jsonl:1:", out)
        # A call through the base, an address taken, a qualified call of the base's own.
        for line, where in [(2, "src/view/shoplist.cpp:3"), (3, "src/view/cards.cpp:5"), (4, "src/view/cards.cpp:17")]:
            self.assertIn(f"shared-allowances.jsonl:{line}: ", out)
            self.assertIn(where, out)
        self.assertIn("allowances: no-caller 1, unit-test 0, platform 0, ruled-out 0", out)

    def test_the_name_a_caller_writes(self):
        import importlib.util
        spec = importlib.util.spec_from_file_location("checker", CHECKER)
        checker = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(checker)
        for gcov_name, written in [
            ("Panel::title[abi:cxx11]() const", "title"),
            ("a::B::c<int>(int) const", "c"),
            ("Panel::show()::{lambda(bool)#2}::operator()(bool) const", "show"),
            ("std::shared_ptr<X> ns::Host::make<X, std::weak_ptr<Y> >(Z const&)", "make"),
            ("std::shared_ptr<X> ns::Host::make<X, std::weak_ptr<Y>, a<b<c<d> > > const&>(Z const&)", "make"),
            ("ns::(anonymous namespace)::payload(ns::Message const&)", "payload"),
            ("(anonymous namespace)::textOf(char const*)", "textOf"),
            ("_ZZN3dbc8MiniGame7retreatERKSt10shared_ptrIN6engine5GroupEEddENKUlDpOT_E_clIJEEEDaS9_", ""),
        ]:
            with self.subTest(gcov_name=gcov_name):
                self.assertEqual(checker.short_name(gcov_name), written)

    def test_the_ratchet_fails_only_what_ran_before_and_what_is_new(self):
        with tempfile.TemporaryDirectory() as tmp:
            before = os.path.join(tmp, "before.json")
            after = os.path.join(tmp, "after.json")
            last = os.path.join(tmp, "last.json")
            empty = os.path.join(tmp, "none.jsonl")
            open(empty, "w").close()
            with open(before, "w") as f:
                json.dump(report([("Panel::show()", 1), ("Panel::forgotten()", 0), ("Panel::pulse()", 0)]), f)
            with open(after, "w") as f:
                json.dump(report([("Panel::show()", 0), ("Panel::forgotten()", 0), ("Panel::pulse()", 2),
                                  ("Panel::added()", 0)]), f)
            status, out = run(empty, ["--write-last", last], runs=before)
            self.assertEqual(status, 1, out)
            cases = [
                # (ratchet, expected in the output, not expected)
                (True, ["no longer run: src/view/panel.cpp Panel::show()",
                        "no counted run runs src/view/panel.cpp Panel::added()", "not yet reached: 1",
                        "against the last report: 1 now run, 1 no longer run, 1 new, 0 gone",
                        "now run: src/view/panel.cpp Panel::pulse()"],
                 ["runs src/view/panel.cpp Panel::forgotten()"]),
                (False, ["no counted run runs src/view/panel.cpp Panel::forgotten()",
                         "no counted run runs src/view/panel.cpp Panel::added()"], ["not yet reached"]),
            ]
            for ratchet, expected, unexpected in cases:
                with self.subTest(ratchet=ratchet):
                    status, out = run(empty, ["--last", last] + (["--ratchet"] if ratchet else []), runs=after)
                    self.assertEqual(status, 1, out)
                    for e in expected:
                        self.assertIn(e, out)
                    for u in unexpected:
                        self.assertNotIn(u, out)
            # Only a function that no longer runs: the ratchet names it and passes.
            with open(after, "w") as f:
                json.dump(report([("Panel::show()", 0), ("Panel::forgotten()", 0), ("Panel::pulse()", 0)]), f)
            status, out = run(empty, ["--last", last, "--ratchet"], runs=after)
            self.assertEqual(status, 0, out)
            self.assertIn("no longer run: src/view/panel.cpp Panel::show()", out)
            status, out = run(empty, ["--last", last], runs=after)
            self.assertEqual(status, 1, out)
            # Nothing lost and nothing new: the ratchet passes.
            status, out = run(empty, ["--last", last, "--ratchet"], runs=before)
            self.assertEqual(status, 0, out)
            self.assertIn("not yet reached: 2", out)


if __name__ == "__main__":
    CHECKER, FIXTURE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
