"""The kit of SVG shapes that every picture is drawn from.

Each shape takes a recipe (size, colours, text, options) and returns one SVG document. The
colours a shape reads, in order, and its options are listed in its docstring; docs/assets.md
repeats them for people who write recipes.
"""
import math
from xml.sax.saxutils import escape

FONT = "WenQuanYi Micro Hei"


class ShapeError(ValueError):
    pass


def _paint(colour, attribute="fill"):
    hex_colour, opacity = colour
    if opacity >= 1.0:
        return f'{attribute}="{hex_colour}"'
    return f'{attribute}="{hex_colour}" {attribute}-opacity="{opacity:g}"'


def _colour(recipe, index, default):
    return recipe.colours[index] if index < len(recipe.colours) else default


def _number(recipe, option, default):
    try:
        return float(recipe.options.get(option, default))
    except ValueError:
        raise ShapeError(f"option {option} is no number: {recipe.options[option]!r}") from None


def _document(recipe, body):
    w, h = recipe.width, recipe.height
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{body}</svg>')


def _text(content, x, y, size, colour, weight="bold", anchor="middle"):
    # The baseline sits a third of the size below the centre line, which centres Chinese
    # and Latin glyphs of this font alike.
    return (f'<text x="{x:g}" y="{y + size * 0.35:g}" font-family="{FONT}" font-size="{size:g}" '
            f'font-weight="{weight}" text-anchor="{anchor}" {_paint(colour)}>{escape(content)}</text>')


def _rounded(x, y, w, h, radius, paint):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{radius:g}" {paint}/>'


def _label(recipe, colour):
    if not recipe.text:
        return ""
    size = _number(recipe, "font", min(recipe.height * 0.45, 26))
    return _text(recipe.text, recipe.width / 2, recipe.height / 2, size, colour)


def plain(recipe):
    """A filled rectangle. Colours: fill. Options: radius."""
    radius = _number(recipe, "radius", 0)
    fill = _colour(recipe, 0, ("#000000", 0.0))
    return _document(recipe, _rounded(0, 0, recipe.width, recipe.height, radius, _paint(fill)))


def frame(recipe):
    """A window: rounded panel with an edge and an optional accent rule.
    Colours: fill, edge, rule. Options: radius, edge (width), rule (its top, from the top)."""
    radius, edge = _number(recipe, "radius", 16), _number(recipe, "edge", 2)
    fill = _colour(recipe, 0, ("#17243A", 1.0))
    stroke = _colour(recipe, 1, ("#34496E", 1.0))
    half = edge / 2
    body = _rounded(half, half, recipe.width - edge, recipe.height - edge, radius,
                    f'{_paint(fill)} {_paint(stroke, "stroke")} stroke-width="{edge:g}"')
    if "rule" in recipe.options:
        top = _number(recipe, "rule", 0)
        rule = _colour(recipe, 2, ("#F5872B", 1.0))
        body += _rounded(edge, top, recipe.width - 2 * edge, 3, 0, _paint(rule))
    return _document(recipe, body)


def button(recipe):
    """A flat button with a darker lip along its bottom and an optional title.
    Colours: face, edge, title. Options: radius, lip (height), font."""
    radius, lip = _number(recipe, "radius", 12), _number(recipe, "lip", 3)
    face = _colour(recipe, 0, ("#F5872B", 1.0))
    edge = _colour(recipe, 1, face)
    w, h = recipe.width, recipe.height
    body = _rounded(1, 1, w - 2, h - 2, radius, _paint(edge))
    body += _rounded(1, 1, w - 2, h - 2 - lip, radius, _paint(face))
    body += _label(recipe, _colour(recipe, 2, ("#F3F6FB", 1.0)))
    return _document(recipe, body)


def badge(recipe):
    """A round or pill-shaped marker with an optional word or figure.
    Colours: fill, ring, text. Options: ring (width), font."""
    w, h = recipe.width, recipe.height
    ring = _number(recipe, "ring", 0)
    fill = _colour(recipe, 0, ("#FF5470", 1.0))
    stroke = f'{_paint(_colour(recipe, 1, fill), "stroke")} stroke-width="{ring:g}"' if ring else ""
    body = _rounded(ring / 2, ring / 2, w - ring, h - ring, (h - ring) / 2, f"{_paint(fill)} {stroke}")
    body += _label(recipe, _colour(recipe, 2, ("#F3F6FB", 1.0)))
    return _document(recipe, body)


