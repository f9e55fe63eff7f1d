"""Motions that many clips share, written once and tuned per clip.

Every motion returns the `bones` and `faces` of one animation for a puppet laid
out the usual way: a `body` bone at the feet (so squash and stretch keep the feet
on the ground), a `face` bone on it, a `shadow` bone on the ground and, for
board monsters, a `glow` halo behind. Keys are (time, values..., ease).
"""


def blink(face, at, closed="face_blink", length=0.12, open_face=None):
    """Keys of a face slot that closes its eyes at each time in `at`."""
    open_face = open_face or face
    keys = [(0, open_face)]
    for t in at:
        keys += [(t, closed), (round(t + length, 3), open_face)]
    return keys


def shadow_follow(scales, lift=None):
    """The contact shadow shrinks as the body rises and spreads as it lands."""
    return {"scale": scales} if lift is None else {"scale": scales, "alpha": lift}


# --- board monsters ---------------------------------------------------------


def unit_idle(u):
    """A slow breath with a blink and a happy little sway; ends at rest."""
    d = 2.2
    return d, {
        "body": {
            "scale": [(0, 1, 1, "io"), (0.55, 1.045, 0.955, "io"), (1.15, 0.975, 1.035, "io"), (1.7, 1.02, 0.98, "io"), (d, 1, 1)],
            "rotate": [(0, 0, "io"), (0.6, 2.5, "io"), (1.3, -2.5, "io"), (d, 0)],
            "translate": [(0, 0, 0)],
        },
        "shadow": {"scale": [(0, 1, 1, "io"), (0.55, 1.05, 1, "io"), (1.15, 0.97, 1, "io"), (d, 1, 1)]},
        "glow": {"alpha": [(0, 0)], "scale": [(0, 1, 1)]},
    }, {"face": blink("face", [0.9, 1.9])}


def unit_tap(u):
    """Lands from a fall: squash on impact, a springy stretch, settle."""
    d = 0.42
    return d, {
        "body": {
            "scale": [(0, 1.18, 0.8, "out"), (0.1, 0.9, 1.12, "io"), (0.2, 1.06, 0.95, "io"), (0.3, 0.98, 1.02, "io"), (d, 1, 1)],
            "translate": [(0, 0, 0, "out"), (0.1, 0, 3 * u, "in"), (0.2, 0, 0)],
            "rotate": [(0, 0)],
        },
        "shadow": {"scale": [(0, 1.2, 1, "out"), (0.1, 0.9, 1, "io"), (0.2, 1.04, 1), (d, 1, 1)]},
        "glow": {"alpha": [(0, 0)], "scale": [(0, 1, 1)]},
    }, {"face": [(0, "face_blink"), (0.08, "face")]}


def unit_tap_glow(u):
    """Joins the chain: the halo lights, a crouch, a proud stretch, and it holds
    its chained pose (brave face, a little bigger) until let go."""
    d = 0.34
    return d, {
        "body": {
            "scale": [(0, 1, 1, "out"), (0.06, 1.14, 0.86, "out"), (0.16, 0.98, 1.16, "io"), (0.26, 1.1, 1.05, "io"), (d, 1.08, 1.08)],
            "translate": [(0, 0, 0), (0.06, 0, 0, "out"), (0.16, 0, 4 * u, "in"), (0.26, 0, 0)],
            "rotate": [(0, 0)],
        },
        "shadow": {"scale": [(0, 1, 1), (0.06, 1.15, 1), (0.16, 0.9, 1), (d, 1.08, 1)]},
        "glow": {"alpha": [(0, 100)], "scale": [(0, 0.85, 0.85, "back"), (0.2, 1.08, 1.08, "io"), (d, 1, 1)]},
    }, {"face": [(0, "face_brave")]}


