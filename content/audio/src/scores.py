"""The scores of the clinic's music, jingles and small fanfares.

Each score returns a Song, its length in beats and how it is cut:
("loop", repetitions) scores write their pattern several times so that the
render can keep one middle repetition, whose start already carries the tails
of the one before it: that cut loops without a seam.  ("once", tail seconds)
scores are played once and ring out.
"""

from fractions import Fraction as F

from midi import Song, note_number

# General MIDI programs and drum keys used below.
CELESTA, GLOCK, VIBES, MARIMBA, XYLO, MUSICBOX = 8, 9, 11, 12, 13, 10
NYLON, ACBASS, PIZZ, HARP, STRINGS, TIMPANI = 24, 32, 45, 46, 48, 47
TRUMPET, TROMBONE, TUBA, HORN, BRASS = 56, 57, 58, 60, 61
OBOE, BASSOON, CLARINET, PICCOLO, FLUTE = 68, 70, 71, 72, 73
KICK, STICK, SNARE, CLAP, HAT, PEDAL, CRASH = 36, 37, 38, 39, 42, 44, 49
TAMB, TRI, SHAKER, WOOD_HI, WOOD_LO, TRI_MUTE = 54, 81, 70, 76, 77, 80

CHORDS = {
    "C": "C E G", "Dm": "D F A", "D7": "D F# A C", "Em": "E G B", "F": "F A C",
    "G": "G B D", "G7": "G B D F", "Am": "A C E", "Bb": "Bb D F", "C7": "C E G Bb",
    "Gm": "G Bb D", "A7": "A C# E G", "E7": "E G# B D", "Fm": "F Ab C",
}


def chord_notes(name, octave):
    """Close-position chord tones from the given octave upwards."""
    result, last = [], -1
    for tone in CHORDS[name].split():
        number = note_number(tone + str(octave))
        while number <= last:
            number += 12
        result.append(number)
        last = number
    return result


def oompah(track, progression, start, octave=2, beats_per_chord=4, velocity=92):
    """Root on the first beat, fifth on the third: the bounce of a storybook band."""
    at = F(start)
    for name in progression.split():
        tones = chord_notes(name, octave)
        root, fifth = tones[0], tones[2] - 12 if tones[2] - 12 > tones[0] else tones[2]
        step = F(beats_per_chord, 2)
        track.note(at, step * F(3, 4), root, velocity)
        track.note(at + step, step * F(3, 4), fifth, velocity - 8)
        at += beats_per_chord
    return at - start


def afterbeats(track, progression, start, octave=4, beats_per_chord=4, velocity=70):
    """Short chords on the off-beats."""
    at = F(start)
    for name in progression.split():
        tones = chord_notes(name, octave)
        for beat in range(beats_per_chord):
            for tone in tones[:3]:
                track.note(at + beat + F(1, 2), F(1, 4), tone, velocity)
        at += beats_per_chord
    return at - start


def arpeggio(track, progression, start, octave=5, beats_per_chord=4, step=F(1, 2), velocity=64,
             shape=(0, 1, 2, 3, 2, 1, 0, 1)):
    at = F(start)
    for name in progression.split():
        tones = chord_notes(name, octave)
        tones.append(tones[0] + 12)
        count = int(beats_per_chord / step)
        for index in range(count):
            tone = tones[shape[index % len(shape)] % len(tones)]
            track.note(at + index * step, step, tone, velocity - (6 if index % 2 else 0))
        at += beats_per_chord
    return at - start


def pad(track, progression, start, octave=4, beats_per_chord=4, velocity=48):
    at = F(start)
    for name in progression.split():
        for tone in chord_notes(name, octave):
            track.note(at, beats_per_chord, tone, velocity, gate=1)
        at += beats_per_chord
    return at - start


def drums(track, pattern, start, bars, beats_per_bar=4):
    """pattern: {key: "x.x." string in eighths, 'X' accented}"""
    for bar in range(bars):
        for key, steps in pattern.items():
            step = F(beats_per_bar, len(steps))
            for index, mark in enumerate(steps):
                if mark in "xX":
                    velocity = 100 if mark == "X" else 62
                    track.note(start + bar * beats_per_bar + index * step, step, key, velocity)


