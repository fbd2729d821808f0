#!/usr/bin/python3
"""Packs the game's assets for the browser.

SOURCE and GENERATED are merged into OUT with sounds as Ogg Vorbis, opaque
pictures that no atlas names by file (alley themes, ball skins, previews) as
JPEG, and every other picture as a palette PNG where that keeps it close to
the original (pngquant refuses where it cannot). Font atlases stay exact:
their channels carry glyph shapes a palette would band into boxes round the
letters, only packed tighter. Debian's python3 and PIL.
"""
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

JPEG_QUALITY = 85
MUSIC_QUALITY = "3"   # Vorbis quality: music is most of the sound bytes
EFFECT_QUALITY = "4"


def sound(path):
    quality = MUSIC_QUALITY if os.sep + "Music" + os.sep in path else EFFECT_QUALITY
    subprocess.run(["sox", path, "-C", quality, path[:-4] + ".ogg"], check=True)
    os.remove(path)


def picture(path, named_by_atlas):
    if os.sep + "FontAtlases" + os.sep in path or os.path.basename(path).startswith("FontAtlas"):
        # The same pixels, packed tighter than the generator writes them.
        with Image.open(path) as image:
            image.load()
            image.save(path, optimize=True)
        return
    if not named_by_atlas:
        with Image.open(path) as image:
            rgba = image.convert("RGBA")
            if rgba.getextrema()[3][0] == 255:
                rgba.convert("RGB").save(path[:-4] + ".jpg", quality=JPEG_QUALITY, optimize=True)
                os.remove(path)
                return
    subprocess.run(["pngquant", "--quality=70-100", "--speed", "4", "--strip", "--skip-if-larger", "--force",
                    "--ext", ".png", path], check=False, stderr=subprocess.DEVNULL)


def main():
    source, generated, out = sys.argv[1:4]
    staging = out + ".tmp"
    shutil.rmtree(staging, ignore_errors=True)
    shutil.copytree(source, staging)
    shutil.copytree(generated, staging, dirs_exist_ok=True, ignore=shutil.ignore_patterns("AppIcon", ".stamp"))
    jobs = []
    for folder, _, files in os.walk(staging):
        # Atlases and fonts name their pictures with the extension; the top
        # folder's pictures are left alone the same way.
        named = folder == staging or any(f.endswith(".json") for f in files)
        for f in files:
            path = os.path.join(folder, f)
            if f.endswith(".wav"):
                jobs.append((sound, path))
            elif f.endswith(".png"):
                jobs.append((picture, path, named))
    with ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        for result in [pool.submit(job[0], *job[1:]) for job in jobs]:
            result.result()
    shutil.rmtree(out, ignore_errors=True)
    os.rename(staging, out)


if __name__ == "__main__":
    main()
