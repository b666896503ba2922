#!/usr/bin/env python3
"""Checks that unity-groups.py keeps apart the files that declare one name,
compiles alone the files whose macros would reach the next file, batches a
file opening a namespace only with files opening the same, and fills no batch
past its size."""
import os
import subprocess
import sys
import tempfile

GROUPS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "unity-groups.py")

FILES = {
    # Two popups, each with its own file-local BuildPopup and a constant.
    "PopupA.cpp": "namespace {\nvoid BuildPopup(engine::GameObject& root) {\n}\nconstexpr float kDivision = 10000.0f;\n}\n"
                  "void PopupA::RegisterTemplate() {\n}\n",
    "PopupB.cpp": "namespace {\n\nvoid BuildPopup(engine::GameObject& root) {\n}\n}\n",
    # The same name as a constant, a class, an alias, a template.
    "TablesA.cpp": "namespace {\nconstexpr const float kDivision = 100.0f;\n}\n",
    "FixtureA.cpp": "namespace {\nclass LobbyFixture : public ::testing::Test {};\n}\n",
    "FixtureB.cpp": "namespace {\nstruct LobbyFixture {\n};\nusing Row = std::tuple<int>;\n}\n",
    "AliasB.cpp": "namespace {\nusing Row = std::pair<int, int>;\n}\n",
    "TemplateA.cpp": "namespace {\ntemplate <typename W>\nengine::Ref<W> Widget(engine::GameObject& root) {\n}\n}\n",
    "TemplateB.cpp": "namespace {\nstd::string Widget(int n) {\n}\n}\n",
    # What reaches the next file of a batch.
    "Macro.cpp": "#define FIELD(x) x\nvoid F() {\n}\n",
    "Using.cpp": "using namespace Rivercast::Service;\nvoid G() {\n}\n",
    "UsingToo.cpp": "using namespace Rivercast::Service;\nvoid H() {\n}\n",
    "UsingOther.cpp": "using namespace engine;\nvoid K() {\n}\n",
    # Member definitions and macro uses share nothing.
    "MemberA.cpp": "void PopupA::Show() {\n}\nTEST_F(LobbyTest, Shows) {\n}\nINSTANTIATE_TEST_SUITE_P(All, T, Values(1));\n",
    "MemberB.cpp": "void PopupB::Show() {\n}\nTEST_F(LobbyTest, Hides) {\n}\nINSTANTIATE_TEST_SUITE_P(All, U, Values(2));\n",
}

APART = [("Using.cpp", "UsingOther.cpp"), ("Using.cpp", "PopupB.cpp"), ("PopupA.cpp", "PopupB.cpp"), ("PopupA.cpp", "TablesA.cpp"), ("FixtureA.cpp", "FixtureB.cpp"),
         ("FixtureB.cpp", "AliasB.cpp"), ("TemplateA.cpp", "TemplateB.cpp")]


def run(size, files):
    out = subprocess.run([sys.executable, GROUPS, str(size)] + files, capture_output=True, text=True, check=True).stdout
    return {os.path.basename(path): group for group, path in (line.split("\t") for line in out.splitlines())}


def main():
    root = tempfile.mkdtemp(prefix="rc-unity-")
    paths = []
    for name, text in FILES.items():
        path = os.path.join(root, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        paths.append(path)
    faults = []
    groups = run(8, paths)
    for a, b in APART:
        if groups[a] == groups[b]:
            faults.append(f"{a} and {b} share batch {groups[a]}")
    if groups["Macro.cpp"] != "alone":
        faults.append(f"Macro.cpp is in batch {groups['Macro.cpp']}, not alone")
    if groups["Using.cpp"] != groups["UsingToo.cpp"]:
        faults.append("two files opening the same namespace were kept apart")
    if groups["MemberA.cpp"] != groups["MemberB.cpp"]:
        faults.append("member definitions and macro uses kept two files apart")
    for size in (1, 2, 3):
        counts = {}
        for group in run(size, paths).values():
            if group != "alone":
                counts[group] = counts.get(group, 0) + 1
        if max(counts.values()) > size:
            faults.append(f"a batch of {max(counts.values())} files with a size of {size}")
    for fault in faults:
        print(fault)
    print("unity-groups: " + ("faults found" if faults else "every case kept as it should"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