# --- Loops -------------------------------------------------------------------

def menu():
    """The map: a gentle, bouncy walk through the clinic's garden, C major.
    The flute sings the tune, the clarinet answers with a calmer second half."""
    song = Song(120)
    reps, bars = 3, 16
    length = bars * 4
    melody = song.track(FLUTE, 96, 58)
    clarinet = song.track(CLARINET, 90, 70)
    sparkle = song.track(GLOCK, 62, 80)
    marimba = song.track(MARIMBA, 80, 44)
    bass = song.track(TUBA, 100, 64)
    kit = song.track(0, 70, 64, drums=True)
    tune = (
        "E5:1/2 G5:1/2 C6:1 B5:1/2 A5:1/2 G5:1 "
        "E5:1/2 G5:1/2 B5:1 A5:1/2 G5:1/2 E5:1 "
        "F5:1/2 A5:1/2 C6:1 D6:1/2 C6:1/2 A5:1 "
        "G5:3/2 A5:1/2 G5:1/2 F5:1/2 D5:1 "
        "C5:1/2 E5:1/2 A5:1 G5:1/2 A5:1/2 C6:1 "
        "A5:1/2 G5:1/2 F5:1 A5:1/2 G5:1/2 F5:1 "
        "F5:1/2 E5:1/2 D5:1 E5:1/2 F5:1/2 A5:1 "
        "G5:1 B4:1/2 D5:1/2 F5:1 r:1"
    )
    answer = (
        "A4:3/2 G4:1/2 F4:1 A4:1 "
        "B4:3/2 A4:1/2 G4:1 D4:1 "
        "E4:1/2 G4:1/2 B4:1 C5:1/2 B4:1/2 G4:1 "
        "A4:2 E4:1 C4:1 "
        "D4:1/2 F4:1/2 A4:1 C5:1 A4:1 "
        "B4:1/2 A4:1/2 G4:1 D5:2 "
        "C5:1 G4:1/2 E4:1/2 G4:1 C5:1 "
        "B4:1 A4:1/2 G4:1/2 F4:1 D4:1"
    )
    bells = "r:2 C7:2 r:2 B6:2 r:2 C7:2 r:2 D7:2 r:2 E7:2 r:2 C7:2 r:2 A6:2 G6:1 B6:1 r:2"
    bells_b = "r:2 A6:2 r:2 B6:2 r:2 G6:2 r:2 E6:2 r:2 F6:2 r:2 D7:2 r:2 E7:2 r:2 D7:1 B6:1"
    prog_a = "C Em F G Am F Dm G7"
    prog_b = "F G Em Am Dm G C G7"
    for rep in range(reps):
        at = rep * length
        melody.line(tune, at, 92, gate=0.85)
        clarinet.line(answer, at + 32, 86, gate=0.9, transpose=12)
        sparkle.line(bells, at, 70)
        sparkle.line(bells_b, at + 32, 62)
        for half, progression in ((0, prog_a), (32, prog_b)):
            oompah(bass, progression, at + half)
            afterbeats(marimba, progression, at + half, 4)
        drums(kit, {KICK: "X...X...", STICK: "..x...x.", SHAKER: "xxxxxxxx"}, at, bars)
        kit.note(at + 32, 2, TRI, 60)
    return song, length, ("loop", reps)


