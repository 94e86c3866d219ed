"""The recipe of each sound effect, under the name by which the game asks for it.

Layers are (start time, volume, sound). Pitched effects keep to C major, which sits well with all
five tunes.
"""

from typing import Callable, NamedTuple

from studio import bubble, glass, glide, hiss, metal, mix, phrase, scatter, wood

# General MIDI programs.
CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE, GUITAR = 8, 9, 11, 12, 13, 24
PIZZICATO, HARP, TRUMPET, HORN, BASSOON, CLARINET, FLUTE, KALIMBA = 45, 46, 56, 60, 70, 71, 73, 108


class Effect(NamedTuple):
    layers: Callable[[], list]
    seconds: float
    level: float  # Of the loudest 50 ms, in dB of full scale.
    room: bool  # Whether it gets reverberation.


EFFECTS = {}


def effect(seconds, level=-14, room=True):
    def register(layers):
        EFFECTS[layers.__name__] = Effect(layers, seconds, level, room)

    return register


# Shooting. These are heard hundreds of times a level, so they are short and round.


@effect(0.22, level=-16, room=False)
def Fire():
    """A cork leaves a toy gun."""
    return [(0, 1, glide(240, 760, 0.09)), (0, 0.4, wood(330)), (0.01, 0.3, hiss(900, 2800, 0.2, attack=0.2))]


@effect(0.16, level=-17, room=False)
def FlowerLands():
    """A soft knock and a rustle of petals."""
    return [(0, 1, wood(392, 0.12)), (0, 0.6, glide(260, 150, 0.1)), (0.01, 0.12, hiss(3200, 1800, 0.12))]


@effect(0.7)
def FlowerMatch():
    """Three pops and three rising notes."""
    return [(0, 0.5, scatter(bubble, [520, 660, 780], 0.065)), (0, 1, phrase(MARIMBA, "eg c'4", 0.065)),
            (0.13, 0.3, phrase(CELESTA, "c'4", 0.065))]


@effect(1.1, level=-13)
def FlowerMatchCombo():
    """The match, carried on up the scale into a sparkle."""
    return [(0, 0.5, scatter(bubble, [520, 590, 660, 780, 880, 1040], 0.055)),
            (0, 1, phrase(MARIMBA, "ega c'd' [e'g]4", 0.055)), (0.27, 0.5, phrase(CELESTA, "e'g' c''6", 0.055))]


@effect(0.8, level=-16)
def FlowerDrop():
    """Flowers tumble down into honey."""
    return [(0, 1, phrase(KALIMBA, "a g e d c3", 0.06)), (0.3, 0.6, scatter(bubble, [330, 260, 390], 0.08, 0.8))]


@effect(0.4, level=-15, room=False)
def HoneySplat():
    """A wet slap and two drips."""
    return [(0, 1, hiss(2400, 380, 0.2, focus=5)), (0, 0.7, glide(330, 110, 0.13)),
            (0.13, 0.4, scatter(bubble, [420, 560], 0.1, 0.6))]


@effect(0.9)
def ChameleonFlower():
    """A shimmer that cannot settle on a note."""
    return [(0, 1, phrase(VIBRAPHONE, "c g d a e b c'3", 0.055)), (0, 0.25, glide(700, 1500, 0.6, 0.4, wobble=0.06))]


@effect(1.0)
def GildedFlower():
    """A gleam of gold."""
    return [(0, 1, phrase(GLOCKENSPIEL, "g [c'e']8", 0.07)), (0, 0.6, phrase(HARP, "cegc'4", 0.025))]


# Power-ups.


@effect(1.0, level=-12)
def HoneyBomb():
    """A fat, soft burst, and honey raining down."""
    return [(0, 1, glide(210, 48, 0.45, attack=0.01)), (0, 0.9, hiss(1700, 160, 0.55, attack=0.01, focus=3)),
            (0.16, 0.4, scatter(bubble, [300, 470, 250, 540, 360, 620, 410], 0.085, 0.82))]


@effect(1.3, level=-16)
def IceBomb():
    """Frost races over glass."""
    return [(0, 1, scatter(glass, [1568, 2093, 1760, 2637, 2349, 3136, 2794, 3520], 0.05, 0.92)),
            (0, 0.35, hiss(2000, 5500, 0.8, attack=0.25)), (0.4, 0.7, glass(2093, 0.9))]


@effect(0.9, level=-16)
def IceBombEnd():
    """The ice cracks, falls and drips."""
    return [(0, 0.8, scatter(lambda pitch: hiss(pitch, 1500, 0.03), [4200, 3300, 3800], 0.03, 0.8)),
            (0.05, 1, scatter(glass, [3136, 2349, 2637, 1760, 1975, 1319], 0.055, 0.85)),
            (0.48, 0.5, scatter(bubble, [880, 700], 0.15, 0.7))]


@effect(0.7, level=-16)
def LazerStart():
    """A beam hums up and locks on."""
    return [(0, 1, glide(262, 1400, 0.5, 0.35, wobble=0.03)), (0, 0.4, glide(393, 2100, 0.5, 0.35)),
            (0, 0.5, wood(523)), (0.3, 0.6, glass(1568, 0.35))]


