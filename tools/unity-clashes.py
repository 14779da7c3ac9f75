#!/usr/bin/env python3
"""Lists the names that two sources of a folder both define at file level.

    tools/unity-clashes.py <folder>...     (e.g. programs/qvbeam/model/tests)

In a unity build the sources of a batch are compiled as one, so the names of
their unnamed namespaces and their static functions and variables meet: two
of one name no longer compile, and a function of one name with other
parameters joins the other file's overloads. For each folder this prints
every such name with the files and signatures, then the fewest sources that,
compiled on their own (VKALO_UNITY_SEPARATE in cmake/VkaloUnity.cmake), keep
the others apart. Names that clash with a header's are found by building.
Needs Universal Ctags.
"""
import collections
import glob
import json
import os
import subprocess
import sys


def file_level_names(sources):
    """(name, file, kind, signature) of what each source defines at file level."""
    command = ["ctags", "--output-format=json", "--fields=+sSKZF", "--extras=-q",
               "--kinds-c++=fvcsgtdn", "-f", "-"] + sources
    output = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    for line in output.splitlines():
        tag = json.loads(line)
        if tag.get("_type") != "tag":
            continue
        scope = tag.get("scope", "")
        in_unnamed = scope.startswith("__anon") and "::" not in scope
        if in_unnamed or (tag.get("fileScope") and not scope):
            yield tag["name"], tag["path"], tag.get("kind", ""), tag.get("signature", "")


def sources_to_separate(groups):
    """The fewest sources (greedily) after whose removal no group keeps two."""
    separate = set()
    while True:
        live = [[f for f in group if f not in separate] for group in groups]
        live = [group for group in live if len(group) > 1]
        if not live:
            return sorted(separate)
        counts = collections.Counter(f for group in live for f in group)
        separate.add(counts.most_common(1)[0][0])


def report(folder):
    sources = sorted(glob.glob(os.path.join(folder, "*.cpp")))
    by_name = collections.defaultdict(set)
    for name, path, kind, signature in file_level_names(sources):
        by_name[name].add((path, kind, signature))
    groups = []
    for name, places in sorted(by_name.items()):
        files = sorted({path for path, _, _ in places})
        if len(files) > 1:
            groups.append(files)
            print(f"{folder}: {name}")
            for path, kind, signature in sorted(places):
                print(f"    {os.path.basename(path)}: {kind} {signature}")
    for path in sources_to_separate(groups):
        print(f"  separate: {path}")


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for folder in sys.argv[1:]:
        report(folder.rstrip("/"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
