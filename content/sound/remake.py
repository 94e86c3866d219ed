#!/usr/bin/env python3
"""Remakes mp3/ from tunes/ and effects.py: every sound, or those that are named. See docs/sound.md."""

import argparse
import re
import tempfile
import wave
from array import array
from fractions import Fraction
from multiprocessing import Pool
from pathlib import Path

from effects import EFFECTS
from studio import (RATE, STEREO, gain, mix, normalised, peak, perform, rms, run, scaled, sox, window_levels,
                    without_leading_silence)

FOLDER = Path(__file__).parent
TUNES = {file.stem: file for file in sorted(FOLDER.glob("tunes/*.abc"))}

TUNE_LEVEL = -26  # dB of full scale, over the whole tune.
PEAK_LIMIT = -2  # Leaves room for the overshoot of MP3 coding.
TUNE_TAIL = 4  # Seconds in which the last notes and the room die away.
LOOP_MARGIN = 1152  # Samples: one MP3 frame.
AS_HEARD = "highpass 60 treble +4 1500"  # Roughly the ear's weighting.


def field(pattern, text):
    return re.search(pattern, text, re.MULTILINE).group(1)


def playing_level(stereo):
    """How loud a voice is while it plays, leaving out its rests."""
    levels = window_levels(sox(stereo, AS_HEARD, STEREO, STEREO), RATE, RATE)
    return rms([level for level in levels if level > max(levels) * gain(-12)])


def tune_seconds(header, voice):
    notes = "".join(line for line in voice.splitlines() if not line.startswith("%"))
    bars = len(re.findall(r"\|+", notes)) + sum(int(count) - 1 for count in re.findall(r"Z(\d+)", notes))
    beat, tempo = field(r"^Q:(.*)", header).split("=")
    return bars * Fraction(field(r"^M:(.*)", header)) / Fraction(beat) * 60 / int(tempo)


def make_tune(score):
    header, *voices = re.split(r"^(?=V:)", score, flags=re.MULTILINE)
    lengths = {tune_seconds(header, voice) for voice in voices}
    if len(lengths) != 1:
        raise ValueError(f"the voices differ in length:\n{header}")
    loop = 2 * round(lengths.pop() * RATE)

    layers = []
    for voice in voices:
        sound = perform(header + voice)
        level = float(field(r"^% level (\S+) dB", voice))
        layers.append((0, gain(TUNE_LEVEL - 6 + level) / playing_level(sound), sound))
    sound = sox(mix(*layers), f"pad 0 {TUNE_TAIL} highpass 45 reverb 35 60 70 100 12 -5", STEREO, STEREO)

    # What rings on past the last bar is laid over the first, just as it would sound in a repeat.
    sound = mix((0, 1, sound[:loop]), (0, 1, sound[loop:]))
    return scaled(sound, gain(TUNE_LEVEL) / rms(sound))


def make_effect(effect):
    sound = scaled(without_leading_silence(normalised(mix(*effect.layers()))), 0.5)
    room = "reverb 30 60 50 0 8 -7" if effect.room else ""
    fade_out = effect.seconds * 0.35 if effect.room else 0.005
    sound = sox(sound, f"pad 0 {effect.seconds} highpass 50 lowpass 11000 {room} "
                       f"fade h 0.001 {effect.seconds} {fade_out}")
    loudest = max(window_levels(sound, RATE // 20, RATE // 100))
    return scaled(sound, min(gain(effect.level) / loudest, gain(PEAK_LIMIT) / peak(sound)))


def encode(sound, channels):
    """An MP3 whose LAME tag records the encoder's delay and padding, for the decoder to take off again."""
    with tempfile.TemporaryDirectory() as folder:
        wav, mp3 = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(wav), "wb") as file:
            file.setparams((channels, 2, RATE, 0, "NONE", ""))
            file.writeframes(array("h", (round(sample * 32767) for sample in sound)))
        run("lame", "--quiet", "-V2", "--noreplaygain", wav, mp3)
        return bytearray(mp3.read_bytes())


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def encode_loop(stereo):
    """An encoder smears the cut ends of a sound, which would tick at each repeat. So it is given a
    little of the loop on either side, and the tag is made to count that as delay and padding."""
    mp3 = encode(stereo[-2 * LOOP_MARGIN:] + stereo + stereo[:2 * LOOP_MARGIN], channels=2)
    tag = mp3.index(b"LAME")
    gaps, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)  # The gaps are 12 bits each.
    mp3[gaps] = (int.from_bytes(mp3[gaps], "big") + (LOOP_MARGIN << 12) + LOOP_MARGIN).to_bytes(3, "big")
    mp3[checksum] = crc16(mp3[:checksum.start]).to_bytes(2, "big")
    return mp3


def remake(name):
    if name in TUNES:
        mp3 = encode_loop(make_tune(TUNES[name].read_text()))
    else:
        mp3 = encode(make_effect(EFFECTS[name]), channels=1)
    (FOLDER / f"mp3/ZumbaryAudio_{name}.mp3").write_bytes(mp3)
    return name


def main():
    known = [*TUNES, *EFFECTS]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help=", ".join(known))
    names = parser.parse_args().names or known
    if unknown := set(names) - set(known):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")
    with Pool() as pool:
        for name in pool.imap_unordered(remake, names):
            print(name)


if __name__ == "__main__":
    main()
