#!/usr/bin/env python3
"""Lists the functions that nothing the app runs can ever call, from the
relocations of the objects a build links into the app:

  coverage-references.py BUILD OUTPUT.json [--program app/glimmora]

Every call, every address taken of a function and every vtable entry is a
relocation in an object file, once each function has a section of its own
(the coverage build compiles with -ffunction-sections: without it a call
to a local function of the same source needs no relocation and would go
unseen). The objects of the program (its own and those of every library it
links, as BUILD/build.ninja names them: unit tests and tools are not the
app) give a graph: a function or data object refers to what its
relocations name. What `main` and the static initialisers (.init_array)
reach through it can be called; every other function of the program cannot,
whatever its name: no call, no pointer to it, no vtable of an object the app
makes. A lambda is reached only through what builds it, so one inside an
unreached function is unreached too.

Objects that are never made:
- A class's vtable counts as named by code that can run only once that
  code makes a whole object of the class (calls its complete-object
  constructor): its own constructors and destructors name it for every
  object of a derived class too, and while those run a virtual call does
  not leave the class. So the default of a base class that every class the
  app makes overrides is unreached.
  A whole object made without a constructor call (an implicit constructor
  is written into its maker) names the vtable from its maker's own code.
- A class's destructor counts only once some constructor of it can run: a
  holder's clean-up names the destructor of an object it may never hold.
  This holds only for a class with a constructor in the objects: one
  without can be made with no call.

OUTPUT: {"unreached": [demangled names, in the form gcov prints them]}; a
name counts only when every copy of it (a local function of several
sources, a constructor's variants) is unreached.
"""

import argparse
import bisect
import collections
import json
import os
import re
import struct
import subprocess
import sys

ROOT_SECTIONS = (".init_array", ".fini_array", ".preinit_array", ".ctors", ".dtors")
# Relocations that say nothing of calls: unwinding and debugging tables, an
# exception table's landing pads (inside the function they belong to).
IGNORED_SECTIONS = (".eh_frame", ".debug", ".gcc_except_table", ".note", ".comment", ".stab")
# x86-64 relocations whose field is relative to its own place: a section
# symbol's addend then points 4 bytes before what the instruction names.
PC_RELATIVE = {2, 4, 9, 13, 15, 24, 26, 41, 42}
SHT_SYMTAB, SHT_RELA, SHT_SYMTAB_SHNDX = 2, 4, 18
STT_OBJECT, STT_FUNC, STT_SECTION = 1, 2, 3
SHN_UNDEF, SHN_LORESERVE, SHN_XINDEX = 0, 0xff00, 0xffff
# A constructor or destructor (Itanium C++ ABI): _ZN <class's nested name>
# C1 (complete object) C2 (base object) C3 (allocating), D0 (deleting)
# D1 (complete) D2 (base), then E and the parameters.
STRUCTOR = re.compile(r"^_ZN(.+?)(C[123]|D[012])E")
COMPLETE = ("C1", "C3")


def ninja_builds(build):
    """{output: inputs} of BUILD/build.ninja: its explicit and implicit
    inputs and the libraries of its LINK_LIBRARIES (a shared library it
    links stands only there)."""
    out = {}
    with open(os.path.join(build, "build.ninja"), encoding="utf-8") as f:
        text = f.read().replace("$\n", " ")
    targets = []
    for line in text.splitlines():
        if line.startswith("build "):
            head, _, rest = line[6:].partition(": ")
            rest = rest.partition(" || ")[0]
            parts = rest.split(" | ")
            inputs = parts[0].split()[1:] + (parts[1].split() if len(parts) > 1 else [])
            targets = [t.replace("$:", ":") for t in head.split(" | ")[0].split()]
            for target in targets:
                out[target] = list(inputs)
        elif line.startswith("  LINK_LIBRARIES = "):
            libraries = [w for w in line.split("=", 1)[1].split() if not w.startswith(("-", "/"))]
            for target in targets:
                out[target] += libraries
        elif not line.startswith(" "):
            targets = []
    return out


def program_objects(build, program):
    """The object files linked into `program`, through every library it links."""
    builds = ninja_builds(build)
    seen, objects, todo = set(), set(), [program]
    while todo:
        target = todo.pop()
        if target in seen or target not in builds:
            continue
        seen.add(target)
        for item in builds[target]:
            if item.endswith(".o"):
                objects.add(os.path.join(build, item))
            elif item.endswith((".a", ".so")) or ".so." in item:
                todo.append(item)
    return sorted(objects)


