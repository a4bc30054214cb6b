#!/usr/bin/env python3
"""Builds the game's resource tree from assets/.

    assets/layouts/   -> ui/Resources/ccbi/      copied
    assets/tables/    -> JSON/                   copied
    assets/art/recipes.tsv -> ui/Resources/game_pic/<name>   drawn from the SVG kit
    assets/sound/sounds.tsv -> ui/Resources/game_pic/<name>  synthesised
    assets/<feature>/{layouts,tables,art,sound}/ the same, for each feature folder, also
                      inside a group of features (assets/social/chat/)
    assets/practice/  the practice server's data; not part of the tree

Only what changed is rebuilt: a manifest in the tree remembers the signature of every file
it made (its recipe and the code that draws it, or the bytes it was copied from), and files
whose source is gone are removed.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile
import zlib

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import kit  # noqa: E402
import palette  # noqa: E402
import synth  # noqa: E402

COPIED = {"layouts": "ui/Resources/ccbi", "tables": "JSON"}
PICTURES = "ui/Resources/game_pic"
# Pictures are drawn at two pixels per point, so that they stay sharp on dense screens; the
# tree says so in this file, which the game reads to size them in points.
PICTURE_SCALE = 2
PICTURE_SCALE_FILE = "picture-scale"
NOT_IN_TREE = {"practice"}
MANIFEST = ".manifest.json"


class Recipe:
    def __init__(self, name, width, height, colours, text, options):
        self.name, self.width, self.height = name, width, height
        self.colours, self.text, self.options = colours, text, options


class Problems(list):
    def add(self, where, message):
        self.append(f"{where}: {message}")


def code_signature(*modules):
    digest = hashlib.sha256()
    for module in modules:
        digest.update(pathlib.Path(module.__file__).read_bytes())
    return digest.hexdigest()[:16]


def table_rows(path, problems, columns):
    """Yields (line number, fields) of a tab-separated table; "-" stands for an empty field."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = [field.strip() for field in line.split("\t")]
        if len(fields) < 2 or len(fields) > columns:
            problems.add(f"{path}:{number}", f"expected 2 to {columns} tab-separated fields, found {len(fields)}")
            continue
        fields += [""] * (columns - len(fields))
        yield number, ["" if field == "-" else field for field in fields]


def options_of(text, where, problems):
    options = {}
    for item in text.split():
        key, equals, value = item.partition("=")
        if not equals:
            problems.add(where, f"option {item!r} is not key=value")
        options[key] = value
    return options


def safe_name(name, where, problems, suffixes):
    parts = pathlib.PurePosixPath(name).parts
    if not name or name.startswith("/") or ".." in parts:
        problems.add(where, f"{name!r} is no name inside the tree")
        return False
    if not name.endswith(suffixes):
        problems.add(where, f"{name!r} must end in {' or '.join(suffixes)}")
        return False
    return True


def picture_jobs(path, problems, signature):
    for number, (name, shape, size, colours, text, options) in table_rows(path, problems, 6):
        where = f"{path}:{number}"
        # Backdrops the game names ".jpg" are drawn as PNG data; the picture loader reads
        # the bytes, not the name.
        if not safe_name(name, where, problems, (".png", ".jpg")):
            continue
        if shape not in kit.SHAPES:
            problems.add(where, f"no shape {shape!r}; the kit has {', '.join(kit.SHAPES)}")
            continue
        try:
            width, height = (int(v) for v in size.lower().split("x"))
            if not (0 < width <= 4096 and 0 < height <= 4096):
                raise ValueError(size)
            parsed = [palette.parse(c) for c in colours.split(",") if c]
        except (ValueError, palette.ColourError) as error:
            problems.add(where, str(error) if isinstance(error, palette.ColourError) else f"size {size!r} is not WxH")
            continue
        try:
            svg = kit.SHAPES[shape](Recipe(name, width, height, parsed, text, options_of(options, where, problems)))
        except kit.ShapeError as error:
            problems.add(where, str(error))
            continue
        fields = json.dumps([shape, size, colours, text, options, PICTURE_SCALE, signature], ensure_ascii=False)
        yield (f"{PICTURES}/{name}", fields, ("picture", svg), where)


def sound_jobs(path, problems, signature):
    for number, (name, voice, seconds, options) in table_rows(path, problems, 4):
        where = f"{path}:{number}"
        if not safe_name(name, where, problems, (".mp3", ".wav")):
            continue
        if voice not in synth.VOICES:
            problems.add(where, f"no voice {voice!r}; the synthesiser has {', '.join(synth.VOICES)}")
            continue
        try:
            length = float(seconds)
        except ValueError:
            problems.add(where, f"length {seconds!r} is no number of seconds")
            continue
        fields = json.dumps([voice, seconds, options, signature])
        yield (f"{PICTURES}/{name}", fields, ("sound", voice, name, length, options_of(options, where, problems)), where)