_GLYPHS = {
    "close": '<path d="M-9 -9 L9 9 M9 -9 L-9 9" {stroke}/>',
    "plus": '<path d="M-10 0 H10 M0 -10 V10" {stroke}/>',
    "minus": '<path d="M-10 0 H10" {stroke}/>',
    "check": '<path d="M-10 0 L-3 8 L10 -8" {stroke}/>',
    "music": ('<path d="M-4 8 V-10 L10 -13 V5" {stroke}/><circle cx="-8" cy="8" r="4" {fill}/>'
              '<circle cx="6" cy="5" r="4" {fill}/>'),
    "sound": ('<path d="M-12 -5 H-6 L2 -12 V12 L-6 5 H-12 Z" {fill}/>'
              '<path d="M6 -6 Q10 0 6 6 M9 -10 Q16 0 9 10" {stroke}/>'),
}


def icon(recipe):
    """A glyph on a round backing. Colours: backing, glyph, ring.
    Options: glyph (close, plus, minus, check, music, sound), struck (yes: crossed out), ring."""
    name = recipe.options.get("glyph", "")
    if name not in _GLYPHS:
        raise ShapeError(f"no glyph {name!r}; the kit has {', '.join(sorted(_GLYPHS))}")
    w, h = recipe.width, recipe.height
    ring = _number(recipe, "ring", 2)
    backing, glyph = _colour(recipe, 0, ("#223454", 1.0)), _colour(recipe, 1, ("#F3F6FB", 1.0))
    ring_paint = f'{_paint(_colour(recipe, 2, ("#34496E", 1.0)), "stroke")} stroke-width="{ring:g}"'
    radius = min(w, h) / 2 - ring / 2
    body = f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{radius:g}" {_paint(backing)} {ring_paint}/>'
    stroke = f'fill="none" {_paint(glyph, "stroke")} stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"'
    drawing = _GLYPHS[name].format(stroke=stroke, fill=_paint(glyph))
    if recipe.options.get("struck") == "yes":
        drawing += '<path d="M-13 13 L13 -13" {0}/>'.format(stroke.replace("3.5", "4"))
    scale = min(w, h) / 48
    body += f'<g transform="translate({w / 2:g} {h / 2:g}) scale({scale:g})">{drawing}</g>'
    return _document(recipe, body)


def portrait(recipe):
    """A player's head and shoulders in a well, the jersey carrying the number.
    Colours: well, jersey, skin, hair. Text: the number. Options: radius."""
    w, h = recipe.width, recipe.height
    radius = _number(recipe, "radius", 12)
    well, jersey = _colour(recipe, 0, ("#223454", 1.0)), _colour(recipe, 1, ("#3F8CFF", 1.0))
    skin, hair = _colour(recipe, 2, ("#C68A5C", 1.0)), _colour(recipe, 3, ("#2A1F1A", 1.0))
    cx = w / 2
    body = _rounded(0, 0, w, h, radius, _paint(well))
    body += (f'<path d="M{w * 0.14:g} {h:g} Q{w * 0.16:g} {h * 0.66:g} {cx:g} {h * 0.64:g} '
             f'Q{w * 0.84:g} {h * 0.66:g} {w * 0.86:g} {h:g} Z" {_paint(skin)}/>')
    body += (f'<path d="M{w * 0.22:g} {h:g} L{w * 0.26:g} {h * 0.7:g} Q{cx:g} {h * 0.78:g} '
             f'{w * 0.74:g} {h * 0.7:g} L{w * 0.78:g} {h:g} Z" {_paint(jersey)}/>')
    body += f'<ellipse cx="{cx:g}" cy="{h * 0.42:g}" rx="{w * 0.19:g}" ry="{h * 0.22:g}" {_paint(skin)}/>'
    body += (f'<path d="M{w * 0.31:g} {h * 0.4:g} Q{w * 0.3:g} {h * 0.16:g} {cx:g} {h * 0.17:g} '
             f'Q{w * 0.7:g} {h * 0.16:g} {w * 0.69:g} {h * 0.4:g} Q{cx:g} {h * 0.26:g} {w * 0.31:g} {h * 0.4:g} Z" '
             f'{_paint(hair)}/>')
    if recipe.text:
        # Large enough to be read on the court's tokens, where the picture is a third of its
        # size; a dark edge keeps it clear of a pale jersey.
        number = f'stroke="#0E1726" stroke-opacity="0.55" stroke-width="{h * 0.025:g}" paint-order="stroke"'
        body += _text(recipe.text, cx, h * 0.86, h * 0.24, ("#F3F6FB", 1.0)).replace(
            "<text ", f"<text {number} ", 1)
    return _document(recipe, body)


