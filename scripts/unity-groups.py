#!/usr/bin/env python3
"""Groups one target's source files into batches compiled as one file each.

Files of a batch share one translation unit, so what a file declares at
namespace scope (in an anonymous namespace too: `BuildPopup`, `SetText`,
`kDivision`) meets what the others declare. A file goes into the first batch
that has room and declares none of its names. A file that defines a macro
changes what the files after it read, and is compiled alone; a file that
opens namespaces for the whole file (`using namespace`) shares a batch only
with files that open the same ones, so that each file reads what it would
read alone.

The names are read off the lines that begin at the first column (the code is
formatted so that namespace members are not indented): functions and
variables defined there, classes, enumerations and aliases. A name missed
here shows as a redefinition when the batch compiles; a name taken for one
when it is not only puts two files apart.

Usage: unity-groups.py BATCH_SIZE FILE...
Prints one line per file: its batch number, or "alone", a tab, the file.
"""
import re
import sys

DECLARATION = [
    # class Foo, struct Foo, enum class Foo, union Foo (not a forward declaration)
    re.compile(r"^(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)\s*(?:final\s*)?[:{]?"),
    # using Foo = ...;
    re.compile(r"^using\s+(\w+)\s*="),
    # a function or a variable: the name before "(", "=", "{" or "[" that no "::" qualifies
    re.compile(r"^(?!return\b|namespace\b|using\b|typedef\b|template\b|#|}|//|TEST)[\w:<>,*&\s]*?(?<![:\w])(\w+)\s*(?:\(|=|\{|\[)"),
]
MACRO = re.compile(r"^\s*#\s*define\b")
USING_NAMESPACE = re.compile(r"^using\s+namespace\s+([\w:]+)\s*;")
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "decltype", "static_assert", "alignas", "operator",
            "main"}


def names_of(path):
    """The names the file declares, whether it defines a macro, and the
    namespaces it opens for the whole file."""
    names = set()
    macro = False
    opened = set()
    with open(path, encoding="utf-8", errors="replace") as source:
        for line in source:
            if MACRO.match(line):
                macro = True
            using = USING_NAMESPACE.match(line)
            if using:
                opened.add(using.group(1))
                continue
            if not line[:1].isalpha() and not line.startswith("_"):
                continue
            for pattern in DECLARATION:
                match = pattern.match(line)
                # An upper-case name at the first column is a macro's use.
                if match and match.group(1) not in KEYWORDS and not match.group(1).isupper():
                    names.add(match.group(1))
                    break
    return names, macro, frozenset(opened)


def main():
    size = max(1, int(sys.argv[1]))
    batches = []  # [(names, opened namespaces, count)]
    for path in sys.argv[2:]:
        names, macro, opened = names_of(path)
        if macro:
            print(f"alone\t{path}")
            continue
        for number, (taken, namespaces, count) in enumerate(batches):
            if count < size and namespaces == opened and not (taken & names):
                taken |= names
                batches[number] = (taken, namespaces, count + 1)
                break
        else:
            number = len(batches)
            batches.append((set(names), opened, 1))
        print(f"{number}\t{path}")


if __name__ == "__main__":
    main()
