"""Building blocks for Quillomar's clip files.

A clip is a little puppet: bones that move, turn, scale and fade, each showing
one picture part. This module holds the puppet description (`Clip`), the rules
that keep every animation well-behaved in the game's player, and the writer that
turns a clip into its readable JSON file.

The player's rules that shape the files:
- Nothing returns to the rest pose between animations, so every animation of a
  clip keys every channel that any of its animations moves (rest values where
  it does not move them).
- Each timeline loops on its own last key. A looping animation therefore ends
  every timeline exactly at its duration, with the value it started from.
- A one-shot animation is clamped at its duration; a scale timeline would wrap
  back to its first key exactly there, so every timeline of a one-shot gets a
  hold key just after the duration.
- A root bone's opacity does not reach its children: fades go on child bones.
"""

import json
import os
import re

# Easing curves (cubic Bezier control points) for the segment after a key.
EASE = {
    None: None,
    "io": [0.42, 0.0, 0.58, 1.0],  # ease in and out
    "out": [0.0, 0.0, 0.58, 1.0],  # fast start, soft landing
    "in": [0.42, 0.0, 1.0, 1.0],  # soft start, hard end
    "back": [0.3, 0.0, 0.4, 1.5],  # overshoots a little and settles
    "step": "stepped",
}

HOLD_AFTER_END = 0.05  # seconds: the hold key behind a one-shot's duration

CHANNELS = ("translate", "rotate", "scale", "alpha")
REST = {"translate": (0.0, 0.0), "rotate": (0.0,), "scale": (1.0, 1.0), "alpha": (100.0,)}

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "art", "clips")
OUT = os.path.join(ROOT, "clips")