def digits(recipe):
    """A strip of equal cells, one character each, for digit labels.
    Colours: figure, shadow. Text: the characters (default 0123456789). Options: font."""
    characters = recipe.text or "0123456789"
    cell = recipe.width / len(characters)
    if cell != int(cell):
        raise ShapeError(f"the width {recipe.width} does not split into {len(characters)} equal cells")
    size = _number(recipe, "font", recipe.height * 0.8)
    figure = _colour(recipe, 0, ("#F2C14E", 1.0))
    shadow = _colour(recipe, 1, ("#0E1726", 0.6))
    body = ""
    for index, character in enumerate(characters):
        x = cell * index + cell / 2
        body += _text(character, x, recipe.height / 2 + 2, size, shadow)
        body += _text(character, x, recipe.height / 2, size, figure)
    return _document(recipe, body)


def lettering(recipe):
    """Words set in the game's type, on an optional backing.
    Colours: text, backing. Text: the words. Options: font, radius, mark (yes: a ball before them)."""
    if not recipe.text:
        raise ShapeError("lettering needs its words in the text column")
    w, h = recipe.width, recipe.height
    body = ""
    if len(recipe.colours) > 1:
        body += _rounded(0, 0, w, h, _number(recipe, "radius", 0), _paint(recipe.colours[1]))
    size = _number(recipe, "font", h * 0.5)
    colour = _colour(recipe, 0, ("#F3F6FB", 1.0))
    if recipe.options.get("mark") != "yes":
        return _document(recipe, body + _text(recipe.text, w / 2, h / 2, size, colour))
    radius, gap = h * 0.32, h * 0.12
    start = (w - 2 * radius - gap - _width(recipe.text, size)) / 2
    body += _ball(start + radius, h / 2, radius)
    body += _text(recipe.text, start + 2 * radius + gap, h / 2, size, colour, anchor="start")
    return _document(recipe, body)


def _width(text, size):
    """About how wide the text sets: Chinese characters are square, Latin ones narrower."""
    return sum(size if ord(c) >= 0x2E80 else size * 0.6 for c in text)


def _ball(cx, cy, r):
    seams = (f'<path d="M{cx - r:g} {cy:g} H{cx + r:g} M{cx:g} {cy - r:g} V{cy + r:g} '
             f'M{cx - r * 0.7:g} {cy - r * 0.7:g} Q{cx - r * 0.2:g} {cy:g} {cx - r * 0.7:g} {cy + r * 0.7:g} '
             f'M{cx + r * 0.7:g} {cy - r * 0.7:g} Q{cx + r * 0.2:g} {cy:g} {cx + r * 0.7:g} {cy + r * 0.7:g}" '
             f'fill="none" stroke="#0E1726" stroke-width="{r * 0.08:g}"/>')
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="#F5872B"/>' + seams


def glow(recipe):
    """A soft round light that fades to nothing at its edge, for particles. Colours: centre."""
    centre = _colour(recipe, 0, ("#FFFFFF", 1.0))
    hex_colour, opacity = centre
    body = ('<defs><radialGradient id="g">'
            f'<stop offset="0" stop-color="{hex_colour}" stop-opacity="{opacity:g}"/>'
            f'<stop offset="1" stop-color="{hex_colour}" stop-opacity="0"/>'
            '</radialGradient></defs>'
            f'<rect width="{recipe.width}" height="{recipe.height}" fill="url(#g)"/>')
    return _document(recipe, body)


def ball(recipe):
    """A basketball with its seams. Colours: none (the accent ball of the lettering mark)."""
    w, h = recipe.width, recipe.height
    return _document(recipe, _ball(w / 2, h / 2, min(w, h) / 2 - 1))


def _crowd(w, top, bottom, colours):
    """Rows of seat dots between two heights, coloured in a fixed scatter."""
    dots, row, y = [], 0, top
    while y < bottom:
        step = 9 + row
        for i, x in enumerate(range(int(step / 2) + (row % 2) * 4, w, step)):
            hex_colour, opacity = colours[(i * 7 + row * 3 + (i * i) % 5) % len(colours)]
            dots.append(f'<circle cx="{x}" cy="{y:g}" r="{1.6 + row * 0.35:g}" '
                        f'fill="{hex_colour}" fill-opacity="{opacity * (0.45 + row * 0.08):g}"/>')
        row, y = row + 1, y + 10 + row * 2
    return "".join(dots)


