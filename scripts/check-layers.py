#!/usr/bin/env python3
"""Checks that the libraries and the headers keep to the layers.

Every library (an `rc_library` line in a CMakeLists.txt) has a place in the
order below, from the bottom up. A library may link only libraries of a lower
rank; libraries of one rank may not link each other. A source file may
include only headers of its own library or of a library it may link, save the
exceptions listed below with their reason. The library graph must also be
free of cycles, and a library links no library whose headers it never
includes. The check prints the graph and names every offending pair; it
exits with 1 when there is one.

Usage: scripts/check-layers.py [project-root]
"""
import os
import re
import sys

# Bottom up. One line a rank; the libraries of one line may not link each
# other. The tables sit below the screen machinery, whose pools, texts and
# tab pictures are named by table rows. Within the features' models the
# order is the one they use each other in (partners read the inventory, the
# shop reads both and the tutorial); the features' screens likewise.
ORDER = [
    ["engine"],
    ["framework"],
    ["data"],
    ["screens"],
    ["data_update"],
    ["protocol"],
    ["platform"],
    ["testing_support"],
    ["player"],
    ["items", "fishtank"],
    ["partners"],
    ["story_figure"],
    ["tutorial"],
    ["missions"],
    ["shop"],
    ["events"],
    ["scenery", "common"],
    ["items_screens"],
    ["shop_screens"],
    ["fishtank_scene"],
    ["partners_screens"],
    ["partners_skills"],
    ["partners_room"],
    ["missions_screens"],
    ["events_screens"],
    ["partners_fishing"],
    ["lobby"],
    ["startup", "fishing"],
    ["fishing_results"],
]

# Folders outside every library, with the rank they count at: the executable
# above all, the test support files beside their library.
EXTRA_FOLDERS = {"app": ("app", len(ORDER))}

# Links the order allows but the design does not: (library, a suffix of the
# libraries it may not link) and why.
FORBIDDEN = [
    ("lobby", "_screens", "the lobby opens the features' screens by name through the navigator"),
]

# Includes allowed against the order: (including file, included header) and
# why.
EXCEPTIONS = {
    ("testing/TableLines.h", "data/TsvTableData.h"):
        "a header-only helper of the tests, which link the tables themselves; "
        "the test support library does not use it",
}

SOURCE_DIRS_SKIP = {"build", "tests", "bench", ".git", ".ci", "content", "docs", "scripts", "cmake"}


def parse_libraries(root):
    libraries = {}
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith("build") and d != ".git"]
        if "CMakeLists.txt" not in files:
            continue
        text = open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8").read()
        text = re.sub(r"#[^\n]*", "", text)
        for match in re.finditer(r"rc_library\(\s*([A-Za-z0-9_]+)(.*?)\)", text, re.S):
            name, body = match.group(1), match.group(2)
            words = body.split()
            section, parsed = None, {"DIRS": [], "DEPS": [], "PRIVATE_DEPS": []}
            for word in words:
                if word in parsed:
                    section = word
                elif section:
                    parsed[section].append(word)
            libraries[name] = {
                "dirs": parsed["DIRS"],
                "deps": [d for d in parsed["DEPS"] + parsed["PRIVATE_DEPS"] if "::" not in d],
                "file": os.path.relpath(os.path.join(folder, "CMakeLists.txt"), root),
            }
    return libraries


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    libraries = parse_libraries(root)
    rank = {name: i for i, line in enumerate(ORDER) for name in line}
    failures = []

    for name in sorted(libraries):
        if name not in rank:
            failures.append(f"library {name} ({libraries[name]['file']}) has no place in the layer order")
    folder_library = {}
    for name, lib in libraries.items():
        for d in lib["dirs"]:
            folder_library[d] = name

    def library_of(path):
        folder = os.path.dirname(path)
        if folder in folder_library:
            return folder_library[folder]
        top = path.split("/")[0]
        if top in EXTRA_FOLDERS:
            return EXTRA_FOLDERS[top][0]
        return None

    def rank_of(name):
        if name in rank:
            return rank[name]
        for extra, r in EXTRA_FOLDERS.values():
            if extra == name:
                return r
        return None

    # Links: only downwards, never within a rank.
    for name in sorted(libraries):
        for dep in libraries[name]["deps"]:
            if dep not in libraries:
                continue
            if name in rank and dep in rank and rank[dep] >= rank[name]:
                failures.append(f"link {name} -> {dep}: {dep} is not below {name} ({libraries[name]['file']})")

    for name, suffix, why in FORBIDDEN:
        for dep in libraries.get(name, {}).get("deps", []):
            if dep.endswith(suffix):
                failures.append(f"link {name} -> {dep}: {why}")

    # Cycles, whatever the order says.
    state = {}

    def visit(node, path):
        state[node] = 1
        for dep in libraries.get(node, {}).get("deps", []):
            if dep not in libraries:
                continue
            if state.get(dep) == 1:
                cycle = path[path.index(dep):] + [dep] if dep in path else [node, dep]
                failures.append("cycle: " + " -> ".join(cycle))
            elif not state.get(dep):
                visit(dep, path + [dep])
        state[node] = 2

    for name in sorted(libraries):
        if not state.get(name):
            visit(name, [name])

    # Headers.
    used = {name: set() for name in libraries}
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        top = rel.split(os.sep)[0]
        if top in SOURCE_DIRS_SKIP or top.startswith("build"):
            dirs[:] = []
            continue
        for f in files:
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.normpath(os.path.join(rel, f)).replace(os.sep, "/")
            own = library_of(path)
            if own is None:
                continue
            for line in open(os.path.join(folder, f), encoding="utf-8", errors="replace"):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if not m:
                    continue
                header = m.group(1)
                other = library_of(header)
                if other is None or other == own:
                    continue
                if own in used:
                    used[own].add(other)
                mine, theirs = rank_of(own), rank_of(other)
                if mine is None or theirs is None or theirs < mine:
                    continue
                if (path, header) in EXCEPTIONS:
                    continue
                failures.append(f"include {path} -> {header}: {other} is not below {own}")

    # Links of libraries never included.
    for name in sorted(libraries):
        for dep in libraries[name]["deps"]:
            if dep in libraries and dep not in used[name]:
                failures.append(f"link {name} -> {dep}: {name} includes no header of {dep} "
                                f"({libraries[name]['file']})")

    print("Libraries, bottom up (rank: library -> what it links):")
    for name in sorted(libraries, key=lambda n: (rank.get(n, 999), n)):
        deps = sorted((d for d in libraries[name]["deps"] if d in libraries), key=lambda d: (rank.get(d, 999), d))
        print(f"  {rank.get(name, '?'):>2}: {name} -> {', '.join(deps) if deps else '(nothing of ours)'}")
    if failures:
        print(f"\n{len(failures)} layer fault(s):")
        for failure in failures:
            print("  " + failure)
        return 1
    print("\nNo cycle, no upward link, no upward include.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
