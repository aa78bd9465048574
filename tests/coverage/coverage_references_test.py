#!/usr/bin/env python3
"""The reading of which functions nothing the app runs can call
(scripts/coverage-references.py), against a program compiled as the
coverage build compiles.

  coverage_references_test.py READER PROGRAM.cpp
"""

import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

READER = PROGRAM = None


def load():
    spec = importlib.util.spec_from_file_location("references", READER)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class ReferencesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.references = load()
        cls.folder = tempfile.TemporaryDirectory()
        obj = os.path.join(cls.folder.name, "program.o")
        subprocess.run(["g++", "-std=c++20", "-O0", "--coverage", "-fPIC", "-ffunction-sections", "-c", PROGRAM,
                        "-o", obj], check=True)
        cls.unreached = set(cls.references.unreached_functions([obj]))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_what_main_and_the_start_up_reach_is_callable(self):
        for name in [
            "main",
            "(anonymous namespace)::calledHelper(int)",  # a local call inside one source
            "(anonymous namespace)::registeredAtStart()",  # a pointer a static initialiser stores
            "(anonymous namespace)::inTable()",  # a pointer in a constant table main reads
            "MadeByLiveCode::reachedThroughVtable()",  # the vtable of an object main makes
            "OnlyABase::inheritedDefault()",  # a base's default in the vtable of a class main makes
            "OnlyABase::~OnlyABase()",
            "Filled::~Filled()",  # a holder's clean-up of an object main makes
            "Box::reachedMember()",
            "reachedWithLambda()",
            "reachedWithLambda()::{lambda()#1}::operator()() const",
        ]:
            self.assertNotIn(name, self.unreached)

    def test_what_only_dead_code_names_is_unreached(self):
        for name in [
            "Box::unreachedMember()",
            "(anonymous namespace)::helperOfDeadCode(int)",
            "unreachedWithLambda()",
            "unreachedWithLambda()::{lambda()#1}::operator()() const",
            "MadeOnlyByDeadCode::unreachedOverride()",  # its vtable is named by dead code only
            "OnlyABase::overriddenDefault()",  # every class made with it overrides it
            "NeverMade::~NeverMade()",  # a holder's clean-up of an object nothing makes
        ]:
            self.assertIn(name, self.unreached)

    def test_the_objects_of_a_program_come_through_the_libraries_it_links(self):
        with tempfile.TemporaryDirectory() as build:
            with open(os.path.join(build, "build.ninja"), "w") as f:
                f.write("build app/prog: LINK app/main.o | lib/libstatic.a || lib/libshared.so tools/unrelated\n"
                        "  LINK_LIBRARIES = -Wl,-rpath,/x  lib/libshared.so  /usr/lib/libfmt.so\n"
                        "build lib/libstatic.a: AR lib/a.o lib/b.o\n"
                        "build lib/libshared.so: LINK lib/c.o | lib/libinner.so\n"
                        "build lib/libinner.so: LINK lib/d.o\n"
                        "build tools/unrelated: LINK tools/e.o\n"
                        "build tests/suite: LINK tests/t.o | lib/libshared.so\n")
            objects = self.references.program_objects(build, "app/prog")
        self.assertEqual([os.path.relpath(o, build) for o in objects],
                         ["app/main.o", "lib/a.o", "lib/b.o", "lib/c.o", "lib/d.o"])


if __name__ == "__main__":
    READER, PROGRAM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