def arena(recipe):
    """A night arena behind a screen: the stands with their crowd, two spotlights and the
    court in perspective. Colours: night, stands, court, accent, then the crowd's colours."""
    w, h = recipe.width, recipe.height
    night = _colour(recipe, 0, ("#0E1726", 1.0))
    stands = _colour(recipe, 1, ("#17243A", 1.0))
    court = _colour(recipe, 2, ("#D9A566", 1.0))
    accent = _colour(recipe, 3, ("#F5872B", 1.0))
    crowd = recipe.colours[4:] or [("#34496E", 1.0)]
    floor, far, near = h * 0.5, w * 0.2, -w * 0.06
    court_d = (f"M{far:g} {floor:g} H{w - far:g} L{w - near:g} {h:g} H{near:g} Z")
    body = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{night[0]}"/><stop offset="1" stop-color="{stands[0]}"/>'
            f'</linearGradient><linearGradient id="beam" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.16"/>'
            f'<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            + _crowd(w, h * 0.2, floor - 8, crowd)
            + f'<path d="M{w * 0.12:g} 0 L{w * 0.2:g} 0 L{w * 0.42:g} {floor:g} L{w * 0.26:g} {floor:g} Z" fill="url(#beam)"/>'
            + f'<path d="M{w * 0.8:g} 0 L{w * 0.88:g} 0 L{w * 0.74:g} {floor:g} L{w * 0.58:g} {floor:g} Z" fill="url(#beam)"/>'
            + f'<path d="{court_d}" {_paint(court)}/>'
            + f'<path d="{court_d}" fill="none" stroke="#FFFFFF" stroke-width="3"/>'
            + f'<line x1="{w / 2:g}" y1="{floor:g}" x2="{w / 2:g}" y2="{h:g}" stroke="#FFFFFF" stroke-width="3"/>'
            + f'<ellipse cx="{w / 2:g}" cy="{floor + (h - floor) * 0.55:g}" rx="{w * 0.11:g}" '
              f'ry="{(h - floor) * 0.2:g}" {_paint(accent)} stroke="#FFFFFF" stroke-width="3"/>')
    return _document(recipe, body)


def court(recipe):
    """A basketball court seen from above: wooden floor, keys, arcs, circles and hoops.
    Colours: floor, lines, keys. Options: half (left or right): only that half, the picture
    being half the court's width, so that the floor between the arc and the centre circle
    can be stretched for a longer court."""
    half = recipe.options.get("half", "")
    if half not in ("", "left", "right"):
        raise ShapeError(f"half is left or right, not {half!r}")
    w, h = recipe.width * (2 if half else 1), recipe.height
    floor = _colour(recipe, 0, ("#D9A566", 1.0))
    line = _colour(recipe, 1, ("#F3F6FB", 1.0))
    key = _colour(recipe, 2, ("#F5872B", 1.0))
    m, lw = h * 0.04, max(2.0, h * 0.008)
    stroke = f'fill="none" {_paint(line, "stroke")} stroke-width="{lw:g}"'
    body = _rounded(0, 0, w, h, h * 0.03, _paint(floor))
    for i in range(1, 12):
        body += (f'<line x1="0" y1="{h * i / 12:g}" x2="{w:g}" y2="{h * i / 12:g}" '
                 f'stroke="#000000" stroke-opacity="0.05" stroke-width="1"/>')
    body += f'<rect x="{m:g}" y="{m:g}" width="{w - 2 * m:g}" height="{h - 2 * m:g}" {stroke}/>'
    body += f'<line x1="{w / 2:g}" y1="{m:g}" x2="{w / 2:g}" y2="{h - m:g}" {stroke}/>'
    body += f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{h * 0.15:g}" {stroke}/>'
    kw, kh = w * 0.19, h * 0.34
    for side in (0, 1):
        x0 = m if side == 0 else w - m - kw
        body += f'<rect x="{x0:g}" y="{(h - kh) / 2:g}" width="{kw:g}" height="{kh:g}" {_paint(key)}/>'
        body += f'<rect x="{x0:g}" y="{(h - kh) / 2:g}" width="{kw:g}" height="{kh:g}" {stroke}/>'
        edge = m + kw if side == 0 else w - m - kw
        sweep = 1 if side == 0 else 0
        body += (f'<path d="M{edge:g} {h / 2 - h * 0.15:g} A{h * 0.15:g} {h * 0.15:g} 0 0 {sweep} '
                 f'{edge:g} {h / 2 + h * 0.15:g}" {stroke}/>')
        base = m if side == 0 else w - m
        reach = w * 0.3 if side == 0 else -w * 0.3
        body += (f'<path d="M{base:g} {h * 0.1:g} H{base + reach * 0.45:g} '
                 f'Q{base + reach * 1.05:g} {h / 2:g} {base + reach * 0.45:g} {h * 0.9:g} H{base:g}" {stroke}/>')
        hoop = m + w * 0.05 if side == 0 else w - m - w * 0.05
        body += f'<circle cx="{hoop:g}" cy="{h / 2:g}" r="{h * 0.025:g}" {stroke}/>'
    if half == "right":
        body = f'<g transform="translate({-recipe.width:g} 0)">{body}</g>'
    return _document(recipe, body)


