"""The chain notes: one bright mallet-and-bell note for each tile of a chain.

Tile n of a chain sounds the n-th step of the F major scale from F4 upwards,
so a long chain climbs nearly three octaves.  Every note has the same timbre
and length; only the pitch moves.
"""

import math
import struct
import wave

RATE = 44100
LENGTH = 0.36  # seconds
SCALE = [0, 2, 4, 5, 7, 9, 11]  # major scale steps
ROOT = 65  # F4


def pitch_of(step):
    octave, degree = divmod(step - 1, len(SCALE))
    return ROOT + 12 * octave + SCALE[degree]


def render(step, path):
    frequency = 440.0 * 2 ** ((pitch_of(step) - 69) / 12)
    # Partials (ratio, level, decay time): a mallet body with a bell's shimmer.
    partials = [(1.0, 1.0, 0.13), (2.0, 0.32, 0.07), (3.0, 0.16, 0.04), (4.2, 0.08, 0.02)]
    count = int(LENGTH * RATE)
    tail = int(0.03 * RATE)
    frames = bytearray()
    state = 12345
    for index in range(count):
        t = index / RATE
        value = 0.0
        for ratio, level, decay in partials:
            if frequency * ratio < 16000:
                value += level * math.exp(-t / decay) * math.sin(2 * math.pi * frequency * ratio * t)
        # The soft knock of the mallet: a few milliseconds of decaying noise.
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        value += 0.12 * math.exp(-t / 0.002) * (state / 0x3FFFFFFF - 1.0)
        attack = min(1.0, t / 0.002)
        release = min(1.0, (count - index) / tail)
        sample = 0.5 * value * attack * release
        frames += struct.pack("<h", max(-32767, min(32767, int(sample * 32767))))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))
