#!/usr/bin/env python3
"""Synthesises the sounds of the media library, depot/Library/Sounds, and the shutter that a screenshot plays,
depot/Sounds/Takeshot/camera.wav. The same run always gives the same bytes.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 48000
PEAK = 0.9
# Every sound ends on a short fade, so that it never stops on a click of its own.
FADE_MS = 8


def resonance(ms, hz, decay_ms, level):
    return level * math.exp(-ms / decay_ms) * math.sin(2 * math.pi * hz * ms / 1000)


def strike(ms, resonances, noise, rng):
    """A mechanical strike `ms` old: a few ringing modes and a burst of noise."""
    if ms < 0:
        return 0.0
    return sum(resonance(ms, *mode) for mode in resonances) + noise * math.exp(-ms / 1.2) * (2 * rng.random() - 1)


def camera(ms, rng):
    """The mirror swings up and the two curtains run: a thump, a sharp clack, a short rattle and a second clack."""
    mirror = [(190, 14, 0.7), (1750, 5, 1.0), (3550, 2.6, 0.7), (6200, 1.4, 0.4)]
    curtain = [(2300, 4, 1.0), (4700, 2.2, 0.6), (820, 8, 0.4)]
    rattle = 0.12 * math.exp(-((ms - 45) / 22) ** 2) * (2 * rng.random() - 1)
    return strike(ms, mirror, 0.9, rng) + rattle + 0.8 * strike(ms - 92, curtain, 0.7, rng)


class BandPass:
    """A state-variable filter whose centre can move from sample to sample."""

    def __init__(self, q):
        self.damping = 1 / q
        self.low = self.band = 0.0

    def __call__(self, value, hz):
        f = 2 * math.sin(math.pi * hz / RATE)
        self.low += f * self.band
        high = value - self.low - self.damping * self.band
        self.band += f * high
        return self.band


def whoosh(length_ms):
    """Air rushing past: noise through a band that sweeps up and back down, swelling in the middle."""
    rng = random.Random(1)
    band = BandPass(3)

    def sample(ms, _):
        t = ms / length_ms
        hz = 250 + 2600 * math.sin(math.pi * t) ** 2
        return band(2 * rng.random() - 1, hz) * math.sin(math.pi * t) ** 1.5

    return sample


def bell(ms, hz, level=1.0):
    # The partials of a small bell, each dying away sooner than the one below it.
    partials = [(1.0, 900, 1.0), (2.76, 420, 0.45), (5.40, 200, 0.25), (8.93, 110, 0.12)]
    if ms < 0:
        return 0.0
    attack = min(ms / 3, 1)
    return level * attack * sum(resonance(ms, hz * ratio, decay, part) for ratio, decay, part in partials)


def chime(ms, _):
    return bell(ms, 1318.5)


def success(ms, _):
    """Two notes a fifth apart, the higher one a moment later."""
    return bell(ms, 1046.5, 0.8) + bell(ms - 140, 1568.0)


def tone(ms, hz, length_ms):
    """A soft beep: a sine with a little of its third harmonic, rounded at both ends."""
    if ms < 0 or ms > length_ms:
        return 0.0
    envelope = math.sin(math.pi * ms / length_ms) ** 0.5
    phase = 2 * math.pi * hz * ms / 1000
    return envelope * (math.sin(phase) + 0.2 * math.sin(3 * phase))


def alert(ms, _):
    return sum(tone(ms - start, 880, 110) for start in (0, 180))


def notification(ms, _):
    """A quick rising blip."""
    if ms > 160:
        return 0.0
    hz = 600 + 900 * ms / 160
    return math.sin(math.pi * ms / 160) * math.sin(2 * math.pi * hz * ms / 1000)


# file: (sound, length in ms)
SOUNDS = {
    "Library/Sounds/Whoosh.wav": (whoosh(650), 650),
    "Library/Sounds/Chime.wav": (chime, 1800),
    "Library/Sounds/Success.wav": (success, 1900),
    "Library/Sounds/Alert.wav": (alert, 360),
    "Library/Sounds/Notification.wav": (notification, 220),
    "Sounds/Takeshot/camera.wav": (camera, 240),
}


def synthesise(sound, length_ms):
    rng = random.Random(0)
    samples = []
    for i in range(RATE * length_ms // 1000):
        ms = i * 1000 / RATE
        samples.append(sound(ms, rng) * min(max((length_ms - ms) / FADE_MS, 0), 1))
    gain = PEAK * 32767 / max(map(abs, samples))
    return [round(value * gain) for value in samples]


def main():
    depot = Path(__file__).resolve().parents[2] / "depot"
    for name, (sound, length_ms) in SOUNDS.items():
        path = depot / name
        path.parent.mkdir(parents=True, exist_ok=True)
        samples = synthesise(sound, length_ms)
        with wave.open(str(path), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(struct.pack(f"<{len(samples)}h", *samples))


if __name__ == "__main__":
    main()