def arrow(recipe):
    """An arrow pointing along the attack. Colours: fill. Options: dir (left or right)."""
    w, h = recipe.width, recipe.height
    fill = _colour(recipe, 0, ("#3F8CFF", 1.0))
    points = [(0, h * 0.3), (w * 0.6, h * 0.3), (w * 0.6, 0), (w, h / 2), (w * 0.6, h),
              (w * 0.6, h * 0.7), (0, h * 0.7)]
    if recipe.options.get("dir") == "left":
        points = [(w - x, y) for x, y in points]
    path = " ".join(f"{x:g},{y:g}" for x, y in points)
    return _document(recipe, f'<polygon points="{path}" {_paint(fill)}/>')


def _hoop(cx, cy, r):
    net = "".join(f'<line x1="{cx - r + i * r / 2:g}" y1="{cy:g}" x2="{cx - r * 0.6 + i * r * 0.3:g}" '
                  f'y2="{cy + r * 1.1:g}" stroke="#F3F6FB" stroke-width="{r * 0.08:g}"/>' for i in range(5))
    return (f'<rect x="{cx - r * 0.2:g}" y="{cy - r * 1.6:g}" width="{r * 1.9:g}" height="{r * 1.3:g}" '
            f'fill="#F3F6FB" fill-opacity="0.85" rx="{r * 0.1:g}"/>' + net +
            f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{r:g}" ry="{r * 0.28:g}" fill="none" '
            f'stroke="#FF5470" stroke-width="{r * 0.14:g}"/>')


def _burst(cx, cy, r, colour, rays=12):
    hex_colour, opacity = colour
    body = ""
    for i in range(rays):
        a = math.tau * i / rays
        body += (f'<line x1="{cx + math.cos(a) * r * 0.45:g}" y1="{cy + math.sin(a) * r * 0.45:g}" '
                 f'x2="{cx + math.cos(a) * r:g}" y2="{cy + math.sin(a) * r:g}" stroke="{hex_colour}" '
                 f'stroke-opacity="{opacity:g}" stroke-width="{r * 0.08:g}" stroke-linecap="round"/>')
    return body


def effect(recipe):
    """One frame of a court animation. Colours: accent, words. Text: the words of its last
    frames. Options: kind (shot, dunk, block, wave), frame, frames."""
    w, h = recipe.width, recipe.height
    kind = recipe.options.get("kind", "shot")
    n, total = _number(recipe, "frame", 1), max(_number(recipe, "frames", 1), 1)
    t = (n - 1) / max(total - 1, 1)
    accent = _colour(recipe, 0, ("#F5872B", 1.0))
    words = _colour(recipe, 1, ("#F2C14E", 1.0))
    r, body = min(w, h) * 0.07, ""
    if kind == "wave":
        hex_colour, _ = accent
        for k, lag in enumerate((0.0, 0.2, 0.4)):
            p = max(0.0, min(1.0, t * 1.3 - lag))
            if p <= 0:
                continue
            body += (f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{min(w, h) * 0.48 * p:g}" fill="none" '
                     f'stroke="{hex_colour}" stroke-opacity="{(1 - p) * 0.9:g}" '
                     f'stroke-width="{min(w, h) * (0.06 - k * 0.015):g}"/>')
        return _document(recipe, body)
    hoop_x, hoop_y = w * 0.72, h * 0.36
    if kind in ("shot", "dunk"):
        body += _hoop(hoop_x, hoop_y, w * 0.1)
    if kind == "shot":
        flight = min(t / 0.75, 1.0)
        x = w * 0.12 + (hoop_x - w * 0.12) * flight
        y = h * 0.85 - math.sin(math.pi * flight * 0.9) * h * 0.55 + (hoop_y - h * 0.85) * flight * 0.4
        if t > 0.75:
            y = hoop_y + (t - 0.75) / 0.25 * h * 0.18
        body += _ball(x, y, r)
    elif kind == "dunk":
        y = h * 0.1 + (hoop_y + h * 0.08 - h * 0.1) * min(t / 0.5, 1.0)
        if t >= 0.5:
            body += _burst(hoop_x, hoop_y, w * 0.22 * (0.6 + t * 0.4), accent)
        body += _ball(hoop_x, y, r * 1.1)
    else:
        hand_y = h * 0.9 - min(t / 0.5, 1.0) * h * 0.45
        ball_x = w * 0.5 - max(0.0, t - 0.5) * w * 0.7
        ball_y = h * 0.4 - max(0.0, t - 0.5) * h * 0.3
        if t >= 0.5:
            body += _burst(w * 0.5, h * 0.42, w * 0.18, accent, rays=8)
        body += _ball(ball_x, ball_y, r)
        body += (f'<rect x="{w * 0.44:g}" y="{hand_y:g}" width="{w * 0.12:g}" height="{h * 0.2:g}" '
                 f'rx="{w * 0.05:g}" fill="#C68A5C"/>')
    if recipe.text and t >= 0.55:
        size = _number(recipe, "font", h * 0.11)
        body += _text(recipe.text, w / 2, h * 0.67, size, ("#0E1726", 0.7))
        body += _text(recipe.text, w / 2, h * 0.66, size, words)
    return _document(recipe, body)


