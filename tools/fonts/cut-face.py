#!/usr/bin/env python3
"""Cuts a Chinese face down to the characters that the game can show.

    cut-face.py FACE OUTPUT TEXT...

Keeps every character of GBK, the set that Chinese systems write names and messages in, so that a text from outside the
game (the SDK's toasts and records, with the players' names in them) finds its glyphs too, and every other
character of the TEXT files (the game's tables, templates, texts and code). The texts that the game shows are checked
against the cut face: by the assets test for the language tables, and by playtest's check-texts for each screen.
"""

import sys

from fontTools import subset


def gbk():
    """Every character that GBK encodes, as the language's own codec reads it: about 21,900, with the rare ones of
    names that the smaller simplified set lacks."""
    characters = set()
    for high in range(0x81, 0xFF):
        for low in range(0x40, 0xFF):
            try:
                characters.add(bytes([high, low]).decode("gbk"))
            except UnicodeDecodeError:
                pass  # a hole in the table
    return characters


def main(face, output, *texts):
    characters = gbk() | {chr(code) for code in range(0x20, 0x7F)}
    for path in texts:
        with open(path, encoding="utf-8") as text:
            characters |= {character for character in text.read() if ord(character) >= 0x80}
    options = subset.Options()
    options.font_number = 0  # the proportional face of the collection
    options.hinting = False  # the text renderer does not use it
    options.name_IDs = ["*"]  # keeps the licence and the face's names
    options.name_languages = ["*"]
    options.drop_tables += ["FFTM"]  # the font editor's time stamps
    font = subset.load_font(face, options)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=sorted(map(ord, characters)))
    cutter.subset(font)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
