"""The colour table of the look, and how recipes name colours.

A colour is a palette name or #RRGGBB, optionally made darker or lighter by a percentage
("accent-15", "row+10") and given an opacity ("night@0.7"). "none" is transparent.
"""
import re

PALETTE = {
    "night": "#0E1726",    # night, wells
    "window": "#17243A",   # windows
    "row": "#223454",      # rows, second button
    "outline": "#34496E",  # outlines
    "accent": "#F5872B",   # the one accent, main button
    "figure": "#F2C14E",   # figures, rewards
    "home": "#3F8CFF",     # home team, links
    "good": "#57C785",
    "bad": "#FF5470",
    "text": "#F3F6FB",
    "quiet": "#93A4BF",    # quiet text
    "court": "#D9A566",
    "white": "#FFFFFF",
    "skin": "#C68A5C",
    "hair": "#2A1F1A",
}

_COLOUR = re.compile(r"^(#[0-9A-Fa-f]{6}|[a-z]+)(?:([+-])(\d{1,2}))?(?:@([01](?:\.\d+)?))?$")


class ColourError(ValueError):
    pass


def _shade(hex_colour, sign, percent):
    channels = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    factor = percent / 100.0
    if sign == "-":
        channels = [round(c * (1 - factor)) for c in channels]
    else:
        channels = [round(c + (255 - c) * factor) for c in channels]
    return "#" + "".join(f"{c:02X}" for c in channels)


def parse(text):
    """Returns (hex colour, opacity) for one colour of a recipe."""
    if text == "none":
        return ("#000000", 0.0)
    match = _COLOUR.match(text)
    if not match:
        raise ColourError(f"no colour: {text!r}")
    base, sign, percent, opacity = match.groups()
    if not base.startswith("#"):
        if base not in PALETTE:
            raise ColourError(f"no colour of that name in the palette: {base!r}")
        base = PALETTE[base]
    if sign:
        base = _shade(base, sign, int(percent))
    return (base.upper(), float(opacity) if opacity else 1.0)