def halfcourt(recipe):
    """Half a court seen from above, the basket at the top: floor, lines, the painted key,
    the three-point arc and half the centre circle. Colours: floor, lines, key."""
    w, h = recipe.width, recipe.height
    floor = _colour(recipe, 0, ("#D9A566", 1.0))
    line = _paint(_colour(recipe, 1, ("#F3F6FB", 1.0)), "stroke")
    key = _colour(recipe, 2, ("#F5872B", 1.0))
    cx, kw, kh, arc = w / 2, w * 0.28, h * 0.5, w * 0.42
    stroke = f'fill="none" {line} stroke-width="3"'
    body = _rounded(0, 0, w, h, _number(recipe, "radius", 14), _paint(floor))
    body += _rounded(cx - kw / 2, 0, kw, kh, 0, f'{_paint(key)} {line} stroke-width="3"')
    body += f'<circle cx="{cx:g}" cy="{kh:g}" r="{kw / 2:g}" {stroke}/>'
    body += (f'<path d="M{cx - arc:g} 0 V{h * 0.28:g} A{arc:g} {arc:g} 0 0 0 {cx + arc:g} '
             f'{h * 0.28:g} V0" {stroke}/>')
    body += f'<path d="M{cx - kw / 2:g} {h:g} A{kw / 2:g} {kw / 2:g} 0 0 1 {cx + kw / 2:g} {h:g}" {stroke}/>'
    body += f'<circle cx="{cx:g}" cy="{h * 0.08:g}" r="{h * 0.035:g}" {stroke}/>'
    body += f'<rect x="1.5" y="1.5" width="{w - 3:g}" height="{h - 3:g}" rx="12" {stroke}/>'
    return _document(recipe, body)


_TAILS = {
    # corner: the tail's three points, as fractions of (width, height) and offsets in points
    "bl": lambda w, h, r: f"M{r + 6:g} {h - 12:g} L{r - 6:g} {h:g} L{r + 26:g} {h - 12:g} Z",
    "br": lambda w, h, r: f"M{w - r - 26:g} {h - 12:g} L{w - r + 6:g} {h:g} L{w - r - 6:g} {h - 12:g} Z",
    "tl": lambda w, h, r: f"M{r + 6:g} 12 L{r - 6:g} 0 L{r + 26:g} 12 Z",
    "tr": lambda w, h, r: f"M{w - r - 26:g} 12 L{w - r + 6:g} 0 L{w - r - 6:g} 12 Z",
    "right": lambda w, h, r: f"M{w - 12:g} {h * 0.4:g} L{w:g} {h * 0.55:g} L{w - 12:g} {h * 0.62:g} Z",
}


def bubble(recipe):
    """A speech bubble with lines of words and a tail towards what it speaks of.
    Colours: fill, edge, text, first line (default: text). Text: the lines, split at "|".
    Options: radius, font, tail (bl, br, tl, tr, right; none without)."""
    if not recipe.text:
        raise ShapeError("a bubble needs its words in the text column")
    w, h = recipe.width, recipe.height
    tail = recipe.options.get("tail", "")
    if tail and tail not in _TAILS:
        raise ShapeError(f"no tail {tail!r}; the kit has {', '.join(sorted(_TAILS))}")
    radius = _number(recipe, "radius", 16)
    fill, edge = _colour(recipe, 0, ("#17243A", 1.0)), _colour(recipe, 1, ("#F5872B", 1.0))
    text = _colour(recipe, 2, ("#F3F6FB", 1.0))
    first = _colour(recipe, 3, text)
    inset = 12  # room for the tail on every side
    paint = f'{_paint(fill)} {_paint(edge, "stroke")} stroke-width="3"'
    body = _rounded(inset, inset, w - 2 * inset, h - 2 * inset, radius, paint)
    if tail:
        body += f'<path d="{_TAILS[tail](w, h, radius + inset)}" {_paint(edge)}/>'
    lines = recipe.text.split("|")
    size = _number(recipe, "font", 20)
    gap = size * 1.45
    top = h / 2 - gap * (len(lines) - 1) / 2
    for index, line in enumerate(lines):
        body += _text(line, w / 2, top + index * gap, size, first if index == 0 else text)
    return _document(recipe, body)