def unit_jump(u):
    """A cheerful hop: anticipation crouch, stretch into the air, squash landing."""
    d = 0.74
    return d, {
        "body": {
            "scale": [(0, 1, 1, "out"), (0.12, 1.16, 0.84, "out"), (0.22, 0.88, 1.16, "io"), (0.36, 0.97, 1.04, "in"),
                      (0.5, 1.15, 0.86, "out"), (0.6, 0.96, 1.05, "io"), (d, 1, 1)],
            "translate": [(0, 0, 0), (0.12, 0, 0, "out"), (0.34, 0, 20 * u, "in"), (0.5, 0, 0)],
            "rotate": [(0, 0), (0.12, 0, "io"), (0.34, -6, "io"), (0.5, 0)],
        },
        "shadow": {"scale": [(0, 1, 1), (0.12, 1.15, 1, "out"), (0.34, 0.6, 1, "in"), (0.5, 1.2, 1, "io"), (d, 1, 1)]},
        "glow": {"alpha": [(0, 0)], "scale": [(0, 1, 1)]},
    }, {"face": [(0, "face"), (0.12, "face_shout"), (0.56, "face")]}


def unit_shake(u):
    """A long chain: every chained monster quivers with excitement."""
    d = 0.24
    return d, {
        "body": {
            "scale": [(0, 1.08, 1.08), (0.06, 1.12, 1.04), (0.12, 1.08, 1.08), (0.18, 1.04, 1.12), (d, 1.08, 1.08)],
            "rotate": [(0, 0), (0.06, 6), (0.12, 0), (0.18, -6), (d, 0)],
            "translate": [(0, 0, 0), (0.06, 1.5 * u, 1 * u), (0.12, 0, 0), (0.18, -1.5 * u, 1 * u), (d, 0, 0)],
        },
        "shadow": {"scale": [(0, 1.08, 1)]},
        "glow": {"alpha": [(0, 100), (0.12, 70), (d, 100)], "scale": [(0, 1.04, 1.04), (0.12, 1.12, 1.12), (d, 1.04, 1.04)]},
    }, {"face": [(0, "face_shout")]}


def unit_blocked(u):
    """Put to sleep: slow, deep breaths with drooping lids and a nodding head."""
    d = 2.4
    return d, {
        "body": {
            "scale": [(0, 1.02, 0.96, "io"), (1.2, 0.99, 1.01, "io"), (d, 1.02, 0.96)],
            "rotate": [(0, -4, "io"), (1.2, -1, "io"), (d, -4)],
            "translate": [(0, 0, 0)],
        },
        "shadow": {"scale": [(0, 1.03, 1, "io"), (1.2, 1, 1, "io"), (d, 1.03, 1)]},
        "glow": {"alpha": [(0, 0)], "scale": [(0, 1, 1)]},
    }, {"face": [(0, "face_sleepy")]}


def unit_die(u):
    """Cured and gone: a wince, a stretch upward, and a pop into nothing."""
    d = 0.44
    return d, {
        "body": {
            "scale": [(0, 1, 1, "out"), (0.08, 1.22, 0.8, "out"), (0.2, 0.84, 1.3, "in"), (0.34, 1.2, 1.2, "in"), (0.42, 0, 0)],
            "translate": [(0, 0, 0), (0.08, 0, 0, "out"), (0.2, 0, 8 * u)],
            "rotate": [(0, 0)],
            "alpha": [(0, 100), (0.3, 100, "in"), (0.42, 0)],
        },
        "shadow": {"scale": [(0, 1, 1), (0.08, 1.2, 1), (0.3, 0.5, 1), (0.42, 0, 0)]},
        "glow": {"alpha": [(0, 0), (0.08, 100, "in"), (0.4, 0)], "scale": [(0, 0.8, 0.8, "out"), (0.4, 1.5, 1.5)]},
    }, {"face": [(0, "face_blink"), (0.1, "face_shout")]}


UNIT_ANIMATIONS = [
    ("idle", unit_idle, False),
    ("tap", unit_tap, False),
    ("tap_glow", unit_tap_glow, False),
    ("jump", unit_jump, False),
    ("shake", unit_shake, True),
    ("blocked", unit_blocked, True),
    ("die", unit_die, False),
]


# --- germs ------------------------------------------------------------------