def c_string(table, offset):
    end = table.find(b"\0", offset)
    return table[offset:end].decode("utf-8", "replace")


class Elf:
    """The sections, symbols and relocations of one relocatable ELF64 object."""

    def __init__(self, data):
        if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
            raise ValueError("not a little-endian ELF64 object")
        shoff, = struct.unpack_from("<Q", data, 0x28)
        shnum, shstrndx = struct.unpack_from("<HH", data, 0x3C)
        first = struct.unpack_from("<IIQQQQIIQQ", data, shoff)
        # Past 65,279 sections (a unity source with a section a function)
        # the counts move into the first section header.
        if shnum == 0:
            shnum = first[5]
        if shstrndx == SHN_XINDEX:
            shstrndx = first[6]
        self.data = data
        self.headers = [struct.unpack_from("<IIQQQQIIQQ", data, shoff + 64 * i) for i in range(shnum)]
        names = self.bytes_of(shstrndx)
        self.names = [c_string(names, h[0]) for h in self.headers]

    def bytes_of(self, index):
        h = self.headers[index]
        return self.data[h[4]:h[4] + h[5]]

    def symbols(self):
        """[(name, type, bind, section index, value, size)] of the symbol table."""
        table = next((i for i, h in enumerate(self.headers) if h[1] == SHT_SYMTAB), None)
        if table is None:
            return []
        extended = next((i for i, h in enumerate(self.headers) if h[1] == SHT_SYMTAB_SHNDX and h[6] == table), None)
        shndx = self.bytes_of(extended) if extended is not None else b""
        strings = self.bytes_of(self.headers[table][6])
        raw = self.bytes_of(table)
        out = []
        for n, (name, info, _, ndx, value, size) in enumerate(struct.iter_unpack("<IBBHQQ", raw)):
            if ndx == SHN_XINDEX and shndx:
                ndx, = struct.unpack_from("<I", shndx, 4 * n)
            out.append((c_string(strings, name), info & 0xF, info >> 4, ndx, value, size))
        return out

    def relocations(self):
        """(section index it applies to, [(offset, symbol index, type, addend)])."""
        for i, h in enumerate(self.headers):
            if h[1] != SHT_RELA:
                continue
            rows = [(off, info >> 32, info & 0xFFFFFFFF, addend)
                    for off, info, addend in struct.iter_unpack("<QQq", self.bytes_of(i))]
            yield h[7], rows


def structor(name):
    """(the class's nested name, the variant) of a constructor or
    destructor's mangled name, else None."""
    m = STRUCTOR.match(name)
    return (m.group(1), m.group(2)) if m else None


def vtable_class(name):
    """The nested name a vtable's mangled name gives its class, in the form
    a constructor's name holds it, else None."""
    if not name.startswith("_ZTV"):
        return None
    rest = name[4:]
    return rest[1:-1] if rest.startswith("N") and rest.endswith("E") else rest