def hand(recipe):
    """A gloved hand pointing up, for the tutorial. Colours: glove, outline. The hand keeps its
    proportions and stands at the bottom: a taller picture leaves room above the fingertip."""
    w, full = recipe.width, recipe.height
    h = min(full, w * 1.3125)
    top = full - h
    glove, line = _colour(recipe, 0, ("#F3F6FB", 1.0)), _colour(recipe, 1, ("#0E1726", 1.0))
    paint = f'{_paint(glove)} {_paint(line, "stroke")} stroke-width="3" stroke-linejoin="round"'
    finger = (f'<rect x="{w * 0.38:g}" y="{h * 0.04:g}" width="{w * 0.22:g}" height="{h * 0.56:g}" '
              f'rx="{w * 0.11:g}" {paint}/>')
    palm = (f'<path d="M{w * 0.2:g} {h * 0.5:g} Q{w * 0.2:g} {h * 0.42:g} {w * 0.3:g} {h * 0.42:g} '
            f'H{w * 0.82:g} Q{w * 0.9:g} {h * 0.42:g} {w * 0.9:g} {h * 0.52:g} V{h * 0.78:g} '
            f'Q{w * 0.9:g} {h * 0.96:g} {w * 0.66:g} {h * 0.96:g} H{w * 0.42:g} '
            f'Q{w * 0.2:g} {h * 0.96:g} {w * 0.2:g} {h * 0.74:g} Z" {paint}/>')
    knuckles = "".join(f'<path d="M{w * x:g} {h * 0.44:g} V{h * 0.56:g}" {_paint(line, "stroke")} '
                       f'stroke-width="2" stroke-linecap="round"/>' for x in (0.66, 0.78))
    cuff = (f'<rect x="{w * 0.26:g}" y="{h * 0.84:g}" width="{w * 0.58:g}" height="{h * 0.12:g}" '
            f'rx="3" fill="#F5872B" {_paint(line, "stroke")} stroke-width="3"/>')
    return _document(recipe, f'<g transform="translate(0 {top:g})">{palm + finger + knuckles + cuff}</g>')


# The mode cards' emblems, drawn in a 100-unit square centred on 0 0: {a} the emblem's
# colour, {b} its second colour, {d} the dark of its lines.
_EMBLEMS = {
    # The caddies: a jersey with a ball under its arm.
    "caddy": ('<path d="M-30 -38 L-12 -44 Q0 -34 12 -44 L30 -38 L44 -18 L30 -8 L28 40 H-28 '
              'L-30 -8 L-44 -18 Z" fill="{a}" stroke="{d}" stroke-width="3" stroke-linejoin="round"/>'
              '<path d="M-12 -44 Q0 -30 12 -44" fill="none" stroke="{d}" stroke-width="3"/>'
              '<text x="0" y="18" font-family="{f}" font-size="30" font-weight="bold" '
              'text-anchor="middle" fill="{d}">7</text>'
              '<circle cx="32" cy="28" r="18" fill="{b}" stroke="{d}" stroke-width="2.5"/>'
              '<path d="M14 28 H50 M32 10 V46 M19 15 Q27 28 19 41 M45 15 Q37 28 45 41" fill="none" '
              'stroke="{d}" stroke-width="2"/>'),
    # The arena: a cup on its stand.
    "arena": ('<path d="M-30 -42 H30 V-14 Q30 14 0 18 Q-30 14 -30 -14 Z" fill="{a}" stroke="{d}" '
              'stroke-width="3" stroke-linejoin="round"/>'
              '<path d="M-30 -32 Q-48 -32 -46 -16 Q-44 0 -26 2 M30 -32 Q48 -32 46 -16 Q44 0 26 2" '
              'fill="none" stroke="{a}" stroke-width="6" stroke-linecap="round"/>'
              '<rect x="-7" y="18" width="14" height="14" fill="{a}" stroke="{d}" stroke-width="3"/>'
              '<rect x="-26" y="32" width="52" height="12" rx="3" fill="{b}" stroke="{d}" stroke-width="3"/>'
              '<path d="M0 -34 L5 -23 L17 -22 L8 -14 L11 -2 L0 -8 L-11 -2 L-8 -14 L-17 -22 L-5 -23 Z" '
              'fill="{b}"/>'),
    # The king challenge: a crown over its band.
    "king": ('<path d="M-44 24 L-48 -30 L-22 -6 L0 -40 L22 -6 L48 -30 L44 24 Z" fill="{a}" '
             'stroke="{d}" stroke-width="3" stroke-linejoin="round"/>'
             '<rect x="-46" y="24" width="92" height="16" rx="4" fill="{b}" stroke="{d}" stroke-width="3"/>'
             '<circle cx="-48" cy="-32" r="6" fill="{b}"/><circle cx="0" cy="-42" r="6" fill="{b}"/>'
             '<circle cx="48" cy="-32" r="6" fill="{b}"/><circle cx="0" cy="6" r="9" fill="{b}" stroke="{d}" stroke-width="2.5"/>'),
    # The elite instances: a shield with a star.
    "elite": ('<path d="M0 -46 L40 -32 V0 Q40 30 0 46 Q-40 30 -40 0 V-32 Z" fill="{a}" stroke="{d}" '
              'stroke-width="3" stroke-linejoin="round"/>'
              '<path d="M0 -24 L8 -7 L27 -5 L13 8 L17 27 L0 17 L-17 27 L-13 8 L-27 -5 L-8 -7 Z" '
              'fill="{b}" stroke="{d}" stroke-width="2.5" stroke-linejoin="round"/>'),
    # The mascot escort: a mascot's balloon on its dotted route to the finish flag.
    "escort": ('<path d="M-40 40 Q-12 8 8 26 Q28 42 44 14" fill="none" stroke="{b}" stroke-width="5" '
               'stroke-dasharray="8 7" stroke-linecap="round"/>'
               '<path d="M18 -46 V14" stroke="{d}" stroke-width="4" stroke-linecap="round"/>'
               '<path d="M20 -46 L48 -35 L20 -24 Z" fill="{b}" stroke="{d}" stroke-width="3" '
               'stroke-linejoin="round"/>'
               '<path d="M-24 12 Q-18 20 -26 26 Q-34 32 -30 40" fill="none" stroke="#F3F6FB" '
               'stroke-width="2.5" stroke-opacity="0.8"/>'
               '<ellipse cx="-24" cy="-16" rx="19" ry="24" fill="{a}" stroke="{d}" stroke-width="3"/>'
               '<path d="M-29 13 H-19 L-24 7 Z" fill="{a}" stroke="{d}" stroke-width="2" '
               'stroke-linejoin="round"/>'
               '<path d="M-34 -26 Q-31 -34 -24 -36" fill="none" stroke="#F3F6FB" stroke-width="3" '
               'stroke-linecap="round" stroke-opacity="0.7"/>'),
    # Feeding the mascots: a gem, with the plus of the level it brings.
    "feed": ('<path d="M-32 -16 L-18 -36 H18 L32 -16 L0 38 Z" fill="{a}" stroke="{d}" stroke-width="3" '
             'stroke-linejoin="round"/>'
             '<path d="M-32 -16 H32 M-18 -36 L-8 -16 L0 38 L8 -16 L18 -36" fill="none" stroke="{d}" '
             'stroke-width="2.5" stroke-linejoin="round"/>'
             '<circle cx="36" cy="28" r="14" fill="{b}" stroke="{d}" stroke-width="2.5"/>'
             '<path d="M28 28 H44 M36 20 V36" stroke="{d}" stroke-width="3.5" stroke-linecap="round"/>'),
}