def germ_idle(u):
    """Wobbly breathing with a blink: a germ is never quite still."""
    d = 2.4
    return d, {
        "body": {
            "scale": [(0, 1, 1, "io"), (0.6, 1.05, 0.95, "io"), (1.2, 0.97, 1.04, "io"), (1.8, 1.04, 0.97, "io"), (d, 1, 1)],
            "rotate": [(0, 0, "io"), (0.6, 3, "io"), (1.8, -3, "io"), (d, 0)],
            "translate": [(0, 0, 0)],
            "alpha": [(0, 100)],
        },
        "shadow": {"scale": [(0, 1, 1, "io"), (0.6, 1.06, 1, "io"), (1.2, 0.96, 1, "io"), (d, 1, 1)]},
    }, {"face": blink("face", [1.45])}


def germ_spit(u):
    """Winds up (leans back, cheeks puffed), thrusts forward and spits, recoils."""
    d = 0.8
    return d, {
        "body": {
            "scale": [(0, 1, 1, "out"), (0.28, 1.14, 0.86, "in"), (0.38, 0.86, 1.18, "out"), (0.52, 1.05, 0.95, "io"), (0.66, 0.98, 1.02, "io"), (d, 1, 1)],
            "rotate": [(0, 0, "out"), (0.28, 9, "in"), (0.38, -7, "out"), (0.56, 2, "io"), (d, 0)],
            "translate": [(0, 0, 0, "out"), (0.28, 0, -2 * u, "in"), (0.38, 0, 8 * u, "out"), (0.56, 0, 0)],
            "alpha": [(0, 100)],
        },
        "shadow": {"scale": [(0, 1, 1), (0.28, 1.12, 1), (0.38, 0.88, 1), (0.56, 1, 1)]},
    }, {"face": [(0, "face"), (0.14, "face_blink"), (0.36, "face")]}


def germ_hit(kind):
    def hit(u):
        if kind == 1:  # knocked back, eyes squeezed
            d = 0.5
            body = {
                "scale": [(0, 1.2, 0.82, "out"), (0.12, 0.9, 1.1, "io"), (0.24, 1.05, 0.96, "io"), (0.36, 0.98, 1.02, "io"), (d, 1, 1)],
                "rotate": [(0, -12, "out"), (0.16, 5, "io"), (0.3, -2, "io"), (d, 0)],
                "translate": [(0, -6 * u, 0, "out"), (0.2, 0, 0)],
                "alpha": [(0, 100)],
            }
        elif kind == 2:  # bounced up and spun
            d = 0.7
            body = {
                "scale": [(0, 1.18, 0.84, "out"), (0.1, 0.88, 1.14, "io"), (0.34, 0.96, 1.04, "in"), (0.46, 1.16, 0.86, "out"), (0.58, 0.98, 1.03, "io"), (d, 1, 1)],
                "rotate": [(0, 0, "out"), (0.3, 25, "io"), (0.46, -6, "io"), (0.6, 0)],
                "translate": [(0, 0, 0, "out"), (0.22, 0, 16 * u, "in"), (0.46, 0, 0)],
                "alpha": [(0, 100)],
            }
        else:  # jelly wobble
            d = 0.62
            body = {
                "scale": [(0, 1.22, 0.8, "io"), (0.1, 0.86, 1.16, "io"), (0.2, 1.12, 0.9, "io"), (0.3, 0.93, 1.07, "io"), (0.42, 1.04, 0.97, "io"), (d, 1, 1)],
                "rotate": [(0, 0)],
                "translate": [(0, 4 * u, 0), (0.05, -4 * u, 0), (0.1, 3 * u, 0), (0.15, -3 * u, 0), (0.2, 0, 0)],
                "alpha": [(0, 100)],
            }
        shadow = {"scale": [(0, 1.15, 1), (0.2, 0.95, 1), (d, 1, 1)]}
        if kind == 2:
            shadow = {"scale": [(0, 1.15, 1), (0.22, 0.65, 1, "in"), (0.46, 1.15, 1), (d, 1, 1)]}
        return d, {"body": body, "shadow": shadow}, {"face": [(0, "face_blink"), (round(d * 0.6, 2), "face")]}

    return hit


