#!/usr/bin/env python3
"""Fails for a function of the checked folders that no counted run runs.

The counted runs' gcovr JSON report (--runs) says which functions ran. A
function of src/view/ or utils/ that did not run passes only with a line of
the allowance file (--allowances, one JSON object a line) naming its file and
its name exactly as the report prints it, with one of three kinds:

  no-caller  nothing in the app calls it: "caller" says what would. Checked:
             its name appears nowhere in src/, utils/ and app/ but at its own
             declaration and definition, or nowhere but at declarations and
             definitions (of any class: a virtual member whose overrides no
             line calls); or it is a member of a class that
             nothing outside its own header and source names, that its own
             files make only inside its own members, and none of whose
             members ran (so no object of it can exist to call it on); or
             the app's compiled objects hold no reference to it that
             anything the app runs can reach (--unreached, written by
             scripts/coverage-references.py: no call, no pointer to it, no
             vtable of an object the app makes), whatever its name shares
             with other classes.
  unit-test  a failure branch (a reply callback, an error path) that a unit
             test runs: "test" names the ctest entry. Checked: the entry
             exists, is no counted run, and its own measurement
             (--unit-test NAME=REPORT) runs the function.
  platform   it wraps a platform call with no desktop counterpart: "call"
             names it. Checked: the call is in the function's body and is
             declared in the platform layers (engine/platform/, src/native/).
  ruled-out  it has callers, but a state the app's own values rule out is
             the only road to it (a constant that is never greater, a
             setting no opener gives, an override every made class has):
             "guard" quotes the code that rules it out, in the function's
             own source or header or in "guard_file". Checked: that text
             stands there, so the line goes when the guard changes.

An allowance that names no function, whose function now runs, or whose test
is gone fails too. --last compares with the committed summary of main's last
report (what changed is printed); --ratchet lets the functions that summary
already lists as unrun pass as "not yet reached", and names a function that
ran then and not now without failing on it (drop the flag for the strict
check). --write-last writes the summary of this report.
"""

import argparse
import hashlib
import json
import os
import re
import sys

CHECKED = ("src/view/", "utils/")
KINDS = ("no-caller", "unit-test", "platform", "ruled-out")
COUNTED_TEST = re.compile(r"^app_(run|hostile|spends)_")
PLATFORM_DIRS = ("engine/platform", "src/native")
CALLER_DIRS = ("src", "utils", "app")
# A unit test may stand in for a failure branch, never for what builds or
# shows a screen: a function named like that needs a run that photographs it.
BUILDS_VIEW = re.compile(r"^(create|build|show|draw|render|layout|make|add\w*View|new\w*View)")
NOT_A_TYPE = {"return", "co_return", "else", "case", "throw", "new", "delete", "if", "while", "for", "switch", "not",
              "and", "or", "co_await", "sizeof", "decltype"}


def load_report(path):
    """{file: {function name: count}} of a gcovr JSON report; a function the
    report lists more than once (a destructor's variants, an inline function
    of several objects) counts what they ran together."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    out = {}
    for entry in data.get("files", []):
        functions = out.setdefault(os.path.normpath(entry["file"]), {})
        for fn in entry.get("functions", []):
            functions[fn["name"]] = functions.get(fn["name"], 0) + int(fn.get("execution_count", 0))
    return out


def load_lines(path):
    """{file: (lines run, lines)} of a gcovr JSON report."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    out = {}
    for entry in data.get("files", []):
        lines = [l for l in entry.get("lines", []) if not l.get("gcovr/noncode")]
        out[os.path.normpath(entry["file"])] = (sum(1 for l in lines if l.get("count", 0) > 0), len(lines))
    return out