def level():
    """A level: busier and brighter, F major, with a second half on the clarinet."""
    song = Song(125)
    reps, bars = 3, 16
    length = bars * 4
    lead = song.track(XYLO, 100, 70)
    clarinet = song.track(CLARINET, 92, 56)
    pizz = song.track(PIZZ, 84, 40)
    harp = song.track(HARP, 60, 88)
    bass = song.track(BASSOON, 104, 64)
    low = song.track(ACBASS, 90, 64)
    kit = song.track(0, 78, 64, drums=True)
    part_a = (
        "F5:1/2 A5:1/2 C6:3/4 A5:1/4 C6:1/2 D6:1/2 C6:1 "
        "A5:1/2 G5:1/2 F5:1/2 G5:1/2 A5:1 r:1 "
        "Bb5:1/2 D6:1/2 F6:3/4 D6:1/4 Bb5:1/2 C6:1/2 D6:1 "
        "C6:1/2 Bb5:1/2 A5:1/2 G5:1/2 E5:1 C5:1 "
        "F5:1/2 A5:1/2 C6:3/4 A5:1/4 F6:1 E6:1/2 D6:1/2 "
        "D6:1/2 C6:1/2 A5:1/2 F5:1/2 D5:1 F5:1 "
        "G5:1/2 Bb5:1/2 D6:1 C6:1/2 Bb5:1/2 G5:1/2 E5:1/2 "
        "F5:1 C5:1/2 F5:1/2 A5:1 r:1"
    )
    part_b = (
        "A4:1/2 A4:1/2 D5:1 C5:1/2 A4:1/2 F4:1 "
        "Bb4:1/2 Bb4:1/2 D5:1 C5:1/2 Bb4:1/2 F4:1 "
        "A4:1/2 G4:1/2 F4:1/2 G4:1/2 A4:1/2 C5:1/2 F5:1 "
        "E5:1/2 D5:1/2 C5:1/2 Bb4:1/2 G4:2 "
        "F4:1/2 A4:1/2 D5:1/2 F5:1/2 E5:1/2 D5:1/2 A4:1 "
        "D5:1/2 C5:1/2 Bb4:1/2 D5:1/2 F5:1 D5:1 "
        "Bb4:1/2 A4:1/2 G4:1/2 Bb4:1/2 D5:1 G4:1 "
        "C5:1/2 E5:1/2 G5:1/2 E5:1/2 C5:1/2 Bb4:1/2 G4:1/2 E4:1/2"
    )
    answer = (  # the xylophone's little replies during the clarinet's half
        "r:3 A5:1/2 D6:1/2 r:3 Bb5:1/2 D6:1/2 r:3 C6:1/2 F6:1/2 r:2 G5:1/2 Bb5:1/2 C6:1 "
        "r:3 F5:1/2 A5:1/2 r:3 D6:1/2 F6:1/2 r:3 G5:1/2 D6:1/2 r:4"
    )
    prog_a = "F F Bb C F Dm Gm C"
    prog_b = "Dm Bb F C Dm Bb Gm C7"
    for rep in range(reps):
        at = rep * length
        lead.line(part_a, at, 96, gate=0.7)
        clarinet.line(part_b, at + 32, 88, gate=0.88)
        lead.line(answer, at + 32, 72, gate=0.7)
        for half, progression in ((0, prog_a), (32, prog_b)):
            oompah(bass, progression, at + half, 2)
            oompah(low, progression, at + half, 1, velocity=80)
            afterbeats(pizz, progression, at + half, 4, velocity=72)
            arpeggio(harp, progression, at + half, 5, velocity=44, step=F(1, 2))
        drums(kit, {KICK: "X..xX...", SNARE: "..x...x.", HAT: "xxxxxxxx", TAMB: "....x..."}, at, bars)
        kit.note(at, 1, CRASH, 70)
    return song, length, ("loop", reps)