def germ_taunt(u):
    """Two cheeky hops with a wiggle: catch me if you can."""
    d = 1.2
    hop = []
    for start in (0.0, 0.5):
        hop += [(start, 0, 0, "out"), (start + 0.2, 0, 12 * u, "in"), (start + 0.38, 0, 0)]
    return d, {
        "body": {
            "scale": [(0, 1, 1, "out"), (0.06, 1.12, 0.88, "out"), (0.2, 0.92, 1.1, "in"), (0.38, 1.12, 0.88, "out"), (0.44, 1.1, 0.9, "out"),
                      (0.7, 0.92, 1.1, "in"), (0.88, 1.12, 0.88, "out"), (1.0, 0.98, 1.02, "io"), (d, 1, 1)],
            "rotate": [(0, 0, "io"), (0.2, 10, "io"), (0.38, 0, "io"), (0.7, -10, "io"), (0.88, 0, "io"), (0.96, 6, "io"), (1.06, -4, "io"), (d, 0)],
            "translate": hop,
            "alpha": [(0, 100)],
        },
        "shadow": {"scale": [(0, 1, 1), (0.2, 0.7, 1), (0.38, 1.1, 1), (0.5, 1, 1), (0.7, 0.7, 1), (0.88, 1.1, 1), (d, 1, 1)]},
    }, {"face": blink("face", [0.05, 0.55], length=0.1)}


def germ_fear(u):
    """A strong chain is coming: eyes shut tight, shrinking and trembling."""
    d = 0.32
    return d, {
        "body": {
            "scale": [(0, 0.95, 1.02), (0.08, 0.97, 0.99), (0.16, 0.95, 1.02), (0.24, 0.97, 0.99), (d, 0.95, 1.02)],
            "rotate": [(0, -3), (0.08, 3), (0.16, -3), (0.24, 3), (d, -3)],
            "translate": [(0, -1.5 * u, 0), (0.08, 1.5 * u, 0), (0.16, -1.5 * u, 0), (0.24, 1.5 * u, 0), (d, -1.5 * u, 0)],
            "alpha": [(0, 100)],
        },
        "shadow": {"scale": [(0, 0.95, 1)]},
    }, {"face": [(0, "face_blink"), (0.2, "face"), (0.28, "face_blink")]}


def germ_die(u):
    """Cured: a shudder, a stretch, and the germ pops (the burst clip takes over)."""
    d = 0.46
    return d, {
        "body": {
            "scale": [(0, 1, 1, "out"), (0.1, 1.25, 0.78, "out"), (0.24, 0.78, 1.32, "in"), (0.34, 1.3, 1.3, "in"), (0.42, 0, 0)],
            "rotate": [(0, 0), (0.05, 6), (0.1, -6), (0.16, 0)],
            "translate": [(0, 0, 0), (0.1, 0, 0, "out"), (0.24, 0, 10 * u)],
            "alpha": [(0, 100), (0.32, 100, "in"), (0.42, 0)],
        },
        "shadow": {"scale": [(0, 1, 1), (0.1, 1.2, 1), (0.34, 0.4, 1), (0.42, 0, 0)]},
    }, {"face": [(0, "face_blink")]}


GERM_ANIMATIONS = [
    ("idle", germ_idle, True),
    ("spit", germ_spit, False),
    ("hit01", germ_hit(1), False),
    ("hit02", germ_hit(2), False),
    ("hit03", germ_hit(3), False),
    ("taunt", germ_taunt, False),
    ("fear", germ_fear, True),
    ("die", germ_die, False),
]


# --- map characters -----------------------------------------------------------


