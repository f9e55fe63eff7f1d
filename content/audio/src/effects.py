"""Recipes of the clinic's sound effects, made with sox (and two voices).

Each effect is a list of layers mixed together.  A layer is
(start seconds, gain dB, "sox generator and effects"); the generator part is
what follows `sox -n out.wav` (a `synth` command and its effect chain).  The
optional "post" chain runs on the mix.  Voices are ("voice", espeak-ng
arguments, text) layers.
"""

EFFECTS = {
    # --- interface -----------------------------------------------------------
    "sfx_ui_button_click_01": {
        "layers": [
            (0, 0, "synth 0.045 sine 2200-900 fade q 0.001 0.045 0.04"),
            (0, -8, "synth 0.012 whitenoise highpass 3000 fade q 0.001 0.012 0.01"),
            (0.004, -6, "synth 0.05 sine 1320 fade q 0.001 0.05 0.045"),
        ],
    },
    "sfx_ui_pop_up_01": {
        "layers": [
            (0, 0, "synth 0.16 sine 260-980 fade q 0.005 0.16 0.09"),
            (0, -10, "synth 0.16 triangle 520-1960 fade q 0.005 0.16 0.1"),
            (0.09, -6, "synth 0.12 sine 1568 fade q 0.002 0.12 0.1"),
        ],
        "post": "reverb 20 50 40",
    },
    "sfx_ui_pop_out_01": {
        "layers": [
            (0, 0, "synth 0.17 sine 1000-240 fade q 0.003 0.17 0.1"),
            (0, -10, "synth 0.17 triangle 2000-480 fade q 0.003 0.17 0.1"),
            (0, -12, "synth 0.02 whitenoise highpass 2500 fade q 0.001 0.02 0.015"),
        ],
        "post": "reverb 20 50 40",
    },
    "sfx_ui_level_win_move_swoosh_01": {
        "layers": [
            (0, 0, "synth 0.45 pinknoise bandpass 900 400h bend 0,1300,0.4 fade h 0.2 0.45 0.22"),
            (0.3, -6, "synth 0.25 sine 1760 sine 2637 remix - fade q 0.002 0.25 0.22"),
        ],
        "post": "reverb 30 50 60",
    },
    "sfx_ui_good_job_male_01": {
        "layers": [
            (0, 0, ("voice", "-v en-us+m3 -p 42 -s 150 -a 180", "Good job!")),
            (0, -3, ("voice", "-v en-us+m7 -p 34 -s 150 -a 150", "Good job!")),
        ],
        "post": "highpass 120 equalizer 2800 1q +4 reverb 20 40 50",
    },
    "sfx_ui_good_job_kids_01": {
        "layers": [
            (0, 0, ("voice", "-v en-us+f3 -p 92 -s 175 -a 170", "Yaay! Good job!")),
            (0.04, -2, ("voice", "-v en-us+f5 -p 99 -s 165 -a 160", "Yaay! Good job!")),
            (0.08, -3, ("voice", "-v en-us+m4 -p 99 -s 170 -a 150", "Yay! Good job!")),
            (0.02, -4, ("voice", "-v en-gb+f2 -p 85 -s 180 -a 150", "Yaay! Good job!")),
            (0, -16, "synth 1.6 pinknoise highpass 1500 lowpass 6000 fade h 0.2 1.6 0.8"),
        ],
        "post": "highpass 200 equalizer 3200 1q +3 reverb 35 50 70",
    },
    "sfx_ui_hero_upgrade_01": {"score": True},
    "sfx_ui_level_new_01": {
        "score": True,
        "layers": [
            (0, -10, "synth 0.7 pinknoise bandpass 4000 2000h bend 0,600,0.6 fade h 0.2 0.7 0.4"),
        ],
    },
    # --- the board ------------------------------------------------------------
    "sfx_unit_die_01": {
        "layers": [
            (0, 0, "synth 0.09 sine 620-1500 fade q 0.001 0.09 0.07"),
            (0, -12, "synth 0.015 whitenoise bandpass 3000 2000h fade q 0.001 0.015 0.01"),
            (0.02, -8, "synth 0.08 sine 1860 fade q 0.001 0.08 0.07"),
        ],
    },
    "sfx_unit_connect_multiplier_01": {
        "layers": [
            (0.00, 0, "synth 0.09 square 1047 lowpass 4000 fade q 0.002 0.09 0.03"),
            (0.06, 0, "synth 0.09 square 1319 lowpass 4000 fade q 0.002 0.09 0.03"),
            (0.12, 0, "synth 0.09 square 1568 lowpass 4000 fade q 0.002 0.09 0.03"),
            (0.18, 0, "synth 0.35 square 2093 lowpass 4500 tremolo 14 40 fade q 0.002 0.35 0.3"),
            (0.00, -8, "synth 0.5 sine 400-2400 fade q 0.01 0.5 0.2"),
        ],
        "post": "reverb 25 50 50",
    },
    "sfx_unit_pt_attack_01": {
        "layers": [
            (0, -2, "synth 0.28 pinknoise bandpass 1200 800h bend 0,1000,0.25 fade h 0.12 0.28 0.1"),
            (0.22, 0, "synth 0.3 sine 180-45 fade q 0.001 0.3 0.26 overdrive 8"),
            (0.22, -4, "synth 0.12 brownnoise lowpass 2500 fade q 0.001 0.12 0.1"),
            (0.22, -10, "synth 0.06 whitenoise highpass 3000 fade q 0.001 0.06 0.05"),
        ],
        "post": "reverb 20 50 50",
    },
    "sfx_boost_boom_long_01": {
        "layers": [
            (0, 0, "synth 1.6 sine 110-28 fade q 0.002 1.6 1.45 overdrive 10"),
            (0, -2, "synth 1.6 brownnoise lowpass 900 fade q 0.002 1.6 1.5"),
            (0, -8, "synth 0.2 whitenoise lowpass 5000 fade q 0.001 0.2 0.18"),
            (0.05, -10, "synth 1.2 pinknoise bandpass 2500 3000h fade q 0.01 1.2 1.1"),
            (0, -2, "synth 0.6 sine 340-90 fade q 0.001 0.6 0.55 overdrive 18"),
            (0, -6, "synth 0.9 pinknoise bandpass 700 600h fade q 0.002 0.9 0.85"),
        ],
        "post": "reverb 45 60 90 lowpass 9000",
    },
    "sfx_shuffle_moves_01": {"layers": "riffle"},
    "sfx_obstacle_hit_01": {
        "layers": [
            (0, 0, "synth 0.18 sine 190-70 fade q 0.001 0.18 0.15 overdrive 6"),
            (0, -3, "synth 0.07 brownnoise lowpass 3000 fade q 0.001 0.07 0.06"),
            (0, -8, "synth 0.03 whitenoise bandpass 2500 1500h fade q 0.001 0.03 0.025"),
            (0.01, -12, "synth 0.12 sine 840 sine 1290 remix - fade q 0.001 0.12 0.11"),
        ],
        "post": "reverb 15 50 40",
    },
    # --- bonuses -----------------------------------------------------------------
    "sfx_object_bonus_drop_01": {
        "layers": [
            (0, 0, "synth 0.12 sine 520-180 fade q 0.001 0.12 0.1"),
            (0, -6, "synth 0.04 brownnoise lowpass 1800 fade q 0.001 0.04 0.035"),
            (0.05, -8, "synth 0.3 sine 1397 fade q 0.001 0.3 0.28"),
            (0.05, -12, "synth 0.3 sine 2794 fade q 0.001 0.2 0.19"),
        ],
        "post": "reverb 20 50 50",
    },
    "sfx_object_bonus_drop_glass_01": {
        "layers": [
            (0, 0, "synth 0.6 sine 2093 fade q 0.001 0.6 0.58"),
            (0, -5, "synth 0.45 sine 3136 fade q 0.001 0.45 0.43"),
            (0, -9, "synth 0.3 sine 5274 fade q 0.001 0.3 0.29"),
            (0.07, -4, "synth 0.5 sine 2637 fade q 0.001 0.5 0.48"),
            (0, -14, "synth 0.01 whitenoise highpass 5000 fade q 0.001 0.01 0.008"),
        ],
        "post": "tremolo 9 15 reverb 40 40 80",
    },
    "sfx_object_bonus_take_01": {
        "layers": [
            (0.00, 0, "synth 0.08 square 988 lowpass 5000 fade q 0.002 0.08 0.02"),
            (0.07, 0, "synth 0.4 square 1319 lowpass 5000 fade q 0.002 0.4 0.37"),
            (0.07, -10, "synth 0.4 sine 2637 fade q 0.002 0.3 0.28"),
        ],
        "post": "reverb 20 50 50",
    },
    "sfx_object_bonus_unlock_small_01": {"score": True},
    "sfx_object_bonus_unlock_medium_01": {"score": True},
    "sfx_object_bonus_unlock_large_01": {"score": True},
    # --- germs -------------------------------------------------------------------------
    "sfx_enemy_hit_voice_01": {
        "layers": [
            (0, 0, "synth 0.22 sawtooth 330-190 bend 0,150,0.05 0,-250,0.08 lowpass 2800 "
                   "equalizer 750 1.5q +12 equalizer 1250 2q +8 tremolo 30 40 fade q 0.005 0.22 0.12"),
            (0, -8, "synth 0.04 brownnoise lowpass 1500 fade q 0.001 0.04 0.03"),
        ],
        "post": "overdrive 4 reverb 15 50 40",
    },
    "sfx_enemy_die_voice_01": {
        "layers": [
            (0, 0, "synth 0.75 sawtooth 420-95 bend 0,120,0.06 0,-240,0.12 0,180,0.1 0,-200,0.15 "
                   "lowpass 2600 equalizer 600 1.5q +12 equalizer 1000 2q +9 equalizer 2400 3q +4 "
                   "tremolo 17 70 fade q 0.01 0.75 0.35"),
            (0, -6, "synth 0.75 square 210-48 lowpass 700 tremolo 11 60 fade q 0.01 0.75 0.4"),
            (0.62, -2, "synth 0.14 sine 300-1100 fade q 0.001 0.14 0.1"),
            (0.62, -6, "synth 0.1 brownnoise lowpass 2000 fade q 0.001 0.1 0.08"),
        ],
        "post": "overdrive 5 reverb 20 50 50",
    },
    "sfx_enemy_shield_hit_01": {
        "layers": [
            (0, 0, "synth 0.5 sine 620 fade q 0.001 0.5 0.48"),
            (0, -4, "synth 0.4 sine 1479 fade q 0.001 0.4 0.38"),
            (0, -8, "synth 0.3 sine 2377 fade q 0.001 0.3 0.28"),
            (0, -10, "synth 0.2 sine 3581 fade q 0.001 0.2 0.19"),
            (0, -6, "synth 0.03 whitenoise bandpass 3000 2000h fade q 0.001 0.03 0.025"),
            (0, -4, "synth 0.1 sine 160-80 fade q 0.001 0.1 0.09"),
        ],
        "post": "tremolo 7 20 reverb 25 50 60",
    },
    "sfx_enemy_spit_slime_01": {
        "layers": [
            (0, 0, "synth 0.32 brownnoise bandpass 500 400h bend 0.02,900,0.08 0.1,-1500,0.2 fade q 0.005 0.32 0.2"),
            (0, -2, "synth 0.3 sine 160-420 tremolo 24 80 fade q 0.005 0.3 0.18"),
            (0.18, -4, "synth 0.12 sine 500-140 fade q 0.001 0.12 0.1"),
        ],
        "post": "overdrive 3 reverb 15 50 40",
    },
    "sfx_enemy_spit_eggs_01": {
        "layers": [
            (0.00, 0, "synth 0.09 sine 700-240 fade q 0.001 0.09 0.08"),
            (0.00, -8, "synth 0.02 brownnoise lowpass 2500 fade q 0.001 0.02 0.015"),
            (0.11, -1, "synth 0.09 sine 820-260 fade q 0.001 0.09 0.08"),
            (0.11, -8, "synth 0.02 brownnoise lowpass 2500 fade q 0.001 0.02 0.015"),
            (0.22, 0, "synth 0.14 sine 960-300 fade q 0.001 0.14 0.12"),
            (0.22, -7, "synth 0.03 brownnoise lowpass 2500 fade q 0.001 0.03 0.025"),
        ],
        "post": "reverb 15 50 40",
    },
    "sfx_enemy_transform_01": {
        "layers": [
            (0, 0, "synth 0.9 sine 260-780 tremolo 9 60 fade h 0.05 0.9 0.35"),
            (0, -6, "synth 0.9 triangle 390-1170 tremolo 13 70 fade h 0.05 0.9 0.35"),
            (0.1, -12, "synth 0.8 pinknoise bandpass 3500 2500h tremolo 20 80 fade h 0.1 0.8 0.4"),
            (0.7, -4, "synth 0.3 sine 1568 sine 2093 remix - fade q 0.002 0.3 0.28"),
        ],
        "post": "reverb 35 50 70",
    },
    "sfx_enemy_eggs_die_01": {
        "layers": [
            (0.00, 0, "synth 0.025 whitenoise bandpass 2800 1500h fade q 0.001 0.025 0.02"),
            (0.035, -2, "synth 0.02 whitenoise bandpass 3400 1500h fade q 0.001 0.02 0.015"),
            (0.06, -4, "synth 0.03 whitenoise bandpass 2200 1500h fade q 0.001 0.03 0.025"),
            (0.05, 0, "synth 0.16 sine 1100-1700 tremolo 25 40 fade q 0.003 0.16 0.1"),
            (0.00, -6, "synth 0.1 sine 300-120 fade q 0.001 0.1 0.09"),
        ],
        "post": "reverb 15 50 40",
    },
}


def _riffle():
    """Cards riffled together: short paper flaps that come faster, then a snap."""
    layers = [(0.0, -14, "synth 0.62 pinknoise bandpass 3000 2500h fade h 0.1 0.62 0.3")]
    at, gap = 0.0, 0.055
    for index in range(16):
        centre = 2600 + (index * 370) % 1900
        layers.append((round(at, 4), -2 - (index % 3),
                       f"synth 0.018 whitenoise bandpass {centre} 1800h fade q 0.001 0.018 0.014"))
        at += gap
        gap = max(0.022, gap * 0.88)
    layers.append((round(at + 0.03, 4), 0, "synth 0.04 brownnoise lowpass 3500 fade q 0.001 0.04 0.035"))
    layers.append((round(at + 0.03, 4), -6, "synth 0.06 sine 420-160 fade q 0.001 0.06 0.05"))
    return layers


EFFECTS["sfx_shuffle_moves_01"] = {"layers": _riffle(), "post": "lowpass 8000 reverb 15 50 40"}