@effect(0.6, level=-17)
def LazerEnd():
    """The beam winds down."""
    return [(0, 1, glide(1047, 160, 0.55, wobble=0.05)), (0, 0.35, glide(1570, 240, 0.45))]


# The three that the game starts again as soon as they end. Each is an even pulse whose last beat
# has died away, so the wait for the next frame is not heard.


@effect(2.0, level=-26, room=False)
def BarRaise():
    """A wooden winch, turning slowly."""
    return [(beat / 4, 1, mix((0, 1, wood(pitch, 0.11)), (0, 0.25, hiss(420, 560, 0.24, attack=0.4, focus=6))))
            for beat, pitch in enumerate([262, 220] * 4)]


@effect(0.24, level=-27, room=False)
def RotateLauncher():
    """A small ratchet."""
    return [(beat * 0.06, 1, wood(pitch, 0.035)) for beat, pitch in enumerate([880, 784] * 2)]


@effect(1.5, level=-23, room=False)
def HoneyFill():
    """Glugs that rise as the jar fills."""
    return [(beat * 0.125, 1, bubble(220 * 1.045**beat * (1.15 if beat % 2 else 1), 0.12)) for beat in range(12)]


# The course of a level.


@effect(1.5, level=-15)
def GameOpens():
    """A harp draws the curtain."""
    return [(0, 1, phrase(HARP, "CDEGA cdega c'8", 0.045)), (0.45, 0.45, phrase(CELESTA, "[gc']8", 0.08))]


@effect(0.9, level=-15)
def NearlyOver():
    """An anxious knocking."""
    return [(0, 1, phrase(XYLOPHONE, "af z af2", 0.11)), (0, 0.6, phrase(PIZZICATO, "D2 z D2", 0.11))]


@effect(2.4, level=-13)
def GameWin():
    """The band plays a flourish."""
    tune = "Gce g2e fac' b2g c'6"
    return [(0, 1, phrase(MARIMBA, tune, 0.1)), (0, 0.6, phrase(FLUTE, tune, 0.1)),
            (0, 0.8, phrase(PIZZICATO, "[C,G,E]3 [E,CG]3 [F,CA]3 [G,DB]3 [C,EGc]6", 0.1)),
            (1.2, 0.4, phrase(GLOCKENSPIEL, "ceg c'8", 0.06))]


@effect(2.1, level=-15)
def GameLose():
    """A bump, and a rueful shrug from the woodwind."""
    return [(0, 1, wood(147, 0.25)), (0.12, 0.7, phrase(CLARINET, "G2 _E2 D2 C6", 0.125)),
            (0.12, 0.55, phrase(BASSOON, "_E,2 C,2 G,,2 C,6", 0.125)), (0.87, 0.6, phrase(PIZZICATO, "C,,4", 0.125))]


@effect(1.0)
def RankAppear():
    """The jar is set down, and rings."""
    return [(0, 1, wood(196, 0.16)), (0, 0.5, bubble(350, 0.1)), (0.07, 0.9, phrase(VIBRAPHONE, "G [ceg]7", 0.08))]


@effect(1.8, level=-13)
def HighScore():
    """A toy fanfare."""
    return [(0, 1, phrase(TRUMPET, "G z/G/ c e z/c/ g5", 0.13)), (0, 0.6, phrase(HORN, "E z/E/ G c z/G/ [ce]5", 0.13)),
            (0.65, 0.5, phrase(GLOCKENSPIEL, "g e' c' g'6", 0.07))]


@effect(1.6)
def Achievement():
    """A medal is pinned on."""
    return [(0, 1, phrase(CELESTA, "cfa2 dgb2 [egc']8", 0.075)), (0, 0.6, phrase(HARP, "[F,C]4 [G,D]4 [CG]8", 0.075))]


# Menus, map and shops.


@effect(0.1, level=-18, room=False)
def MenuClick():
    """A wooden button."""
    return [(0, 1, wood(698, 0.08)), (0, 0.5, bubble(460, 0.05))]


@effect(0.9)
def PlayLevel():
    """Two strums, and off we go."""
    return [(0, 0.8, phrase(GUITAR, "G,DGB4", 0.014)), (0.15, 1, phrase(GUITAR, "CGce36", 0.014)),
            (0.12, 0.3, glide(620, 1500, 0.35, attack=0.5))]


@effect(0.8, level=-17)
def CoinsEarned():
    """Coins trickle into a purse."""
    return [(0, 1, scatter(metal, [2093, 2637, 2349, 2794, 2490, 3136, 2637], 0.065, 0.9))]


@effect(1.1, level=-15)
def ShopPurchase():
    """Coins on the counter, the drawer and the shop's bell."""
    return [(0, 0.6, scatter(metal, [2490, 2093, 2794], 0.04)), (0.11, 0.7, wood(294, 0.1)),
            (0.19, 1, phrase(GLOCKENSPIEL, "[ge']8", 0.09))]


@effect(1.7)
def Unlock():
    """A latch springs and a breeze clears the way."""
    return [(0, 0.8, scatter(wood, [620, 930], 0.07)), (0.1, 0.25, hiss(500, 3000, 1.1, attack=0.4)),
            (0.14, 1, phrase(HARP, "FAce gac'e'8", 0.06)), (0.62, 0.5, phrase(CELESTA, "[c'g']8", 0.09))]
