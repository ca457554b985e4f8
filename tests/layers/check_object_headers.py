"""Every header an object of a layer was compiled with came from that layer's sight.

The build's own dependency record (ninja -t deps: the headers the compiler read for each object)
is the proof: an include root cannot keep out SDL, which lives among the system headers, nor a
path that leads past the root. A header is in a layer's sight when it is in the layer's include
root (or another folder given for it), is the object's own source file, or is a system header
that is not SDL's.

  python3 check_object_headers.py NINJA BUILD_DIR SOURCE_DIR LAYER=OBJECTS=ROOTS ...
OBJECTS and ROOTS are lists joined with "|"; OBJECTS are the layer's object files.
"""

import os
import subprocess
import sys


def real(path, base):
    return os.path.realpath(os.path.join(base, path))


def inside(path, folder):
    return path == folder or path.startswith(folder + os.sep)


def read_deps(ninja, build):
    """Object (relative to the build folder) -> (valid, [headers, as real paths])."""
    out = subprocess.run([ninja, "-C", build, "-t", "deps"], check=True, capture_output=True, text=True).stdout
    deps = {}
    current = None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" ") and ": #deps " in line:
            target, info = line.split(": #deps ", 1)
            current = []
            deps[target] = (info.rstrip().endswith("(VALID)"), current)
        elif current is not None:
            current.append(real(line.strip(), build))
    return deps


def why_out_of_sight(header, layer, source, build):
    """None when the layer may see the header, else what it is."""
    parts = header.split(os.sep)
    if "SDL2" in parts:
        return "SDL, which only src/device/sdl may include"
    src = os.path.join(source, "src")
    if inside(header, os.path.join(src, "device")):
        return "a device, which the %s layer may not see" % layer
    if inside(header, os.path.join(src, "engine")) and layer == "game":
        return "the engine, which game code links with but may not include"
    if inside(header, source) or inside(header, build):
        return "a file reached past the %s layer's include root" % layer
    return None


def main(args):
    ninja, build, source = args[0], os.path.realpath(args[1]), os.path.realpath(args[2])
    deps = read_deps(ninja, build)
    faults = []
    counts = []
    for rule in args[3:]:
        layer, objects, roots = rule.split("=", 2)
        roots = [os.path.realpath(r) for r in roots.split("|") if r]
        objects = [o for o in objects.split("|") if o]
        for obj in objects:
            key = os.path.relpath(real(obj, build), build)
            if key not in deps:
                faults.append("%s: %s has no record of its headers; build it first" % (layer, key))
                continue
            valid, headers = deps[key]
            if not valid:
                faults.append("%s: %s's record of its headers is out of date; build it first" % (layer, key))
            own_source = headers[0] if headers else None
            seen = {}  # what it is -> the headers of that kind, in the order the compiler read them
            for header in headers:
                if header == own_source or any(inside(header, r) for r in roots):
                    continue
                why = why_out_of_sight(header, layer, source, build)
                if why:
                    seen.setdefault(why, []).append(header)
            for why, found in seen.items():
                more = " (and %d more like it)" % (len(found) - 1) if len(found) > 1 else ""
                faults.append("%s: %s used %s%s: %s" % (layer, key, found[0], more, why))
        counts.append("%d %s objects" % (len(objects), layer))
    if faults:
        print("\n".join(faults))
        return 1
    print("%s: every header each used is in its layer's sight" % ", ".join(counts))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
