#!/usr/bin/env python3
"""Plants each kind of layer fault in a small tree and checks that
check-layers.py names it, and that the clean tree passes."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers.py")


def tree(files):
    root = tempfile.mkdtemp(prefix="rc-layers-")
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return root


CLEAN = {
    "engine/CMakeLists.txt": "rc_library(engine DIRS engine DEPS nlohmann_json::nlohmann_json)\n",
    "engine/A.h": "#pragma once\n",
    "framework/CMakeLists.txt": "rc_library(framework DIRS framework DEPS engine)\n",
    "framework/B.cpp": '#include "engine/A.h"\n',
    "player/CMakeLists.txt": "rc_library(player DIRS player DEPS framework)\n",
    "player/P.h": '#include "framework/B.h"\n',
    "lobby/CMakeLists.txt": "rc_library(lobby DIRS lobby DEPS player)\n",
    "lobby/L.cpp": '#include "player/P.h"\n',
}

CASES = [
    ("clean", {}, 0, "No cycle"),
    ("upward link", {"player/CMakeLists.txt": "rc_library(player DIRS player DEPS framework lobby)\n"}, 1,
     "link player -> lobby: lobby is not below player"),
    ("cycle", {"player/CMakeLists.txt": "rc_library(player DIRS player DEPS framework lobby)\n"}, 1, "cycle: "),
    ("upward include", {"player/P.cpp": '#include "lobby/L.h"\n'}, 1,
     "include player/P.cpp -> lobby/L.h: lobby is not below player"),
    ("unneeded link", {"lobby/CMakeLists.txt": "rc_library(lobby DIRS lobby DEPS player engine)\n"}, 1,
     "link lobby -> engine: lobby includes no header of engine"),
    ("unknown library", {"extra/CMakeLists.txt": "rc_library(extra DIRS extra DEPS engine)\n",
                         "extra/E.cpp": '#include "engine/A.h"\n'}, 1,
     "library extra (extra/CMakeLists.txt) has no place in the layer order"),
    ("lobby links a feature's screens", {"items/CMakeLists.txt": "rc_library(items_screens DIRS items DEPS player)\n",
                                         "items/I.h": '#include "player/P.h"\n',
                                         "lobby/CMakeLists.txt": "rc_library(lobby DIRS lobby DEPS player items_screens)\n",
                                         "lobby/M.cpp": '#include "items/I.h"\n'}, 1,
     "link lobby -> items_screens: the lobby opens the features' screens by name"),
    ("same rank", {"startup/CMakeLists.txt": "rc_library(startup DIRS startup DEPS fishing)\n",
                   "startup/S.cpp": '#include "fishing/F.h"\n',
                   "fishing/CMakeLists.txt": "rc_library(fishing DIRS fishing DEPS player)\n",
                   "fishing/F.h": '#include "player/P.h"\n'}, 1,
     "link startup -> fishing: fishing is not below startup"),
]

failed = 0
for name, extra, code, needle in CASES:
    files = dict(CLEAN)
    files.update(extra)
    result = subprocess.run([sys.executable, CHECK, tree(files)], capture_output=True, text=True)
    if result.returncode != code or needle not in result.stdout:
        failed += 1
        print(f"FAIL {name}: exit {result.returncode} (wanted {code}), output:\n{result.stdout}")
    else:
        print(f"ok   {name}")
sys.exit(1 if failed else 0)
