"""Edits a saved session's XML: the plug-in's state, a MIDI region and the session range.

Timeline values are Ardour 7's: "b" counts beat ticks, "a" superclock units; a duration carries
its position after "@". The plug-in's state is the host's own blob around the processor chunk.
"""
import base64
import re
import struct

TICKS_PER_BEAT = 1920
SUPERCLOCKS_PER_SECOND = 282240000
_BLOB_HEADER = struct.Struct("<4si32sq")  # "VST3", version, class id, offset of the chunk list
_LIST_ENTRY = struct.Struct("<4sqq")      # id, offset, size


def processor_chunk(document: bytes) -> bytes:
    """A chunk that holds nothing but the document, as a preset file gives it."""
    return b"PSVK" + struct.pack("<II", 2, len(document)) + document


def document_of_chunk(chunk: bytes) -> bytes:
    assert chunk[:4] == b"PSVK", "not a processor chunk"
    (size,) = struct.unpack_from("<I", chunk, 8)
    return chunk[12:12 + size]


def _host_blob(class_id: str, component: bytes) -> bytes:
    entries = _LIST_ENTRY.pack(b"Comp", _BLOB_HEADER.size, len(component))
    header = _BLOB_HEADER.pack(b"VST3", 1, class_id.encode(), _BLOB_HEADER.size + len(component))
    return header + component + b"List" + struct.pack("<i", 1) + entries


def _component_of_blob(blob: bytes) -> bytes:
    magic, _, _, list_offset = _BLOB_HEADER.unpack_from(blob)
    assert magic == b"VST3" and blob[list_offset:list_offset + 4] == b"List", "not a state blob"
    (count,) = struct.unpack_from("<i", blob, list_offset + 4)
    for index in range(count):
        kind, offset, size = _LIST_ENTRY.unpack_from(blob, list_offset + 8 + index * _LIST_ENTRY.size)
        if kind == b"Comp":
            return blob[offset:offset + size]
    raise AssertionError("the blob holds no processor state")


class Session:
    def __init__(self, path):
        self.path = path
        with open(path, encoding="utf-8") as file:
            self.xml = file.read()

    def save(self):
        with open(self.path, "w", encoding="utf-8") as file:
            file.write(self.xml)

    def class_id(self):
        return re.search(r'type="vst3" unique-id="([0-9A-F]{32})"', self.xml).group(1)

    def processor_chunk(self) -> bytes:
        blob = base64.b64decode(re.search(r"<chunk>([^<]*)</chunk>", self.xml).group(1))
        return _component_of_blob(blob)

    def set_processor_chunk(self, chunk: bytes):
        blob = base64.b64encode(_host_blob(self.class_id(), chunk)).decode()
        self.xml, count = re.subn(r"<chunk>[^<]*</chunk>", f"<chunk>{blob}</chunk>", self.xml)
        assert count == 1, "the session should hold one plug-in state"

    def parameter_values(self):
        """The plain values that the host keeps for the plug-in's parameters, by id."""
        return {int(i): float(v) for i, v in re.findall(r'<Port id="(\d+)" value="([^"]*)"/>', self.xml)}

    def add_midi_region(self, file_name, beats, source_id=90001, region_id=90002):
        """A region at the start of the one MIDI playlist, playing the file from its start."""
        source = (f'<Source name="{file_name}" type="midi" flags="" id="{source_id}" '
                  'captured-for="" origin=""/>')
        self.xml = self.xml.replace("<Sources/>", f"<Sources>{source}</Sources>")
        length = beats * TICKS_PER_BEAT
        region = (f'<Region name="{file_name.rsplit(".", 1)[0]}" start="b0" length="b{length}@b0" '
                  f'position="b0" id="{region_id}" type="midi" source-0="{source_id}" '
                  f'master-source-0="{source_id}"/>')
        self.xml, count = re.subn(r'(<Playlist [^>]*type="midi"[^>]*)/>', rf"\1>{region}</Playlist>",
                                  self.xml)
        assert count == 1, "the session should hold one empty MIDI playlist"

    def set_session_range(self, seconds):
        end = round(seconds * SUPERCLOCKS_PER_SECOND)
        location = (f'<Location id="90003" name="session" start="a0" end="a{end}" '
                    'flags="IsSessionRange" locked="0" timestamp="0" cue="0"/>')
        self.xml = self.xml.replace("<Locations/>", f"<Locations>{location}</Locations>")
        assert location in self.xml, "the session already has locations"
