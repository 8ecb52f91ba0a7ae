#!/usr/bin/env python3
"""Synthesises the click sounds of depot/Sounds/Clicks. The same run always gives the same bytes.

A mouse button is heard twice, going down and coming up. Each strike is a burst of noise that rings a few resonances of
the switch and its shell.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 48000
PEAK = 0.95
# Short enough for both halves of a double click to be heard whole.
LENGTH_MS = 120
# A click starts up to one mixing block late and is cut off on time, so its last block holds only silence.
SILENT_FROM_MS = 98
FADE_MS = 6

# name: (resonances as (Hz, decay in ms, level), noise level, release as (delay in ms, level, pitch) or None)
CLICKS = {
    "Click 11": ([(1150, 4.5, 0.6), (2700, 3.2, 1.0), (4600, 2.0, 0.7), (7900, 1.0, 0.4)], 0.6, (66, 0.5, 1.16)),
    "Click 12": ([(2100, 2.0, 0.5), (4300, 1.8, 1.0), (6900, 1.3, 0.8), (10400, 0.7, 0.5)], 0.9, (52, 0.6, 1.1)),
    "Click 13": ([(330, 8.0, 0.8), (760, 6.0, 1.0), (1700, 3.5, 0.6), (3400, 1.6, 0.3)], 0.3, (64, 0.4, 1.25)),
    "Pop": ([(520, 12.0, 1.0), (1040, 5.0, 0.25)], 0.03, None),
    "Tap": ([(880, 9.0, 1.0), (2230, 4.5, 0.5), (3900, 2.0, 0.2)], 0.15, None),
    "Tick": ([(3300, 2.5, 1.0), (6100, 1.4, 0.6)], 0.35, None),
}


def strike(ms, resonances, noise, pitch, rng):
    """One sample of a strike that is `ms` old."""
    if ms < 0:
        return 0.0
    ringing = sum(level * math.exp(-ms / decay) * math.sin(2 * math.pi * hz * pitch * ms / 1000)
                  for hz, decay, level in resonances)
    return ringing + noise * math.exp(-ms / 0.8) * (2 * rng.random() - 1)


def synthesise(resonances, noise, release):
    rng = random.Random(0)
    samples = []
    for i in range(RATE * LENGTH_MS // 1000):
        ms = i * 1000 / RATE
        value = strike(ms, resonances, noise, 1, rng)
        if release:
            delay, level, pitch = release
            value += level * strike(ms - delay, resonances, noise, pitch, rng)
        samples.append(value * min(max((SILENT_FROM_MS - ms) / FADE_MS, 0), 1))
    gain = PEAK * 32767 / max(map(abs, samples))
    return [round(value * gain) for value in samples]


def main():
    folder = Path(__file__).resolve().parents[2] / "depot/Sounds/Clicks"
    folder.mkdir(parents=True, exist_ok=True)
    for name, recipe in CLICKS.items():
        samples = synthesise(*recipe)
        with wave.open(str(folder / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(struct.pack(f"<{len(samples)}h", *samples))


if __name__ == "__main__":
    main()
