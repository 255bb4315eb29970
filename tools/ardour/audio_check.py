"""Reads WAV files and measures what a listener would notice: level and onsets."""
import array
import math
import struct

ONSET_HOP_FRAMES = 240          # 5 ms at 48 kHz
ONSET_RISE_DB = 9.0             # against the quietest of the hops just before
ONSET_FLOOR_DB = -45.0
ONSET_GAP_FRAMES = 4800         # 100 ms: a sound's own flutter is not a new onset


def read_wav(path):
    """(rate, channels as lists of floats). 16-bit PCM and 32-bit float are read."""
    with open(path, "rb") as file:
        data = file.read()
    assert data[:4] == b"RIFF" and data[8:12] == b"WAVE", f"{path} is no WAV file"
    position, fmt, frames = 12, None, None
    while position + 8 <= len(data):
        kind, size = struct.unpack_from("<4sI", data, position)
        body = data[position + 8:position + 8 + size]
        if kind == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", body)
        elif kind == b"data":
            frames = body
        position += 8 + size + (size & 1)
    tag, channels, rate, _, _, bits = fmt
    if tag == 0xFFFE:
        tag = struct.unpack_from("<H", data, data.index(b"fmt ") + 8 + 24)[0]
    if tag == 3 and bits == 32:
        samples = array.array("f", frames)
    elif tag == 1 and bits == 16:
        samples = [value / 32768.0 for value in array.array("h", frames)]
    else:
        raise AssertionError(f"{path}: format {tag} with {bits} bits is not read here")
    return rate, [list(samples[channel::channels]) for channel in range(channels)]


def rms_db(channel):
    power = sum(value * value for value in channel) / max(len(channel), 1)
    return 10 * math.log10(power) if power > 0 else -math.inf


def onsets(channels):
    """Frames at which the level of the summed channels jumps up."""
    mono = [sum(values) / len(values) for values in zip(*channels)]
    levels = []
    for start in range(0, len(mono) - ONSET_HOP_FRAMES + 1, ONSET_HOP_FRAMES):
        hop = mono[start:start + ONSET_HOP_FRAMES]
        levels.append(rms_db(hop))
    found = []
    for index in range(len(levels)):
        before = min(levels[max(0, index - 4):index], default=-math.inf)  # silence before the start
        frame = index * ONSET_HOP_FRAMES
        if (levels[index] > ONSET_FLOOR_DB and levels[index] - before > ONSET_RISE_DB and
                (not found or frame - found[-1] >= ONSET_GAP_FRAMES)):
            found.append(frame)
    return found


def matched(found, expected, tolerance):
    """True when each expected frame has one found within the tolerance, and nothing else is."""
    return len(found) == len(expected) and all(abs(a - b) <= tolerance for a, b in zip(found, expected))