def use_moves():
    """Left-over moves turn into prizes: a quick, glittering counting-up loop."""
    song = Song(150)
    reps, bars = 3, 8
    length = bars * 4
    celesta = song.track(CELESTA, 92, 80)
    glock = song.track(GLOCK, 70, 50)
    marimba = song.track(MARIMBA, 96, 60)
    bass = song.track(PIZZ, 92, 64)
    kit = song.track(0, 74, 64, drums=True)
    progression = "C F G C Am F G G7"
    tune = (
        "C6:1/2 E6:1/2 G6:1 E6:1/2 G6:1/2 C7:1 "
        "A6:1/2 F6:1/2 C6:1 F6:1/2 A6:1/2 C7:1 "
        "B6:1/2 G6:1/2 D6:1 G6:1/2 B6:1/2 D7:1 "
        "C7:1 G6:1/2 E6:1/2 C6:2 "
        "A5:1/2 C6:1/2 E6:1 C6:1/2 E6:1/2 A6:1 "
        "F6:1/2 A6:1/2 C7:1 A6:1/2 F6:1/2 C6:1 "
        "D6:1/2 G6:1/2 B6:1 G6:1/2 B6:1/2 D7:1 "
        "F6:1/2 E6:1/2 D6:1/2 B5:1/2 G5:1 r:1"
    )
    for rep in range(reps):
        at = rep * length
        marimba.line(tune, at, 94, gate=0.8)
        glock.line(tune, at, 54, gate=0.5, transpose=12)
        arpeggio(celesta, progression, at, 5, step=F(1, 4), velocity=58,
                 shape=(0, 1, 2, 3, 4, 3, 2, 1))
        oompah(bass, progression, at, 2, velocity=100)
        drums(kit, {KICK: "X...X...", CLAP: "..x...x.", HAT: "xxxxxxxxxxxxxxxx", TRI: "x......."}, at, bars)
    return song, length, ("loop", reps)


# --- Played once ---------------------------------------------------------------

def intro():
    """Once upon a time in the clinic: a harp opens the book, the tune wakes up."""
    song = Song(100)
    harp = song.track(HARP, 100, 70)
    celesta = song.track(CELESTA, 96, 82)
    flute = song.track(FLUTE, 92, 56)
    strings = song.track(STRINGS, 76, 64)
    bass = song.track(PIZZ, 96, 50)
    kit = song.track(0, 72, 64, drums=True)
    gliss = " ".join(n + ":1/12" for n in
                     "C4 E4 G4 A4 C5 E5 G5 A5 C6 E6 G6 A6 C7 E7 G7 C8".split())
    harp.line(gliss, 0, 84)
    kit.note(F(4, 3), 2, TRI, 70)
    pad(strings, "C F", 2, 4, 4, 52)
    celesta.line("G5:1/2 C6:1/2 E6:1 D6:1/2 C6:1/2 A5:2 C6:1 G5:1/2 A5:1/2 G5:1/2 F5:1/2", 2, 84)
    # The tune of the map, told slowly.
    flute.line(
        "E5:1/2 G5:1/2 C6:1 B5:1/2 A5:1/2 G5:1 "
        "F5:1/2 A5:1/2 C6:1 D6:1/2 C6:1/2 A5:1 "
        "G5:1 E5:1/2 G5:1/2 C6:1 E6:1 "
        "D6:2 B5:1 G5:1 "
        "C6:3", 10, 92, gate=0.9)
    pad(strings, "C F Am G", 10, 4, 4, 56)
    arpeggio(harp, "C F Am G", 10, 4, step=F(1, 2), velocity=56)
    oompah(bass, "C F Am G", 10, 2, velocity=84)
    drums(kit, {KICK: "x...x...", SHAKER: "..x...x."}, 10, 4)
    # The last page: a bright chord with a sparkle.
    end = 26
    strings.line("C4+E4+G4+C5:4", end, 70, gate=1)
    harp.line("C3:1/4 G3:1/4 C4:1/4 E4:1/4 G4:1/4 C5:1/4 E5:1/4 G5:1/4 C6:2", end, 80)
    celesta.line("r:1 G6:1/2 C7:5/2", end, 74)
    bass.note(end, 2, note_number("C2"), 96)
    kit.note(end, 2, TRI, 90)
    return song, end + 4, ("once", 2.5)


