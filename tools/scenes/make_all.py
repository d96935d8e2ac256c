#!/usr/bin/env python3
"""Regenerates every generated scene file: the children's templates, then each
tools/scenes/make_*.py (a location's scene and animations, or a scripted visit's input).

    python3 tools/scenes/make_all.py

`git status` afterwards shows what a change to the kit or a script changed in the files.
"""
import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import kit  # noqa: E402

kit.write_characters()
print("make_all: assets/templates (the children)")
for script in sorted(glob.glob(os.path.join(HERE, "make_*.py"))):
    if os.path.basename(script) == "make_all.py":
        continue
    print("make_all: " + os.path.relpath(script, kit.ROOT))
    subprocess.run([sys.executable, script], check=True)
