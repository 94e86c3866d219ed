"""What the sounds are made with: sampled instruments, a few synthesised voices and a mixer.

A sound is a sequence of mono samples at RATE. Times are in seconds and pitches in hertz.
"""

import math
import operator
import random
import subprocess
import tempfile
from array import array
from pathlib import Path

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
MONO = f"-t f32 -r {RATE} -c 1"
STEREO = f"-t f32 -r {RATE} -c 2"


def run(*command, data=None):
    return subprocess.run([str(word) for word in command], input=data, stdout=subprocess.PIPE, check=True).stdout


def sox(samples, effects, source=MONO, result=MONO):
    """Puts samples through a chain of SoX effects."""
    command = f"sox -V1 -R {source} - {result} - {effects}".split()
    return array("f", run(*command, data=array("f", samples).tobytes()))


def perform(score):
    """Plays an ABC score on the sampled instruments. The result is dry, interleaved stereo."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder, name) for name in ("score.abc", "score.mid", "score.raw"))
        abc.write_text(score)
        report = run("abc2midi", abc, "-o", midi).decode()
        if "Error" in report or "Warning" in report:
            raise ValueError(f"{report}\n{score}")
        run("fluidsynth", "-niq", "-R0", "-C0", "-g0.3", f"-r{RATE}", "-o", "synth.dynamic-sample-loading=1",
            "-Traw", "-Ofloat", "-F", raw, SOUNDFONT, midi)
        return array("f", raw.read_bytes())


def gain(decibels):
    return 10 ** (decibels / 20)


def scaled(sound, factor):
    return [sample * factor for sample in sound]


def peak(sound):
    return max(map(abs, sound))


def normalised(sound):
    return scaled(sound, 1 / peak(sound))


def rms(sound):
    return math.sqrt(sum(map(operator.mul, sound, sound)) / len(sound))


def window_levels(sound, size, step):
    return [rms(sound[at:at + size]) for at in range(0, max(1, len(sound) - size + 1), step)]


def without_leading_silence(sound):
    threshold = peak(sound) * gain(-40)
    return sound[next(at for at, sample in enumerate(sound) if abs(sample) > threshold):]


def mix(*layers):
    """Adds up layers, each given as (start time, volume, sound)."""
    result = []
    for start, volume, sound in layers:
        first = round(start * RATE)
        last = first + len(sound)
        result += [0.0] * (last - len(result))
        result[first:last] = [old + new * volume for old, new in zip(result[first:last], sound)]
    return result


# The voices below all peak at 1, so that a volume means the same for each.


def phrase(program, notes, step):
    """ABC notes, `step` seconds to the unit, on a General MIDI instrument."""
    score = f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C\n%%MIDI program {program}\n%%MIDI nobeataccents\n{notes}\n"
    return normalised(without_leading_silence(sox(perform(score), "remix 1,2", source=STEREO)))


def course(seconds):
    """Runs from 0 to 1, a sample at a time."""
    count = round(seconds * RATE)
    return (index / count for index in range(count))


def envelope(position, attack):
    """Swells over the share `attack` of a sound, then dies away to nothing."""
    if position < attack:
        return math.sin(position / attack * math.pi / 2) ** 2
    return (1 - (position - attack) / (1 - attack)) ** 3


def glide(start, end, seconds, attack=0.03, wobble=0.0):
    """A pure tone that slides in pitch. Short and rising, it is a bubble; low and falling, a thump."""
    sound, phase = [], 0.0
    for position in course(seconds):
        vibrato = 1 + wobble * math.sin(math.tau * 18 * position * seconds)
        phase += math.tau * start * (end / start) ** position * vibrato / RATE
        sound.append(math.sin(phase) * envelope(position, attack))
    return sound


def hiss(start, end, seconds, attack=0.03, focus=2.0):
    """Noise through a sliding band filter: air, or with a high focus something wet."""
    noise = random.Random(start)
    sound, low, band = [], 0.0, 0.0
    for position in course(seconds):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** position / RATE)
        low += tuning * band
        band += tuning * (noise.random() - 0.5 - low - band / focus)
        sound.append(band * envelope(position, attack))
    return normalised(sound)


def struck(pitch, seconds, overtones):
    """A solid thing that is hit. Its overtones, as (ratio, volume), die sooner the higher they are."""
    attack = 0.0015
    layers = [(0, volume, glide(pitch * ratio, pitch * ratio, seconds / ratio**0.6, attack * ratio**0.6 / seconds))
              for ratio, volume in overtones]
    return normalised(mix(*layers))


def wood(pitch, seconds=0.07):
    return struck(pitch, seconds, [(1, 1), (2.57, 0.4), (4.2, 0.15)])


def glass(pitch, seconds=0.3):
    return struck(pitch, seconds, [(1, 1), (1.007, 0.5), (2.32, 0.4), (3.9, 0.15)])


def metal(pitch, seconds=0.25):
    return struck(pitch, seconds, [(1, 1), (1.48, 0.6), (2.09, 0.4), (2.76, 0.25)])


def bubble(pitch, seconds=0.07):
    return glide(pitch, pitch * 2.1, seconds, attack=0.08)


def scatter(voice, pitches, step, fade=1.0):
    """One stroke of `voice` for each pitch, slightly out of time, each `fade` times as loud as the last."""
    strokes = [((index + 0.2 * math.sin(index * 2.4)) * step, fade**index, voice(pitch))
               for index, pitch in enumerate(pitches)]
    return normalised(mix(*strokes))