def win():
    """The level is won: a drum roll, then a brass fanfare with timpani and bells.

    The game fades this jingle in over its first seconds, so the fanfare's peak
    comes after the roll."""
    song = Song(132)
    trumpet = song.track(TRUMPET, 104, 60)
    brass = song.track(BRASS, 88, 72)
    glock = song.track(GLOCK, 84, 90)
    timp = song.track(TIMPANI, 100, 50)
    tuba = song.track(TUBA, 90, 64)
    kit = song.track(0, 80, 64, drums=True)
    for step in range(16):  # a snare roll that swells into the fanfare
        kit.note(F(step, 8), F(1, 8), SNARE, 40 + step * 4)
        timp.note(F(step, 4), F(1, 4), note_number("G2"), 50 + step * 3)
    kit.note(1, 1, TRI, 60)
    start = 2
    trumpet.line("G4:1/3 C5:1/3 E5:1/3 G5:1 E5:1/2 G5:1/2 C6:3", start, 110, gate=0.9)
    brass.line("r:1 C4+E4+G4:1 C4+E4+G4:1/2 C4+F4+A4:1/2 C4+E4+G4+C5:3", start, 96, gate=0.95)
    glock.line("r:1 G6:1/2 C7:1/2 E7:1/2 G7:1/2 C7:3", start, 90)
    timp.line("r:1 C3:1/2 G2:1/2 C3:1/4 C3:1/4 C3:1/4 C3:1/4 C3:2", start, 100)
    tuba.line("r:1 C2:1 G2:1/2 F2:1/2 C2:3", start, 96)
    kit.note(start + 2 + F(1, 2), 2, CRASH, 100)
    kit.note(start + 1, 1, SNARE, 80)
    return song, start + 6, ("once", 1.6)


def fail():
    """Out of moves for good: an "oh no" from the strings, four sinking trombone
    notes, a wobble, a shrug."""
    song = Song(96)
    trombone = song.track(TROMBONE, 108, 60)
    bassoon = song.track(BASSOON, 90, 70)
    pizz = song.track(PIZZ, 80, 40)
    pizz.line("E5:1/3 C5:1/3 A4:1/3", 0, 84)
    start = 1
    trombone.line("G4:3/4 F#4:3/4 F4:3/4 E4:3", start, 100, gate=0.9)
    for step in range(24):  # the sad wobble on the last note
        at = start + F(9, 4) + F(step, 8)
        trombone.bend(at, (0.35 if step % 2 else -0.35) * (1 - step / 30))
    trombone.bend(start + F(21, 4) + F(1, 8), 0)
    bassoon.line("C3:3/4 B2:3/4 Bb2:3/4 A2:3", start, 84, gate=0.9)
    pizz.line("r:5 C4+E4+A4:1/2 A3:1/2", start, 70)
    return song, start + 6, ("once", 1.0)


def buy_moves():
    """Out of moves, but the doctor asks: one more go?  A ticking clock and a question."""
    song = Song(120)
    pizz = song.track(PIZZ, 96, 50)
    clarinet = song.track(CLARINET, 96, 70)
    glock = song.track(GLOCK, 70, 88)
    bass = song.track(ACBASS, 96, 64)
    kit = song.track(0, 80, 64, drums=True)
    for beat in range(6):
        kit.note(beat, F(1, 2), WOOD_HI if beat % 2 == 0 else WOOD_LO, 96)
    pizz.line("E5:1/2 D5:1/2 C5:1/2 B4:1/2 A4:1/2 G4:1/2 F4:1/2 E4:1/2", 0, 80)
    bass.line("A2:1 E2:1 F2:1 G2:1 G2:2", 0, 90)
    clarinet.line("r:4 G4:1/2 B4:1/2 D5:1/2 F5:3/2", 0, 90, gate=0.95)
    glock.line("r:4 r:1 G6:1/2 B6:1/2 D7:2", 0, 76)
    return song, 7, ("once", 1.0)


# --- Small fanfares and chimes used as effects ------------------------------------

def unlock_small():
    song = Song(150)
    glock = song.track(GLOCK, 100, 64)
    celesta = song.track(CELESTA, 80, 64)
    glock.line("C6:1/4 E6:1/4 G6:1/4 C7:1", 0, 100)
    celesta.line("r:3/4 C6+E6+G6:1", 0, 70)
    return song, 2, ("once", 0.8)


