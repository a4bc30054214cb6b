"""The asset builder: what it makes from a small assets folder, and that a second run
rebuilds only what changed."""
import contextlib
import io
import json
import os
import pathlib
import struct
import sys
import tempfile
import unittest
import wave

sys.path.insert(0, os.environ.get("TIPOFF_ASSET_TOOLS", str(pathlib.Path(__file__).parents[2] / "tools/assets")))
import build_assets  # noqa: E402

RECIPES = (
    "# name\tshape\tsize\tcolours\ttext\toptions\n"
    "tongyong/ok.png\tbutton\t120x56\taccent,accent-25,night\t确 定\tradius=12\n"
    "\n"
    "white.png\tplain\t8x8\twhite\n"
)
SOUNDS = "sound/tick.wav\tclick\t0.05\n"


def png_size(path):
    data = path.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", data[16:24])


class AssetBuilder(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.temp.name)
        self.assets, self.out = root / "assets", root / "resources"
        self.write("art/recipes.tsv", RECIPES)
        self.write("sound/sounds.tsv", SOUNDS)
        self.write("layouts/panel.xml", "<Panel/>")
        self.write("hub/layouts/gui_map2.xml", "<MainPanel/>")
        self.write("hub/tables/managerExp_info.plist", "<plist><dict/></plist>")
        self.write("practice/servers.json", "{}")

    def tearDown(self):
        self.temp.cleanup()

    def write(self, name, text):
        path = self.assets / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def build(self):
        report, errors = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(report), contextlib.redirect_stderr(errors):
            status = build_assets.main(["--assets", str(self.assets), "--out", str(self.out)])
        return status, report.getvalue(), errors.getvalue()

    def test_builds_the_tree_the_search_paths_expect(self):
        status, report, _ = self.build()
        self.assertEqual(status, 0)
        self.assertIn("6 files, 6 made", report)
        pictures = self.out / "ui/Resources/game_pic"
        # Two pixels per point, as the tree declares for the game.
        self.assertEqual((self.out / "picture-scale").read_text(), "2\n")
        self.assertEqual(png_size(pictures / "tongyong/ok.png"), (240, 112))
        self.assertEqual(png_size(pictures / "white.png"), (16, 16))
        with wave.open(str(pictures / "sound/tick.wav")) as sound:
            self.assertEqual(sound.getnchannels(), 1)
            self.assertGreater(sound.getnframes(), 1000)
        self.assertEqual((self.out / "ui/Resources/ccbi/panel.xml").read_text(), "<Panel/>")
        self.assertTrue((self.out / "ui/Resources/ccbi/gui_map2.xml").exists())
        self.assertTrue((self.out / "JSON/managerExp_info.plist").exists())
        self.assertFalse(any(self.out.rglob("servers.json")), "practice data stays out of the tree")
        self.assertFalse(any(self.out.rglob(".building-*")))

    def test_a_second_run_rebuilds_only_what_changed(self):
        self.build()
        picture = self.out / "ui/Resources/game_pic/white.png"
        made = picture.stat().st_mtime_ns
        self.assertIn("0 made", self.build()[1])
        self.write("art/recipes.tsv", RECIPES.replace("white.png\tplain\t8x8", "white.png\tplain\t16x8"))
        self.assertIn("1 made", self.build()[1])
        self.assertEqual(png_size(picture), (32, 16))
        self.assertEqual(png_size(self.out / "ui/Resources/game_pic/tongyong/ok.png"), (240, 112))
        self.assertNotEqual(picture.stat().st_mtime_ns, made)

    def test_files_whose_source_went_are_removed(self):
        self.build()
        (self.assets / "layouts/panel.xml").unlink()
        status, report, _ = self.build()
        self.assertEqual(status, 0)
        self.assertIn("1 removed", report)
        self.assertFalse((self.out / "ui/Resources/ccbi/panel.xml").exists())
        self.assertNotIn("ui/Resources/ccbi/panel.xml", json.loads((self.out / ".manifest.json").read_text()))

    def test_a_deleted_output_is_made_again(self):
        self.build()
        (self.out / "ui/Resources/game_pic/white.png").unlink()
        self.assertIn("1 made", self.build()[1])

    def test_faulty_tables_name_the_file_and_line_and_build_nothing(self):
        faults = {
            "unknown.png\tsparkle\t8x8\twhite": "no shape 'sparkle'",
            "bad.png\tplain\t8by8\twhite": "is not WxH",
            "bad.png\tplain\t8x8\tmauve": "no colour of that name",
            "../escape.png\tplain\t8x8\twhite": "no name inside the tree",
            "/abs.png\tplain\t8x8\twhite": "no name inside the tree",
            "pic.gif\tplain\t8x8\twhite": "must end in .png",
            "white.png\tplain\t4x4\tnight": "already made by",
            "icon.png\ticon\t48x48\trow\t-\tglyph=kite": "no glyph 'kite'",
            "mode.png\tmodecard\t90x130\trow\t球童\temblem=kite": "no emblem 'kite'",
            "mode.png\tmodecard\t90x130\trow\t-\temblem=king": "needs its name",
            "court.png\tcourt\t60x32\tcourt\t-\thalf=top": "half is left or right",
        }
        for line, message in faults.items():
            with self.subTest(line=line):
                self.write("art/recipes.tsv", RECIPES + line + "\n")
                status, _, errors = self.build()
                self.assertEqual(status, 1)
                self.assertIn(message, errors)
                self.assertIn("recipes.tsv:", errors)
                self.assertFalse(self.out.exists(), "nothing is built from a faulty table")

    def test_faulty_sound_lines_are_refused(self):
        for line, message in {"a.ogg\tclick\t1": "must end in .mp3 or .wav",
                              "a.wav\tkazoo\t1": "no voice 'kazoo'",
                              "a.wav\tclick\tlong": "no number of seconds"}.items():
            with self.subTest(line=line):
                self.write("sound/sounds.tsv", SOUNDS + line + "\n")
                status, _, errors = self.build()
                self.assertEqual(status, 1)
                self.assertIn(message, errors)


if __name__ == "__main__":
    unittest.main()