def part_size(folder, page, part):
    """The pixel size of a part, read from its SVG canvas."""
    path = os.path.join(ART, folder, page, part + ".svg")
    with open(path, encoding="utf-8") as f:
        head = re.search(r"<svg\b[^>]*>", f.read(), re.S).group(0)
    size = []
    for attr in ("width", "height"):
        value = re.search(attr + r'="([0-9.]+)(px)?"', head).group(1)
        size.append(int(-(-float(value) // 1)))  # fractions round up, as the baker does
    return tuple(size)


class Clip:
    """One clip: bones, parts in draw order, and named animations."""

    def __init__(self, folder, page, name=None, bounds=None):
        self.folder = folder
        self.page = page
        self.name = name or page
        self.bounds = bounds  # (x, y, width, height) around the clip's origin
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skin = {}
        self.rest = {}  # bone -> channel -> rest value, where it is not the usual one
        self.animations = {}
        self.pivots = []
        self.symmetry = {}  # bone -> degrees of turn that leave its picture unchanged
        self.respawning = set()  # bones that loop by jumping back while unseen (falling confetti)

    def bone(self, name, parent="root", x=0.0, y=0.0, rotation=0.0, mirror=False):
        assert any(b["name"] == parent for b in self.bones), f"{self.name}: parent {parent} of {name}"
        assert not any(b["name"] == name for b in self.bones), f"{self.name}: bone {name} twice"
        bone = {"name": name, "parent": parent}
        if x:
            bone["x"] = round(x, 2)
        if y:
            bone["y"] = round(y, 2)
        if rotation:
            bone["rotation"] = rotation
        if mirror:
            bone["scaleX"] = -1
        self.bones.append(bone)
        return name

    def part(self, bone, attachment, x=0.0, y=0.0, rotation=0.0, swaps=(), region=None, prefix=None):
        """Shows a part on a bone, drawn above the parts added before it.

        (x, y) is the picture's centre in the bone's axes (y up). `swaps` names
        other parts the bone may show instead (blinks, faces). `region` names the
        picture of `attachment` when it differs; `prefix` is put before the name of
        every picture of the bone, for clips that share a page with others."""
        assert any(b["name"] == bone for b in self.bones), f"{self.name}: no bone {bone}"
        self.slots.append({"name": bone, "bone": bone, "attachment": attachment})
        entries = {}
        for key in (attachment, *swaps):
            name = region if region is not None and key == attachment else (prefix + key if prefix else None)
            w, h = part_size(self.folder, self.page, name or key)
            entry = {"x": num(x), "y": num(y), "width": w, "height": h}
            if name is not None:
                entry = {"name": name, **entry}
            if rotation:
                entry["rotation"] = rotation
            entries[key] = entry
        self.skin[bone] = entries

    def symmetric(self, bone, degrees):
        """A loop may turn this bone by a whole number of `degrees` (a wheel's sector, a ray)."""
        self.symmetry[bone] = degrees

    def respawn(self, bone):
        """A loop may move this bone away and jump it back; it must be unseen at the jump."""
        self.respawning.add(bone)

    def rest_value(self, bone, channel, value):
        self.rest.setdefault(bone, {})[channel] = tuple(value)

    def anim(self, name, duration, loop, bones=None, faces=None):
        """Adds an animation.

        `bones`: bone -> channel -> list of keys (time, *values[, ease]).
        `faces`: slot -> list of (time, attachment name or None)."""
        assert name not in self.animations, f"{self.name}: animation {name} twice"
        self.animations[name] = {"duration": duration, "loop": loop, "bones": bones or {}, "faces": faces or {}}

    # --- writing -----------------------------------------------------------

    def _moved_channels(self):
        moved = {}
        for anim in self.animations.values():
            for bone, channels in anim["bones"].items():
                assert any(b["name"] == bone for b in self.bones), f"{self.name}: animation moves no bone {bone}"
                assert bone != "root" or "alpha" not in channels, f"{self.name}: fade on the root"
                for channel in channels:
                    assert channel in CHANNELS, f"{self.name}: channel {channel}"
                    moved.setdefault(bone, set()).add(channel)
        swapped = set()
        for anim in self.animations.values():
            swapped.update(anim["faces"].keys())
        return moved, swapped

    def _keys(self, channel, keys, duration, loop, label, turn=360, respawn=False):
        width = len(REST[channel])
        out = []
        for key in keys:
            key = list(key)
            ease = key.pop() if isinstance(key[-1], str) else None
            t, values = key[0], key[1:]
            assert len(values) == width, f"{label}: key {key}"
            out.append([float(t), [float(v) for v in values], ease])
        # A staggered motion may put two keys at one time: the later one holds.
        out = [k for i, k in enumerate(out) if i + 1 == len(out) or out[i + 1][0] != k[0]]
        times = [k[0] for k in out]
        assert times == sorted(times) and len(set(times)) == len(times), f"{label}: key times {times}"
        assert times[0] == 0.0, f"{label}: first key at {times[0]}"
        if len(out) > 1 or not loop:
            if loop:
                if out[-1][0] < duration:
                    out.append([duration, list(out[0][1]), None])
                assert abs(out[-1][0] - duration) < 1e-9, f"{label}: last key {out[-1][0]} past {duration}"
                last, first = out[-1][1], out[0][1]
                if channel == "rotate":
                    last, first = [round(last[0] % turn, 6)], [round(first[0] % turn, 6)]
                assert last == first or (respawn and channel == "translate"), f"{label}: a loop must end where it starts"
            else:
                assert out[-1][0] <= duration, f"{label}: key after the end"
                out.append([round(duration + HOLD_AFTER_END, 3), list(out[-1][1]), None])
        return out

    def to_json(self):
        moved, swapped = self._moved_channels()
        animations = {}
        for name, anim in self.animations.items():
            duration, loop = anim["duration"], anim["loop"]
            bones = {}
            for bone in [b["name"] for b in self.bones]:
                if bone not in moved:
                    continue
                timelines = {}
                for channel in CHANNELS:
                    if channel not in moved[bone]:
                        continue
                    keys = anim["bones"].get(bone, {}).get(channel)
                    if keys is None:
                        rest = self.rest.get(bone, {}).get(channel, REST[channel])
                        keys = [(0, *rest)]
                    timelines[channel] = self._keys(channel, keys, duration, loop, f"{self.name}/{name}/{bone}/{channel}", self.symmetry.get(bone, 360), bone in self.respawning)
                bones[bone] = {channel: [key_object(channel, k) for k in keys] for channel, keys in timelines.items()}
            slots = {}
            for slot in sorted(swapped, key=lambda s: [x["name"] for x in self.slots].index(s)):
                keys = anim["faces"].get(slot)
                if keys is None:
                    keys = [(0, [s for s in self.slots if s["name"] == slot][0]["attachment"])]
                for t, attachment in keys:
                    assert attachment is None or attachment in self.skin[slot], f"{self.name}/{name}: {slot} has no {attachment}"
                times = [k[0] for k in keys]
                assert times[0] == 0 and times == sorted(times), f"{self.name}/{name}/{slot}: attachment times"
                keys = list(keys)
                if loop and len(keys) > 1 and keys[-1][0] < duration:
                    keys.append((duration, keys[0][1]))
                if not loop and len(keys) > 1:
                    keys.append((round(duration + HOLD_AFTER_END, 3), keys[-1][1]))
                slots[slot] = {"attachment": [{"time": num(t), "name": a} for t, a in keys]}
            body = {"type": "loop" if loop else "once", "duration": duration}
            if slots:
                body["slots"] = slots
            body["bones"] = bones
            animations[name] = body

        data = {"skeleton": {"hash": self.name, "custompuppet": "quillomar-1"}}
        if self.bounds:
            x, y, w, h = self.bounds
            data["bounds"] = {"x": x, "y": y, "width": w, "height": h}
        if self.pivots:
            data["pivots"] = [{"x": x, "y": y} for x, y in self.pivots]
        data["bones"] = self.bones
        data["slots"] = self.slots
        data["skins"] = {"default": self.skin}
        data["animations"] = animations
        return data

    def write(self, dry_run=False):
        """Writes the clip's file; returns its path when it changed (or would change)."""
        assert self.animations, f"{self.name}: no animations"
        folder = os.path.join(OUT, self.folder, self.page)
        path = os.path.join(folder, self.name + ".json")
        text = dump(self.to_json()) + "\n"
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            return None
        if not dry_run:
            os.makedirs(folder, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        return os.path.relpath(path, OUT)


def key_object(channel, key):
    t, values, ease = key
    obj = {"time": num(t)}
    if channel == "rotate":
        obj["angle"] = num(values[0])
    elif channel == "alpha":
        obj["value"] = num(values[0])
    else:
        # A scale key always writes both factors: a missing one would mean 0.
        obj["x"], obj["y"] = num(values[0]), num(values[1])
    curve = EASE[ease]
    if curve is not None:
        obj["curve"] = curve
    return obj


def num(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v


def dump(value, indent=0):
    """JSON with one key, bone or slot per line: easy to read and to diff."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        if all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v)) for v in value.values()):
            return json.dumps(value, separators=(", ", ": "))
        items = [f'{pad}  {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(x, (dict, list)) for x in value):
            return json.dumps(value)
        items = [f"{pad}  {dump(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value)
