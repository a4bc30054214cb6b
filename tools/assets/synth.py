"""Sounds synthesised from nothing but arithmetic: the effects and the music loops.

Each voice takes the sound's length in seconds, its options and a seeded random source,
and returns mono samples between -1 and 1 at RATE samples a second.
"""
import math
import struct
import wave

RATE = 22050


class VoiceError(ValueError):
    pass


def _blank(seconds):
    return [0.0] * max(1, int(seconds * RATE))


def _add_tone(out, start, length, frequency, amplitude, decay, harmonics=(1.0,)):
    """Adds a decaying tone; decay is the time in seconds to fall to a third."""
    step = 2 * math.pi * frequency / RATE
    end = min(len(out), start + length)
    attack = max(1, int(0.005 * RATE))
    for i in range(max(0, start), end):
        t = i - start
        envelope = math.exp(-t / (decay * RATE)) * min(1.0, t / attack)
        value = sum(weight * math.sin(step * t * (n + 1)) for n, weight in enumerate(harmonics))
        out[i] += amplitude * envelope * value


def _add_noise(out, start, length, amplitude, decay, smooth, rng):
    """Adds a burst of noise; smooth near 1 keeps only its low sounds, near 0 its hiss."""
    end = min(len(out), start + length)
    level = 0.0
    for i in range(max(0, start), end):
        t = i - start
        level = smooth * level + (1 - smooth) * rng.uniform(-1, 1)
        out[i] += amplitude * math.exp(-t / (decay * RATE)) * (level if smooth else rng.uniform(-1, 1))


def _add_sweep(out, start, length, high, low, amplitude, decay):
    """Adds a tone that falls from high to low: a kick, a thud."""
    phase = 0.0
    end = min(len(out), start + length)
    for i in range(max(0, start), end):
        t = (i - start) / RATE
        frequency = low + (high - low) * math.exp(-t * 30)
        phase += 2 * math.pi * frequency / RATE
        out[i] += amplitude * math.exp(-t / decay) * math.sin(phase)


def click(seconds, options, rng):
    out = _blank(seconds)
    _add_tone(out, 0, len(out), 1750, 0.6, 0.012, (1.0, 0.3))
    _add_noise(out, 0, int(0.004 * RATE), 0.3, 0.002, 0.0, rng)
    return out


def swish(seconds, options, rng):
    """The net taking the ball: hiss that swells and fades."""
    out = _blank(seconds)
    level = 0.0
    for i in range(len(out)):
        t = i / len(out)
        level = 0.55 * level + 0.45 * rng.uniform(-1, 1)
        out[i] = 0.7 * math.sin(math.pi * t) ** 2 * level
    return out


def thud(seconds, options, rng):
    """A ball stopped hard: a falling low tone with a slap."""
    out = _blank(seconds)
    _add_sweep(out, 0, len(out), 180, 55, 0.9, seconds / 3)
    _add_noise(out, 0, int(0.03 * RATE), 0.4, 0.01, 0.3, rng)
    return out


def dunk(seconds, options, rng):
    """A thud and the ringing rim."""
    out = thud(seconds, options, rng)
    for frequency, weight in ((523, 0.25), (1231, 0.15), (1789, 0.1)):
        _add_tone(out, int(0.02 * RATE), len(out), frequency, weight, seconds / 3)
    return out


def boom(seconds, options, rng):
    """A deep blast: rumbling noise over a falling sub tone."""
    out = _blank(seconds)
    _add_sweep(out, 0, len(out), 120, 32, 0.8, seconds / 3)
    _add_noise(out, 0, len(out), 0.7, seconds / 4, 0.93, rng)
    return out


_NOTES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# Chords as (root step from the key, minor or not), one per bar.
_PROGRESSIONS = {
    "minor": [(0, True), (8, False), (3, False), (10, False)],
    "major": [(0, False), (7, False), (9, True), (5, False)],
    "drive": [(0, True), (10, False), (8, False), (10, False)],
}


def _frequency(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def _key(options):
    name = options.get("key", "A")
    if name[:1] not in _NOTES:
        raise VoiceError(f"no key {name!r}")
    return 45 + _NOTES[name[0]] + (1 if name[1:] == "#" else 0)


def _bar(out, start, bar, beat, root, minor, busy, rng):
    third = 3 if minor else 4
    chord = [root, root + third, root + 7]
    for note in chord:
        _add_tone(out, start, bar, _frequency(note + 12), 0.06, bar / RATE, (1.0, 0.2, 0.1))
    for n in range(4):
        at = start + n * beat
        _add_tone(out, at, beat, _frequency(root - 12), 0.22, 0.25, (1.0, 0.4))
        _add_sweep(out, at, beat, 140, 45, 0.45 if (busy or n % 2 == 0) else 0.0, 0.12)
        if n % 2 == 1:
            _add_noise(out, at, beat // 2, 0.18, 0.06, 0.2, rng)
        _add_noise(out, at + beat // 2, beat // 4, 0.05, 0.015, 0.0, rng)
    for n in range(8):
        note = chord[n % 3] + 24 + (12 if n == 7 else 0)
        _add_tone(out, start + n * beat // 2, beat, _frequency(note), 0.05, 0.18)


def music(seconds, options, rng):
    """A loop of four bars repeated to the length, fading out at the end.
    Options: key (C to B, with #), tempo (beats a minute), chords (minor, major, drive)."""
    tempo = float(options.get("tempo", 96))
    progression = _PROGRESSIONS.get(options.get("chords", "minor"))
    if progression is None:
        raise VoiceError(f"no chords {options.get('chords')!r}; try {', '.join(_PROGRESSIONS)}")
    beat = int(RATE * 60 / tempo)
    loop = [0.0] * (beat * 16)
    root = _key(options)
    for index, (step, minor) in enumerate(progression):
        _bar(loop, index * 4 * beat, 4 * beat, beat, root + step, minor, tempo >= 120, rng)
    out = _blank(seconds)
    for i in range(len(out)):
        out[i] = loop[i % len(loop)]
    fade = min(len(out), RATE)
    for i in range(fade):
        out[len(out) - fade + i] *= 1 - i / fade
    return out


VOICES = {"click": click, "swish": swish, "thud": thud, "dunk": dunk, "boom": boom, "music": music}


def write_wave(samples, path):
    """Writes 16-bit mono samples, scaled so the loudest reaches 0.85 of full."""
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.85 * 32767 / peak
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack(f"<{len(samples)}h", *(int(s * scale) for s in samples)))