def function_lines(path):
    """{file: {function name: first line}} of a gcovr JSON report."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    out = {}
    for entry in data.get("files", []):
        for fn in entry.get("functions", []):
            out.setdefault(os.path.normpath(entry["file"]), {}).setdefault(fn["name"], fn.get("lineno", 0))
    return out


def checked(path):
    return path.startswith(CHECKED)


def qualified_name(function):
    """The name before the argument list, templates and ABI tags dropped:
    "a::B::c<int>(int) const" -> "a::B::c"; a lambda counts as the function
    it is written in; "" for a name gcov could not demangle."""
    if function.startswith("_Z"):
        return ""
    name = re.sub(r"\[abi:[^\]]*\]", "", function.split("::{lambda", 1)[0])
    # An unnamed namespace is a scope, not the argument list.
    name = name.replace("(anonymous namespace)", "anonymous-namespace")
    depth = 0
    cut = len(name)
    for i, ch in enumerate(name):
        if ch in "<[":
            depth += 1
        elif ch in ">]":
            depth -= 1
        elif ch == "(" and depth == 0 and not name[:i].endswith("operator"):
            cut = i
            break
    name = name[:cut]
    while True:  # innermost template arguments first, however deep they nest
        shorter = re.sub(r"<[^<>]*>", "", name)
        if shorter == name:
            break
        name = shorter
    name = name.strip()
    return name.split()[-1] if name.split() else name


def short_name(function):
    """The unqualified name a caller writes: "a::B::c<int>(int) const" -> "c";
    a lambda counts as the function it is written in. An ABI tag
    ("f[abi:cxx11]()") is no part of the name; a name gcov could not demangle
    gives "" (nothing can be checked against it)."""
    return qualified_name(function).rsplit("::", 1)[-1].strip()


def parse_allowances(path, errors):
    out = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            raw = raw.strip()
            if not raw:
                continue
            try:
                entry = json.loads(raw)
            except json.JSONDecodeError:
                errors.append(f"{path}:{number}: not a JSON line")
                continue
            if not isinstance(entry, dict):
                errors.append(f"{path}:{number}: not an object")
                continue
            missing = [k for k in ("file", "function", "kind", "reason") if not isinstance(entry.get(k), str) or not entry[k]]
            kind = entry.get("kind")
            if kind not in KINDS:
                errors.append(f"{path}:{number}: kind {kind!r} is none of {', '.join(KINDS)}")
                continue
            need = {"no-caller": "caller", "unit-test": "test", "platform": "call", "ruled-out": "guard"}[kind]
            if not isinstance(entry.get(need), str) or not entry[need]:
                missing.append(need)
            if missing:
                errors.append(f"{path}:{number}: no non-empty {', '.join(missing)}")
                continue
            entry["line"] = number
            out.append(entry)
    return out


def read_text(root, path):
    try:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return None


def sources(root, folders):
    for folder in folders:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith((".cpp", ".h", ".hpp", ".cc")):
                    full = os.path.join(base, name)
                    yield os.path.relpath(full, root), full


def is_declaration(line, start):
    """Whether the name at `start` is declared or defined there: a type (or a
    class qualifier after one) stands before it, not a call's context."""
    prefix = re.sub(r"(\w+(<[^<>]*>)?::)+$", "", line[:start].rstrip())
    prefix = prefix.strip()
    if not prefix:
        # A constructor's or a qualified definition's own line ("A::A("),
        # not a qualified call ("Base::f();").
        return (bool(re.match(r"^\s*(\w+(<[^<>]*>)?::)+$", line[:start]))
                and not re.search(r"\)\s*;\s*(//.*)?$", line[start:]))
    if not re.fullmatch(r"[\w\s:<>,*&\[\]~]+", prefix):
        return False
    # A lone "&" or "*" takes the function's address.
    last = prefix.split()[-1].strip("*&")
    return bool(last) and last not in NOT_A_TYPE


