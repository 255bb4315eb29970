"""Writes a standard MIDI file of one track."""
import struct


def _variable_length(value):
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(groups))


def write_midi_file(path, notes, ticks_per_beat):
    """notes: (start, length) in ticks, channel 0..15, note, velocity."""
    events = []
    for start, length, channel, note, velocity in notes:
        events.append((start, 1, bytes([0x90 | channel, note, velocity])))
        events.append((start + length, 0, bytes([0x80 | channel, note, 0])))
    events.sort(key=lambda event: event[:2])  # a note-off before a note-on at the same tick
    track, now = b"", 0
    for tick, _, message in events:
        track += _variable_length(tick - now) + message
        now = tick
    track += b"\x00\xff\x2f\x00"
    with open(path, "wb") as file:
        file.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks_per_beat))
        file.write(b"MTrk" + struct.pack(">I", len(track)) + track)