def copy_jobs(folder, target):
    for source in sorted(p for p in folder.rglob("*") if p.is_file() and not p.name.startswith(".")):
        relative = source.relative_to(folder).as_posix()
        digest = hashlib.sha256(source.read_bytes()).hexdigest()
        yield (f"{target}/{relative}", digest, ("copy", str(source)), str(source))


def kind_jobs(kind, folder, problems):
    if kind in COPIED:
        yield from copy_jobs(folder, COPIED[kind])
    elif kind == "art" and (folder / "recipes.tsv").exists():
        yield from picture_jobs(folder / "recipes.tsv", problems, code_signature(kit, palette))
    elif kind == "sound" and (folder / "sounds.tsv").exists():
        yield from sound_jobs(folder / "sounds.tsv", problems, code_signature(synth))


KINDS = ("layouts", "tables", "art", "sound")


def kind_folders(top):
    """(kind, folder) of a top folder: itself, or a feature's folders, or those of the
    features in a group of features (assets/social/chat/layouts)."""
    if top.name in KINDS:
        return [(top.name, top)]
    found = []
    for sub in sorted(p for p in top.iterdir() if p.is_dir()):
        found += [(sub.name, sub)] if sub.name in KINDS else \
            [(kind.name, kind) for kind in sorted(sub.iterdir()) if kind.is_dir() and kind.name in KINDS]
    return found


def all_jobs(assets, problems):
    """Every file of the tree: {output: (signature, how, where it was asked for)}."""
    jobs = {}
    for top in sorted(p for p in assets.iterdir() if p.is_dir()):
        if top.name in NOT_IN_TREE:
            continue
        for kind, folder in kind_folders(top):
            for output, signature, how, where in kind_jobs(kind, folder, problems):
                if output in jobs:
                    problems.add(where, f"{output} is already made by {jobs[output][2]}")
                    continue
                jobs[output] = (signature, how, where)
    return jobs


def make(target, how, tools):
    """Makes one file of the tree at target (a temporary path beside the real one)."""
    if how[0] == "copy":
        shutil.copyfile(how[1], target)
    elif how[0] == "picture":
        svg = target + ".svg"
        pathlib.Path(svg).write_text(how[1], encoding="utf-8")
        subprocess.run([tools["rsvg"], "-f", "png", "-z", str(PICTURE_SCALE), "-o", target, svg], check=True)
        os.remove(svg)
    else:
        _, voice, name, length, options = how
        rng = random.Random(zlib.crc32(name.encode()))
        samples = synth.VOICES[voice](length, options, rng)
        if name.endswith(".wav"):
            synth.write_wave(samples, target)
            return
        pcm = target + ".wav"
        synth.write_wave(samples, pcm)
        subprocess.run([tools["lame"], "--quiet", "-b", "96", pcm, target], check=True)
        os.remove(pcm)


def build_one(out, output, how, tools):
    final = out / output
    final.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=final.parent, prefix=".building-")
    os.close(handle)
    try:
        make(temporary, how, tools)
        os.replace(temporary, final)
    except BaseException:
        if os.path.exists(temporary):
            os.remove(temporary)
        raise


def remove_stale(out, old, jobs):
    stale = [output for output in old if output not in jobs]
    for output in stale:
        (out / output).unlink(missing_ok=True)
    return stale


def build_all(out, jobs, todo, tools):
    """Makes the files in todo side by side; returns what was made and what failed."""
    made, failed = {}, []
    with concurrent.futures.ProcessPoolExecutor() as pool:
        futures = {pool.submit(build_one, out, output, jobs[output][1], tools): output for output in todo}
        for future in concurrent.futures.as_completed(futures):
            output = futures[future]
            try:
                future.result()
                made[output] = jobs[output][0]
            except Exception as error:  # one broken recipe must not lose the others
                failed.append(f"{jobs[output][2]}: {output}: {error}")
    return made, failed


def write_picture_scale(out):
    path = out / PICTURE_SCALE_FILE
    text = f"{PICTURE_SCALE}\n"
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("--lame", default="lame")
    args = parser.parse_args(argv)

    problems = Problems()
    jobs = all_jobs(args.assets, problems)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1

    args.out.mkdir(parents=True, exist_ok=True)
    write_picture_scale(args.out)
    manifest_path = args.out / MANIFEST
    old = json.loads(manifest_path.read_text()) if manifest_path.exists() else {}
    stale = remove_stale(args.out, old, jobs)
    todo = [output for output, (signature, _, _) in jobs.items()
            if old.get(output) != signature or not (args.out / output).exists()]
    kept = {output: signature for output, signature in old.items() if output in jobs and output not in todo}
    made, failed = build_all(args.out, jobs, todo, {"rsvg": args.rsvg, "lame": args.lame})
    written = manifest_path.with_suffix(".writing")
    written.write_text(json.dumps({**kept, **made}, indent=1, sort_keys=True, ensure_ascii=False))
    os.replace(written, manifest_path)

    print(f"assets: {len(jobs)} files, {len(made)} made, {len(stale)} removed")
    if failed:
        print("\n".join(sorted(failed)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