def unlock_medium():
    song = Song(150)
    glock = song.track(GLOCK, 100, 70)
    horn = song.track(HORN, 96, 50)
    harp = song.track(HARP, 90, 60)
    kit = song.track(0, 70, 64, drums=True)
    harp.line(" ".join(n + ":1/8" for n in "C5 E5 G5 C6 E6 G6".split()), 0, 90)
    glock.line("r:3/4 G6:1/4 C7:1/4 E7:3/2", 0, 96)
    horn.line("r:3/4 G3+C4+E4:1/2 G3+C4+E4+G4:3/2", 0, 96)
    kit.note(F(3, 4), 2, TRI, 90)
    return song, 3, ("once", 1.0)


def unlock_large():
    song = Song(144)
    trumpet = song.track(TRUMPET, 100, 56)
    brass = song.track(BRASS, 92, 72)
    harp = song.track(HARP, 90, 64)
    glock = song.track(GLOCK, 90, 90)
    timp = song.track(TIMPANI, 100, 50)
    kit = song.track(0, 84, 64, drums=True)
    harp.line(" ".join(n + ":1/12" for n in "C4 E4 G4 C5 E5 G5 C6 E6 G6 C7".split()), 0, 92)
    trumpet.line("r:1 C5:1/4 C5:1/4 C5:1/4 E5:1/4 G5:1/2 E5:1/4 G5:1/4 C6:5/2", 0, 110, gate=0.9)
    brass.line("r:1 r:1 F4+A4+C5:1/2 r:1/4 E4+G4+C5:5/2", 0, 100)
    glock.line("r:2 r:1/2 C7:1/4 E7:1/4 G7:2", 0, 92)
    timp.line("r:1 C3:1/8 C3:1/8 C3:1/8 C3:1/8 C3:1/8 C3:1/8 C3:1/8 C3:1/8 G2:1/2 r:1/4 C3:2", 0, 96)
    kit.note(F(11, 4), 2, CRASH, 110)
    return song, 5, ("once", 1.4)


def hero_upgrade():
    """A doctor grows stronger: a rising harp and a proud horn call."""
    song = Song(132)
    harp = song.track(HARP, 100, 70)
    horn = song.track(HORN, 100, 54)
    glock = song.track(GLOCK, 84, 86)
    strings = song.track(STRINGS, 70, 64)
    harp.line(" ".join(n + ":1/8" for n in "G3 C4 D4 E4 G4 C5 D5 E5 G5 C6 D6 E6".split()), 0, 90)
    horn.line("r:3/2 G4:1/4 C5:1/4 E5:1/2 D5:1/4 E5:1/4 G5:2", 0, 104, gate=0.95)
    strings.line("r:3/2 C4+G4+C5:1 G3+B3+D4:1/2 C4+E4+G4+C5:2", 0, 80, gate=1)
    glock.line("r:3 G6:1/4 C7:2", 0, 90)
    return song, 5, ("once", 1.2)


def level_new():
    """A new level opens on the map: a twinkle from the celesta."""
    song = Song(140)
    celesta = song.track(CELESTA, 100, 60)
    glock = song.track(GLOCK, 76, 80)
    harp = song.track(HARP, 80, 50)
    celesta.line("G5:1/4 C6:1/4 E6:1/4 G6:1/4 E6:1/4 G6:1/4 C7:3/2", 0, 96)
    glock.line("r:3/2 C7+E7:3/2", 0, 80)
    harp.line("r:3/2 C4+G4+C5+E5:2", 0, 80)
    return song, 3, ("once", 1.0)


SCORES = {
    "mus_menu_01": menu,
    "mus_level_01": level,
    "mus_level_win_use_moves_01": use_moves,
    "mus_intro": intro,
    "mus_level_win_01": win,
    "mus_level_fail_01": fail,
    "mus_level_fail_buy_moves_01": buy_moves,
    "sfx_object_bonus_unlock_small_01": unlock_small,
    "sfx_object_bonus_unlock_medium_01": unlock_medium,
    "sfx_object_bonus_unlock_large_01": unlock_large,
    "sfx_ui_hero_upgrade_01": hero_upgrade,
    "sfx_ui_level_new_01": level_new,
}
