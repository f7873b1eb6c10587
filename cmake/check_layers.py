#!/usr/bin/env python3
"""Holds each layer's sources to the layers its library links.

usage: check_layers.py SOURCE_DIR LAYER_MAP

LAYER_MAP is <build>/layers.txt, written by varto_layer(): lines
"layer <target> <folder> <targets below...>" and "internal <header>".
A source of a layer may include its own folder and those of the layers below
it (through their links); the engine and the designer include no Qt header
and no internal platform header; a public platform header includes neither
and declares no Qt class. The window layer's model files (platform/forms but
its widget-set files, WidgetSet*) include no Qt header, directly or through a
header of the tree, and declare no Qt class: their toolkit work goes through
the widget set. Prints every offence and exits 1 when there is one.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9]+|Qt[A-Za-z0-9]*/.*|q[a-z0-9_]+\.h)$")
QT_CLASS = re.compile(r"^\s*class\s+Q[A-Z]\w*\s*;")

WINDOW_LAYER = "platform/forms"
WIDGET_SET = re.compile(r"^WidgetSet\w*\.(h|cpp)$")


def read_map(path):
    folders, below, internal = {}, {}, set()
    with open(path) as f:
        for line in f:
            words = line.split()
            if not words:
                continue
            if words[0] == "layer":
                folders[words[1]] = words[2]
                below[words[1]] = words[3:]
            elif words[0] == "internal":
                internal.add(words[1])
    return folders, below, internal


def reachable(target, below, seen=None):
    seen = set() if seen is None else seen
    for t in below.get(target, []):
        if t not in seen:
            seen.add(t)
            reachable(t, below, seen)
    return seen


def layer_of(path, folders):
    """The layer whose folder holds path (the longest match), or None."""
    best = None
    for target, folder in folders.items():
        if path.startswith(folder + "/") and (best is None or len(folder) > len(folders[best])):
            best = target
    return best


def includes_of(lines):
    """(line number, quoted?, header) of each include."""
    for number, text in enumerate(lines, 1):
        m = INCLUDE.match(text)
        if m:
            yield number, m.group(1) == '"', m.group(2)


class QtReach:
    """Which headers of the tree bring in Qt, directly or through others."""

    def __init__(self, source_dir):
        self.source_dir, self.known = source_dir, {}

    def __call__(self, header):
        if header in self.known:
            return self.known[header]
        self.known[header] = False  # an include cycle adds nothing
        path = os.path.join(self.source_dir, header)
        if not os.path.isfile(path):
            return False
        with open(path, encoding="utf-8", errors="replace") as f:
            found = any(QT_HEADER.match(h) if not quoted else self(h)
                        for _, quoted, h in includes_of(f.readlines()))
        self.known[header] = found
        return found


def window_model_offences(rel, lines, speaks_qt):
    """What a window-layer model source or internal header does that only the
    widget set may (its public headers are held to more below)."""
    if not rel.startswith(WINDOW_LAYER + "/") or WIDGET_SET.match(os.path.basename(rel)):
        return []
    offences = []
    for number, text in enumerate(lines, 1):
        if QT_CLASS.match(text):
            offences.append(f"{rel}:{number}: window model file declares a Qt class")
    for number, quoted, header in includes_of(lines):
        if not quoted and QT_HEADER.match(header):
            offences.append(f"{rel}:{number}: window model file includes Qt <{header}>")
        elif quoted and speaks_qt(header):
            offences.append(
                f"{rel}:{number}: window model file includes {header}, which includes Qt")
    return offences


def check(source_dir, map_path):
    folders, below, internal = read_map(map_path)
    offences = []
    speaks_qt = QtReach(source_dir)
    for target, folder in sorted(folders.items(), key=lambda kv: kv[1]):
        allowed = {target} | reachable(target, below)
        in_platform = folder.startswith("platform/")
        for root, _, files in os.walk(os.path.join(source_dir, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                rel = os.path.relpath(os.path.join(root, name), source_dir)
                public_header = in_platform and name.endswith(".h") and rel not in internal
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    lines = f.readlines()
                if not public_header:
                    offences += window_model_offences(rel, lines, speaks_qt)
                for number, text in enumerate(lines, 1):
                    where = f"{rel}:{number}"
                    if public_header and QT_CLASS.match(text):
                        offences.append(f"{where}: public platform header declares a Qt class")
                    m = INCLUDE.match(text)
                    if not m:
                        continue
                    quoted, header = m.group(1) == '"', m.group(2)
                    if not quoted:
                        if QT_HEADER.match(header):
                            if not in_platform:
                                offences.append(f"{where}: {folder} includes Qt <{header}>")
                            elif public_header:
                                offences.append(
                                    f"{where}: public platform header includes Qt <{header}>")
                        continue
                    to = layer_of(header, folders)
                    if to is not None and to not in allowed:
                        offences.append(
                            f"{where}: {folder} includes {header} from {folders[to]}, "
                            "which is not below it")
                    if header in internal and (not in_platform or public_header):
                        who = folder if not in_platform else "public platform header"
                        offences.append(f"{where}: {who} includes internal {header}")
    for o in offences:
        print(o)
    if offences:
        print(f"{len(offences)} include(s) break the layers")
    return 1 if offences else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(check(sys.argv[1], sys.argv[2]))