def modecard(recipe):
    """A mode's card: its emblem in a lit disc over its name, the lowest quarter left free
    for a line of the screen's own.
    Colours: backing, emblem, emblem's second colour, text. Text: the mode's name.
    Options: emblem (caddy, arena, king, elite, escort, feed), radius, font."""
    name = recipe.options.get("emblem", "")
    if name not in _EMBLEMS:
        raise ShapeError(f"no emblem {name!r}; the kit has {', '.join(sorted(_EMBLEMS))}")
    if not recipe.text:
        raise ShapeError("a mode card needs its name in the text column")
    w, h = recipe.width, recipe.height
    backing = _colour(recipe, 0, ("#223454", 1.0))
    first, second = _colour(recipe, 1, ("#3F8CFF", 1.0)), _colour(recipe, 2, ("#F2C14E", 1.0))
    text = _colour(recipe, 3, ("#F3F6FB", 1.0))
    body = _rounded(0, 0, w, h, _number(recipe, "radius", 18), _paint(backing))
    cx, cy, r = w / 2, h * 0.33, min(w * 0.4, h * 0.26)
    body += f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="#0E1726" fill-opacity="0.45"/>'
    body += f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="none" {_paint(first, "stroke")} stroke-width="3" stroke-opacity="0.6"/>'
    emblem = _EMBLEMS[name].format(a=first[0], b=second[0], d="#0E1726", f=FONT)
    body += f'<g transform="translate({cx:g} {cy:g}) scale({r * 0.85 / 50:g})">{emblem}</g>'
    size = _number(recipe, "font", 30)
    body += _text(recipe.text, cx, h * 0.68, size, text)
    return _document(recipe, body)


SHAPES = {
    "modecard": modecard,
    "plain": plain,
    "frame": frame,
    "button": button,
    "badge": badge,
    "icon": icon,
    "portrait": portrait,
    "digits": digits,
    "lettering": lettering,
    "glow": glow,
    "ball": ball,
    "arena": arena,
    "court": court,
    "arrow": arrow,
    "effect": effect,
    "halfcourt": halfcourt,
    "bubble": bubble,
    "hand": hand,
}
