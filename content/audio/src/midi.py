"""A small Standard MIDI File writer and the note notation that the scores use.

A score line is a string of tokens "PITCH:BEATS" where PITCH is a note name such
as "C5", "F#4" or "Bb3", a chord such as "C4+E4+G4", or "r" for a rest.  BEATS
is a number of quarter notes ("0.5", "1/3", "1.5").  Velocity can follow a
second colon: "C5:1:90".
"""

from fractions import Fraction

PPQ = 480
NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name):
    """MIDI number of a note name (C4 = 60)."""
    letter = name[0].upper()
    rest = name[1:]
    offset = 0
    while rest and rest[0] in "#b":
        offset += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_INDEX[letter] + offset


def beats(text):
    return Fraction(text)


def parse(line, default_velocity=90):
    """Turn a score line into (start beat, length beats, [notes], velocity) events."""
    events = []
    time = Fraction(0)
    for token in line.split():
        parts = token.split(":")
        length = beats(parts[1])
        velocity = int(parts[2]) if len(parts) > 2 else default_velocity
        if parts[0] != "r":
            events.append((time, length, [note_number(n) for n in parts[0].split("+")], velocity))
        time += length
    return events, time


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    """One channel of a song: an instrument, its notes and its controller moves."""

    def __init__(self, channel, program, volume=100, pan=64, reverb=40):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        self._add(0, bytes([0xB0 | channel, 7, volume]))
        self._add(0, bytes([0xB0 | channel, 10, pan]))
        self._add(0, bytes([0xB0 | channel, 91, 0]))
        self._add(0, bytes([0xB0 | channel, 93, 0]))
        self._add(0, bytes([0xB0 | channel, 101, 0]))
        self._add(0, bytes([0xB0 | channel, 100, 0]))
        self._add(0, bytes([0xB0 | channel, 6, 12]))  # bend range: one octave
        if channel != 9:
            self._add(0, bytes([0xC0 | channel, program]))

    def _add(self, tick, data, order=1):
        self.events.append((tick, order, data))

    def note(self, start, length, pitch, velocity=90, gate=0.92):
        on = round(start * PPQ)
        off = on + max(1, round(length * PPQ * Fraction(gate).limit_denominator(100)))
        self._add(on, bytes([0x90 | self.channel, pitch, velocity]), 2)
        self._add(off, bytes([0x80 | self.channel, pitch, 0]), 0)

    def line(self, text, start=0, velocity=90, gate=0.92, transpose=0):
        events, length = parse(text, velocity)
        for at, dur, pitches, vel in events:
            for pitch in pitches:
                self.note(start + at, dur, pitch + transpose, vel, gate)
        return length

    def bend(self, start, semitones):
        """Pitch bend to a number of semitones (range set to one octave)."""
        value = max(0, min(16383, 8192 + round(semitones / 12 * 8191)))
        self._add(round(start * PPQ), bytes([0xE0 | self.channel, value & 0x7F, value >> 7]), 1)

    def controller(self, start, number, value):
        self._add(round(start * PPQ), bytes([0xB0 | self.channel, number, value]), 1)


class Song:
    def __init__(self, bpm):
        self.bpm = bpm
        self.tracks = []

    def track(self, program, volume=100, pan=64, drums=False):
        channel = 9 if drums else len([t for t in self.tracks if t.channel != 9])
        if channel >= 9 and not drums:
            channel += 1
        result = Track(channel, program, volume, pan)
        self.tracks.append(result)
        return result

    def write(self, path, end_beat):
        tempo = round(60_000_000 / self.bpm)
        chunks = []
        head = bytes([0x00, 0xFF, 0x51, 0x03]) + tempo.to_bytes(3, "big")
        for track in self.tracks:
            data = bytearray(head if not chunks else b"")
            last = 0
            for tick, _, event in sorted(track.events, key=lambda e: (e[0], e[1])):
                data += _varlen(tick - last) + event
                last = tick
            end = round(end_beat * PPQ)
            data += _varlen(max(0, end - last)) + b"\xFF\x2F\x00"
            chunks.append(b"MTrk" + len(data).to_bytes(4, "big") + bytes(data))
        header = b"MThd" + (6).to_bytes(4, "big") + (1).to_bytes(2, "big")
        header += len(chunks).to_bytes(2, "big") + PPQ.to_bytes(2, "big")
        with open(path, "wb") as out:
            out.write(header + b"".join(chunks))
