#!/usr/bin/env python3
"""Holds every #include of the tree to the layer graph of tools/layers.txt.

Prints one line per include a file's layer may not have, as path:line: reason, and exits 1 when there
is any; 0 when the tree keeps to the graph; 2 when the graph file itself is malformed. With a
src/CMakeLists.txt in the tree it also checks that each busyard_layer there has the folders and DEPS
the graph gives it, so the build's arrows and the checked arrows cannot drift apart.
"""

import argparse
import re
import sys
from pathlib import Path

SCANNED = ("src", "apps", "tests", "bench", "fuzz")
SOURCES = {".cpp", ".cc"}
SUFFIXES = SOURCES | {".h", ".hpp", ".inl"}
QUOTE_ROOTS = ("src", "tests")  # the include folders the build gives: headers are "folder/file.h"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CMAKE_LAYER = re.compile(r"busyard_layer\(\s*busyard_(\w+)(.*?)\)", re.S)


class GraphError(Exception):
    pass


class Layer:
    def __init__(self, name, paths, uses, groups):
        self.name = name
        self.paths = paths
        self.uses = uses
        self.groups = groups  # group name -> True when allowed in .cpp files only
        self.reach = set()    # layers it may include, itself and transitively


class Graph:
    def __init__(self, text, origin):
        self.groups = {}  # name -> [compiled patterns]
        self.layers = {}
        self.skips = []
        for number, raw in enumerate(text.splitlines(), 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            where = f"{origin}:{number}"
            keyword, _, rest = line.partition(" ")
            if keyword == "group":
                name, *patterns = rest.split()
                if not patterns:
                    raise GraphError(f"{where}: group {name} has no pattern")
                self.groups[name] = [re.compile(p) for p in patterns]
            elif keyword == "layer":
                self._add_layer(rest, where)
            elif keyword == "skip":
                self.skips.extend(rest.split())
            else:
                raise GraphError(f"{where}: a line starts with group, layer or skip, not {keyword!r}")
        for layer in self.layers.values():
            for used in layer.uses:
                if used not in self.layers:
                    raise GraphError(f"{origin}: layer {layer.name} uses unknown layer {used}")
            for group in layer.groups:
                if group not in self.groups:
                    raise GraphError(f"{origin}: layer {layer.name} names unknown group {group}")
        for layer in self.layers.values():
            layer.reach = self._reach(layer.name, set())

    def _add_layer(self, rest, where):
        fields = [f.split() for f in rest.split(":")]
        if len(fields) != 3 or len(fields[0]) < 2:
            raise GraphError(f"{where}: a layer is NAME PATH... : LAYER... : GROUP...")
        name, *paths = fields[0]
        groups = {}
        for group in fields[2]:
            base, cpp_only = (group[:-4], True) if group.endswith(".cpp") else (group, False)
            groups[base] = cpp_only
        if name in self.layers:
            raise GraphError(f"{where}: layer {name} twice")
        self.layers[name] = Layer(name, paths, fields[1], groups)

    def _reach(self, name, seen):
        if name in seen:
            return seen
        seen.add(name)
        for used in self.layers[name].uses:
            self._reach(used, seen)
        return seen

    def layer_of(self, relpath):
        """The layer of the longest path that holds relpath, or None."""
        best, best_len = None, -1
        for layer in self.layers.values():
            for path in layer.paths:
                if (relpath == path or relpath.startswith(path + "/")) and len(path) > best_len:
                    best, best_len = layer, len(path)
        return best

    def skipped(self, relpath):
        return any(relpath == s or relpath.startswith(s + "/") for s in self.skips)

    def group_of(self, header):
        for name, patterns in self.groups.items():
            if any(p.fullmatch(header) for p in patterns):
                return name
        return None


def resolve_quoted(root, source, header):
    """The tree path a quoted include names: beside the file first, then the build's include folders."""
    candidates = [source.parent / header] + [root / r / header for r in QUOTE_ROOTS]
    for candidate in candidates:
        if candidate.is_file():
            try:
                return candidate.resolve().relative_to(root.resolve()).as_posix()
            except ValueError:  # outside the tree
                return None
    return None


def check_file(root, graph, path, layer):
    relpath = path.relative_to(root).as_posix()
    is_source = path.suffix in SOURCES
    problems = []
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, header = match.groups()
        where = f"{relpath}:{number}"
        if quote == "<":
            shown = f"<{header}>"
            group = graph.group_of(header)
            if group is None:
                problems.append(f"{where}: {shown} is in no group of the layer graph")
            elif group not in layer.groups:
                problems.append(f"{where}: {shown} is {group}, which layer {layer.name} may not include")
            elif layer.groups[group] and not is_source:
                problems.append(f"{where}: {shown} is {group}, which layer {layer.name} includes in .cpp files only")
            continue
        shown = f'"{header}"'
        target = resolve_quoted(root, path, header)
        if target is None:
            problems.append(f"{where}: {shown} is no file of the tree")
            continue
        owner = graph.layer_of(target)
        if owner is None:
            problems.append(f"{where}: {shown} is in no layer")
        elif owner.name not in layer.reach:
            problems.append(f"{where}: {shown} is in layer {owner.name}, which layer {layer.name} may not include")
    return problems


def check_tree(root, graph):
    problems = []
    for top in SCANNED:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            relpath = path.relative_to(root).as_posix()
            if graph.skipped(relpath):
                continue
            layer = graph.layer_of(relpath)
            if layer is None:
                problems.append(f"{relpath}:1: the file is in no layer of the layer graph")
                continue
            problems.extend(check_file(root, graph, path, layer))
    return problems


def check_cmake(root, graph):
    """Each busyard_layer of src/CMakeLists.txt against the graph: the same folders, the same DEPS."""
    cmake = root / "src" / "CMakeLists.txt"
    if not cmake.is_file():
        return []
    problems = []
    built = {}
    text = cmake.read_text(encoding="utf-8")
    for match in CMAKE_LAYER.finditer(text):
        name, args = match.group(1), match.group(2)
        line = text.count("\n", 0, match.start()) + 1
        words, section = {"DIRS": [], "DEPS": []}, None
        for word in args.split():
            if word in ("DIRS", "EXCLUDE", "DEPS", "PRIVATE_DEPS"):
                section = word
            elif section in words:
                words[section].append(word)
        built[name] = line
        where = f"src/CMakeLists.txt:{line}"
        layer = graph.layers.get(name)
        if layer is None:
            problems.append(f"{where}: busyard_{name} is no layer of the layer graph")
            continue
        dirs = {"src/" + d for d in words["DIRS"]}
        if dirs != set(layer.paths):
            problems.append(f"{where}: busyard_{name} builds {sorted(dirs)}, the graph has {sorted(layer.paths)}")
        deps = {d[len("busyard_"):] for d in words["DEPS"] if d.startswith("busyard_")}
        present = {u for u in layer.uses if any((root / p).exists() for p in graph.layers[u].paths)}
        if deps != present:
            problems.append(f"{where}: busyard_{name} links {sorted(deps)}, the graph has {sorted(present)}")
    for layer in graph.layers.values():
        in_src = [p for p in layer.paths if p.startswith("src/")]
        if in_src and any((root / p).is_dir() for p in in_src) and layer.name not in built:
            problems.append(f"src/CMakeLists.txt:1: layer {layer.name} of the graph has no busyard_layer")
    return problems


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=here.parent, help="the tree to check (default: this one)")
    parser.add_argument("--graph", type=Path, default=here / "layers.txt", help="the layer graph")
    args = parser.parse_args()
    try:
        graph = Graph(args.graph.read_text(encoding="utf-8"), args.graph.name)
    except (OSError, GraphError) as error:
        print(f"check-includes: {error}", file=sys.stderr)
        return 2
    root = args.root.resolve()
    problems = check_tree(root, graph) + check_cmake(root, graph)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-includes: {len(problems)} problem(s) with the layer graph ({args.graph.name})", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