def patient_sick(u):
    """Unwell: a droopy sway, a sigh that sinks the body, a shiver, and slow blinks."""
    d = 3.2
    return d, {
        "body": {
            "scale": [(0, 1, 1, "io"), (0.7, 1.04, 0.95, "io"), (1.2, 0.98, 1.02, "io"), (1.9, 1.0, 1.0), (2.0, 1.03, 0.98), (2.1, 0.99, 1.01), (2.2, 1.03, 0.98), (2.3, 1.0, 1.0, "io"), (d, 1, 1)],
            "rotate": [(0, 0, "io"), (0.9, -3 * u, "io"), (1.9, 2 * u), (2.0, -1.5 * u), (2.1, 1.5 * u), (2.2, -1.5 * u), (2.3, 0, "io"), (d, 0)],
            "translate": [(0, 0, 0)],
        },
        "shadow": {"scale": [(0, 1, 1, "io"), (0.7, 1.05, 1, "io"), (1.2, 0.98, 1, "io"), (d, 1, 1)]},
        "ail": {"alpha": [(0, 100)]},
    }, {"face": blink("face_sick", [0.5, 2.6], closed="face_sick_blink", length=0.22)}


def patient_cured(u):
    """Cured: a crouch, a happy hop with a stretch, a squash on landing, and a look around."""
    d = 2.6
    return d, {
        "body": {
            "scale": [(0, 1, 1, "io"), (0.18, 1.1, 0.88, "out"), (0.3, 0.9, 1.12, "io"), (0.5, 0.97, 1.04, "in"), (0.66, 1.12, 0.88, "out"), (0.8, 0.96, 1.04, "io"), (0.94, 1, 1, "io"), (1.7, 1.03, 0.97, "io"), (d, 1, 1)],
            "rotate": [(0, 0), (0.3, 0, "io"), (0.5, 4 * u, "io"), (0.66, 0, "io"), (1.4, -2, "io"), (2.0, 2, "io"), (d, 0)],
            "translate": [(0, 0, 0), (0.18, 0, 0, "out"), (0.42, 0, 40 * u, "in"), (0.66, 0, 0), (d, 0, 0)],
        },
        "shadow": {"scale": [(0, 1, 1), (0.18, 1.1, 1, "out"), (0.42, 0.6, 1, "in"), (0.66, 1.15, 1, "io"), (0.8, 1, 1), (d, 1, 1)]},
        "ail": {"alpha": [(0, 0)]},
    }, {"face": [(0, "face_cured"), (1.1, "face_cured_look"), (2.2, "face_cured")]}


PATIENT_ANIMATIONS = [("sick", patient_sick, True), ("idle", patient_cured, True)]


def pillow_sleep(u):
    """Fast asleep: a slow, deep breath with a snore that drifts up and fades."""
    d = 3.0
    return d, {
        "body": {"scale": [(0, 1, 1, "io"), (1.4, 1.05, 0.94, "io"), (d, 1, 1)], "rotate": [(0, 0)], "translate": [(0, 0, 0)]},
        "shadow": {"scale": [(0, 1, 1, "io"), (1.4, 1.06, 1, "io"), (d, 1, 1)]},
        "zzz": {"translate": [(0, 0, 0), (1.4, 0, 0, "out"), (2.9, 20, 50), (d, 0, 0)],
                "alpha": [(0, 0), (1.4, 0, "out"), (1.8, 100, "in"), (2.9, 0), (d, 0)],
                "scale": [(0, 0.6, 0.6), (1.4, 0.6, 0.6, "out"), (2.9, 1.1, 1.1), (d, 0.6, 0.6)]},
    }, {"face": [(0, "face")]}


def pillow_wiggle(u):
    """Half awake: a lazy wriggle with a peek of one eye, then a yawn of a squash."""
    d = 2.4
    return d, {
        "body": {"scale": [(0, 1, 1, "io"), (0.3, 1.06, 0.93, "out"), (0.55, 0.96, 1.05, "io"), (0.8, 1, 1, "io"), (d, 1, 1)],
                 "rotate": [(0, 0, "io"), (0.55, 5, "io"), (0.9, -4, "io"), (1.3, 0, "io"), (d, 0)], "translate": [(0, 0, 0)]},
        "shadow": {"scale": [(0, 1, 1, "io"), (0.3, 1.07, 1, "io"), (0.8, 1, 1), (d, 1, 1)]},
        "zzz": {"translate": [(0, 0, 0)], "alpha": [(0, 0)], "scale": [(0, 0.6, 0.6)]},
    }, {"face": [(0, "face"), (0.6, "face_peek"), (1.9, "face")]}