class Graph:
    def __init__(self):
        self.ids = {}
        self.names = {}  # node -> its symbol's name
        self.edges = collections.defaultdict(set)
        self.aliases = collections.defaultdict(set)  # symbols of one piece of code
        self.roots = set()
        self.functions = collections.defaultdict(set)  # mangled name -> its nodes

    def node(self, key):
        if key not in self.ids:
            self.ids[key] = len(self.ids)
            self.names[self.ids[key]] = key[-1] if isinstance(key[-1], str) else ""
        return self.ids[key]

    def add_object(self, number, data):
        elf = Elf(data)
        symbols = elf.symbols()
        node_of = []  # per symbol index: its node, or None
        spans = collections.defaultdict(list)  # section index -> [(start, end, node)]
        for name, kind, bind, ndx, value, size in symbols:
            defined = name and ndx != SHN_UNDEF and ndx < SHN_LORESERVE
            if not name or kind == STT_SECTION:
                node_of.append(None)
                continue
            # Globals and weak (COMDAT) copies are one thing across objects;
            # a local is its object's own.
            node = self.node(("g", name) if bind != 0 else (number, name))
            node_of.append(node)
            if defined and kind in (STT_FUNC, STT_OBJECT):
                spans[ndx].append((value, value + max(size, 1), node))
                if kind == STT_FUNC:
                    self.functions[name].add(node)
                    if name == "main" and bind == 1:
                        self.roots.add(node)
        starts = {}
        for ndx, rows in spans.items():
            rows.sort()
            starts[ndx] = [r[0] for r in rows]
            # Aliases (a constructor's variants) share their code: reaching
            # one reaches what the code names.
            for a, b in zip(rows, rows[1:]):
                if a[0] == b[0]:
                    self.aliases[a[2]].add(b[2])
                    self.aliases[b[2]].add(a[2])

        def at(ndx, offset):
            """The symbol of section `ndx` holding `offset`, else the section."""
            i = bisect.bisect_right(starts.get(ndx, []), offset) - 1
            if i >= 0 and spans[ndx][i][0] <= offset < spans[ndx][i][1]:
                return spans[ndx][i][2]
            return self.node((number, "section", ndx))

        for applies_to, rows in elf.relocations():
            section = elf.names[applies_to] if applies_to < len(elf.names) else ""
            if section.startswith(IGNORED_SECTIONS):
                continue
            root = section.startswith(ROOT_SECTIONS)
            for offset, symbol, kind, addend in rows:
                if symbol == 0 or symbol >= len(symbols):
                    continue
                name, stype, _, ndx, _, _ = symbols[symbol]
                if stype == STT_SECTION:
                    named = at(ndx, addend + (4 if kind in PC_RELATIVE else 0))
                else:
                    named = node_of[symbol]
                    if named is None:
                        continue
                if root:
                    self.roots.add(named)
                else:
                    self.edges[at(applies_to, offset)].add(named)

    def reached(self):
        classes = collections.defaultdict(lambda: [False, False])  # class -> [made at all, made whole]
        for name in self.names.values():
            found = structor(name)
            if found and found[1].startswith("C"):
                classes[found[0]]
        waiting = collections.defaultdict(list)  # (class, whole) -> nodes named on that condition
        seen = set(self.roots)
        todo = list(self.roots)

        def reach(node):
            if node not in seen:
                seen.add(node)
                todo.append(node)

        def release(cls, whole):
            state = classes[cls]
            if state[whole]:
                return
            state[whole] = True
            for node in waiting.pop((cls, whole), ()):
                reach(node)

        while todo:
            at = todo.pop()
            own = structor(self.names[at])
            for nxt in self.aliases.get(at, ()):
                reach(nxt)
            for nxt in self.edges.get(at, ()):
                name = self.names[nxt]
                named = structor(name)
                # A call of a constructor makes an object of its class.
                if named and named[1].startswith("C") and named[0] in classes:
                    release(named[0], False)
                    if named[1] in COMPLETE:
                        release(named[0], True)
                cls = vtable_class(name)
                if cls is not None and own and own[0] == cls:
                    # A class's own vtable, named by its own constructors
                    # and destructors: live only once an object of it is made whole.
                    if not classes[cls][True]:
                        waiting[(cls, True)].append(nxt)
                        continue
                elif named and named[1].startswith("D") and named[0] in classes and not (own and own[0] == named[0]):
                    if not classes[named[0]][False]:
                        waiting[(named[0], False)].append(nxt)
                        continue
                reach(nxt)
        return seen


def demangle(names):
    done = subprocess.run(["c++filt"], input="\n".join(names) + "\n", capture_output=True, text=True, check=True)
    return done.stdout.splitlines()


def unreached_functions(objects):
    graph = Graph()
    for number, path in enumerate(objects):
        with open(path, "rb") as f:
            graph.add_object(number, f.read())
    reached = graph.reached()
    dead = sorted(n for n, nodes in graph.functions.items() if not nodes & reached)
    live = sorted(n for n, nodes in graph.functions.items() if nodes & reached)
    live_names = set(demangle(live)) if live else set()
    return sorted(set(demangle(dead)) - live_names) if dead else []


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build")
    ap.add_argument("output")
    ap.add_argument("--program", default="app/glimmora")
    args = ap.parse_args(argv)
    objects = program_objects(args.build, args.program)
    if not objects:
        print(f"coverage-references: no objects of {args.program} in {args.build}/build.ninja", file=sys.stderr)
        return 1
    unreached = unreached_functions(objects)
    with open(args.output, "w", encoding="utf-8") as f:
        json.dump({"program": args.program, "objects": len(objects), "unreached": unreached}, f, indent=0)
    print(f"coverage-references: {len(unreached)} functions of {args.program} ({len(objects)} objects) "
          f"are reached by nothing the app runs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