def texts_naming(root, name):
    """(path, text) of each source of the app whose text holds `name`."""
    for rel, full in sources(root, CALLER_DIRS):
        try:
            with open(full, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        if name in text:
            yield rel, text


def callers(root, allowance, name, anywhere=False):
    """Where `name` appears in the app's code other than as its own
    declaration or definition in the allowance's file and its header (with
    `anywhere`, other than as a declaration or definition in any file: a
    name that no line calls or takes the address of has no caller, whichever
    class's function of that name a call would reach)."""
    own = os.path.splitext(allowance["file"])[0]
    word = re.compile(r"(?<![\w~])" + re.escape(name) + r"\b")
    found = []
    for rel, text in texts_naming(root, name):
        mine = anywhere or os.path.splitext(rel)[0] == own
        for number, line in enumerate(text.splitlines(), 1):
            stripped = line.strip()
            if stripped.startswith("//"):
                continue
            for m in word.finditer(line):
                if mine and is_declaration(line, m.start()):
                    continue
                found.append(f"{rel}:{number}")
    return found


def enclosing_functions(root, firsts, place):
    """The report's functions of a "file:line" place whose bodies hold it."""
    rel, _, number = place.rpartition(":")
    functions = firsts.get(os.path.normpath(rel))
    text = read_text(root, rel) if functions else None
    if not text:
        return []
    number = int(number)
    out = []
    for name, first in functions.items():
        if 0 < first <= number and first + body_of(text, first).count("\n") >= number:
            out.append((first, name))
    return out


def only_in_unreached(root, firsts, unreached, places):
    """Whether each place lies in a function nothing the app runs can call
    (the innermost of those holding it, the one starting last: a lambda
    inside its function)."""
    for place in places:
        holders = enclosing_functions(root, firsts, place)
        if not holders or max(holders)[1] not in unreached:
            return False
    return True


def class_of(function):
    """The class a member's name is qualified by ("ns::Box::f() const" ->
    "Box"), "" for a name without one or one gcov could not demangle."""
    parts = qualified_name(function).split("::")
    return parts[-2] if len(parts) >= 2 else ""


MAKES = r"(make_shared|make_unique|new)\s*(<\s*)?{}\b"


def unmade_class(root, allowance, cls):
    """Whether no object of `cls` can exist: its own header declares it, no
    other file of the app names it, its own header makes none, and its own
    source names it only in the lines and bodies of its own members
    ("Cls::..."): a registration or a global of it would show up as a
    mention outside them."""
    own = os.path.splitext(allowance["file"])[0]
    word = re.compile(r"(?<![\w~])" + re.escape(cls) + r"\b")
    makes = re.compile(MAKES.format(re.escape(cls)))
    member = re.compile(r"\b" + re.escape(cls) + r"\s*::")
    declared = False
    for rel, text in texts_naming(root, cls):
        code = re.sub(r"//[^\n]*", "", text)
        if not word.search(code):
            continue
        stem, ext = os.path.splitext(rel)
        if stem != own:
            return False
        if ext in (".h", ".hpp"):
            if makes.search(code):
                return False
            declared = declared or bool(re.search(r"\b(class|struct)\s+" + re.escape(cls) + r"\b", code))
            continue
        # Namespaces open no body; a member's signature may run over lines
        # before its brace.
        depth, inside, awaiting = 0, False, False
        for line in code.splitlines():
            if re.match(r"^\s*namespace\b[^;{]*\{\s*$", line):
                continue
            if depth == 0 and not awaiting:
                inside = awaiting = bool(member.search(line))
            if word.search(line) and not inside:
                return False
            depth = max(depth + line.count("{") - line.count("}"), 0)
            if depth > 0:
                awaiting = False
            elif not awaiting or "{" in line or ";" in line:
                inside = awaiting = False
    return declared


def body_of(text, first_line):
    """The function's text from its first line to the brace that closes it."""
    lines = text.splitlines()
    rest = "\n".join(lines[max(first_line - 1, 0):])
    start = rest.find("{")
    if start < 0:
        return ""
    depth = 0
    for i in range(start, len(rest)):
        if rest[i] == "{":
            depth += 1
        elif rest[i] == "}":
            depth -= 1
            if depth == 0:
                return rest[:i + 1]
    return rest


def declared_in_platform(root, call):
    word = re.compile(r"\b" + re.escape(call) + r"\b")
    for _, full in sources(root, PLATFORM_DIRS):
        with open(full, encoding="utf-8", errors="replace") as f:
            if word.search(f.read()):
                return True
    return False


def guard_stands(root, path, guard, with_header=True):
    """Whether `guard` stands in the file (or its header), spaces aside."""
    flat = lambda text: re.sub(r"\s+", " ", text)
    stem = os.path.splitext(path)[0]
    for candidate in [path] + ([stem + ext for ext in (".h", ".hpp")] if with_header else []):
        text = read_text(root, candidate)
        if text and flat(guard).strip() in flat(text):
            return True
    return False


def name_hash(name):
    return hashlib.sha1(name.encode("utf-8")).hexdigest()[:12]


def summary(report):
    """The committed summary: per checked file, the hashes of the functions
    that ran and the names of those that did not."""
    files = {}
    for path in sorted(report):
        if not checked(path) or not report[path]:
            continue
        functions = report[path]
        files[path] = {
            "run": sorted(name_hash(n) for n, c in functions.items() if c > 0),
            "unrun": sorted(n for n, c in functions.items() if c == 0),
        }
    return {"checked": list(CHECKED), "files": files}


def line_totals(lines, prefix):
    run = total = 0
    for path, (r, t) in lines.items():
        if path.startswith(prefix):
            run += r
            total += t
    return run, total


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", help="gcovr JSON report of the counted runs")
    ap.add_argument("--allowances", required=True)
    ap.add_argument("--source-root", required=True, help="the tree the report's paths are relative to")
    ap.add_argument("--tests", help="the ctest entries of the build, one a line (ctest -N)")
    ap.add_argument("--unit-pass", help="gcovr JSON report of the unit-test pass")
    ap.add_argument("--unit-test", action="append", default=[], metavar="NAME=REPORT",
                    help="gcovr JSON report of one unit test run alone")
    ap.add_argument("--unreached", help="the functions nothing the app runs can call (coverage-references.py)")
    ap.add_argument("--last", help="the committed summary of main's last report")
    ap.add_argument("--ratchet", action="store_true",
                    help="functions the last summary lists as unrun pass as not yet reached")
    ap.add_argument("--write-last", help="write this report's summary there")
    ap.add_argument("--list-unit-tests", action="store_true",
                    help="print the tests the unit-test allowances name, and stop")
    args = ap.parse_args(argv)

    problems = []
    errors = []
    allowances = parse_allowances(args.allowances, errors)
    if args.list_unit_tests:
        for e in errors:
            print(e, file=sys.stderr)
        for name in sorted({a["test"] for a in allowances if a["kind"] == "unit-test"}):
            print(name)
        return 1 if errors else 0
    problems += errors
    if not args.runs:
        ap.error("--runs is needed but with --list-unit-tests")

    report = load_report(args.runs)
    lines = load_lines(args.runs)
    firsts = function_lines(args.runs)
    unit_pass = load_report(args.unit_pass) if args.unit_pass else {}
    unit_tests = {}
    for pair in args.unit_test:
        name, _, path = pair.partition("=")
        unit_tests[name] = load_report(path) if os.path.exists(path) else None
    unreached = set()
    if args.unreached:
        with open(args.unreached, encoding="utf-8") as f:
            unreached = set(json.load(f).get("unreached", []))
    tests = None
    if args.tests:
        with open(args.tests, encoding="utf-8") as f:
            tests = {t.strip() for t in f if t.strip()}

    allowed = {}
    kinds = {k: 0 for k in KINDS}
    # A class one of whose members ran has objects, whatever its files say.
    made_classes = {class_of(fn) for functions in report.values() for fn, count in functions.items() if count > 0}
    for a in allowances:
        where = f"{args.allowances}:{a['line']}"
        key = (os.path.normpath(a["file"]), a["function"])
        if key in allowed:
            problems.append(f"{where}: {a['file']} {a['function']!r} is allowed twice")
            continue
        count = report.get(key[0], {}).get(key[1])
        if count is None:
            problems.append(f"{where}: no function {a['function']!r} in {a['file']} (the name as the report prints it)")
            continue
        if not checked(key[0]):
            problems.append(f"{where}: {a['file']} is not checked: no allowance is needed")
            continue
        if count > 0:
            problems.append(f"{where}: {a['file']} {a['function']!r} now runs: its allowance can go")
            continue
        kind = a["kind"]
        name = short_name(a["function"])
        if kind == "no-caller":
            # Nothing the compiled app runs can reach it, whatever its name
            # shares with others; else its name must show that nothing calls it.
            if a["function"] not in unreached:
                if not name:
                    problems.append(f"{where}: {a['function']!r} is no name a caller writes (not demangled): "
                                    f"nothing can show that nothing calls it")
                    continue
                found = callers(args.source_root, a, name)
                cls = class_of(a["function"])
                if found and cls and cls not in made_classes and unmade_class(args.source_root, a, cls):
                    found = []
                if found and not callers(args.source_root, a, name, anywhere=True):
                    found = []
                # Every call of the name lies in code that nothing the app
                # runs can call (a helper of an unreached function).
                if found and unreached and only_in_unreached(
                        args.source_root, firsts, unreached, callers(args.source_root, a, name, anywhere=True)):
                    found = []
                if found:
                    compiled = " nor unreached in the compiled app" if args.unreached else ""
                    problems.append(f"{where}: {a['function']!r} is called or named at {', '.join(found[:3])}"
                                    f"{compiled}: not a function nothing calls")
                    continue
        elif kind == "unit-test":
            test = a["test"]
            if COUNTED_TEST.match(test):
                problems.append(f"{where}: {test} is a counted run, not a unit test")
                continue
            if tests is not None and test not in tests:
                problems.append(f"{where}: no test {test} (gone or renamed)")
                continue
            if BUILDS_VIEW.match(name):
                problems.append(f"{where}: {a['function']!r} builds or shows what a screen shows: "
                                f"a scripted run must run it, a unit test cannot stand in")
                continue
            measured = unit_tests.get(test)
            if measured is None:
                problems.append(f"{where}: {test} was not measured on its own")
                continue
            if measured.get(key[0], {}).get(key[1], 0) == 0 or unit_pass.get(key[0], {}).get(key[1], 0) == 0:
                problems.append(f"{where}: {test} does not run {a['function']!r}")
                continue
        elif kind == "platform":
            text = read_text(args.source_root, key[0])
            body = body_of(text or "", firsts.get(key[0], {}).get(key[1], 0))
            if not re.search(r"\b" + re.escape(a["call"]) + r"\b", body):
                problems.append(f"{where}: {a['function']!r} does not call {a['call']}")
                continue
            if not declared_in_platform(args.source_root, a["call"]):
                problems.append(f"{where}: {a['call']} is no call of the platform layers "
                                f"({', '.join(PLATFORM_DIRS)})")
                continue
        elif kind == "ruled-out":
            guard_file = a.get("guard_file")
            if guard_file and not guard_file.startswith(tuple(d + "/" for d in CALLER_DIRS)):
                problems.append(f"{where}: the guard's file {guard_file} is not the app's code")
                continue
            if not guard_stands(args.source_root, guard_file or key[0], a["guard"], not guard_file):
                problems.append(f"{where}: the guard {a['guard']!r} is not in {guard_file or a['file'] + ' or its header'}")
                continue
        allowed[key] = kind
        kinds[kind] += 1

    last = None
    if args.last:
        if not os.path.exists(args.last):
            print(f"coverage: no last report {args.last}: scripts/coverage.sh --refresh writes it", file=sys.stderr)
            return 2
        with open(args.last, encoding="utf-8") as f:
            last = json.load(f).get("files", {})
    elif args.ratchet:
        problems.append("--ratchet needs --last: the functions not yet reached are those of the last report")

    unrun = []
    not_yet = 0
    newly_run = []
    no_longer = []
    new_functions = 0
    for path in sorted(report):
        if not checked(path):
            continue
        before = last.get(path, {"run": [], "unrun": []}) if last is not None else None
        ran_before = set(before["run"]) if before else set()
        unrun_before = set(before["unrun"]) if before else set()
        for name, count in sorted(report[path].items()):
            if before is not None:
                known = name in unrun_before or name_hash(name) in ran_before
                if not known:
                    new_functions += 1
                elif count > 0 and name in unrun_before:
                    newly_run.append(f"{path} {name}")
            if count > 0 or (path, name) in allowed:
                continue
            if before is not None and name_hash(name) in ran_before:
                no_longer.append(f"{path} {name}")
                continue
            if args.ratchet and before is not None and name in unrun_before:
                not_yet += 1
                continue
            hint = " (a unit test runs it)" if unit_pass.get(path, {}).get(name, 0) > 0 else ""
            unrun.append(f"{path} {name}{hint}")
    gone = 0
    if last is not None:
        for path, before in last.items():
            now = report.get(path, {})
            hashes = {name_hash(n) for n in now}
            gone += sum(1 for h in before["run"] if h not in hashes) + sum(1 for n in before["unrun"] if n not in now)

    for f in no_longer:
        print(f"coverage: no longer run: {f}")
    for f in unrun:
        print(f"coverage: no counted run runs {f}")
    for p in problems:
        print(f"coverage: {p}")
    for prefix in CHECKED:
        run_lines, all_lines = line_totals(lines, prefix)
        fns = [c for path, functions in report.items() if path.startswith(prefix) for c in functions.values()]
        files = [path for path in lines if path.startswith(prefix)]
        idle = sum(1 for path in files if lines[path][0] == 0 and lines[path][1] > 0)
        print(f"coverage: {prefix}: {run_lines} of {all_lines} lines and {sum(1 for c in fns if c > 0)} of "
              f"{len(fns)} functions run; {idle} of {len(files)} files run no line")
    print("coverage: allowances: " + ", ".join(f"{k} {v}" for k, v in kinds.items()))
    if last is not None:
        print(f"coverage: against the last report: {len(newly_run)} now run, {len(no_longer)} no longer run, "
              f"{new_functions} new, {gone} gone")
        for f in newly_run[:20]:
            print(f"coverage: now run: {f}")
        if len(newly_run) > 20:
            print(f"coverage: now run: ... and {len(newly_run) - 20} more")
    if args.ratchet:
        print(f"coverage: not yet reached: {not_yet}")
    if args.write_last:
        # A file a line, so that a refresh's diff names the files that changed.
        last_summary = summary(report)
        with open(args.write_last, "w", encoding="utf-8") as f:
            f.write('{"checked": ' + json.dumps(last_summary["checked"]) + ', "files": {\n')
            f.write(",\n".join(json.dumps(path) + ": " + json.dumps(entry)
                               for path, entry in last_summary["files"].items()))
            f.write("\n}}\n")
        print(f"coverage: wrote {args.write_last}")
    # While the ratchet holds, a function that ran before and not now is
    # printed but does not fail: some paths are reached only by timing until
    # their runs wait for them, and a flake must not turn CI red.
    failed = bool(unrun or problems or (no_longer and not args.ratchet))
    print("coverage: FAILED" if failed else "coverage: passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
