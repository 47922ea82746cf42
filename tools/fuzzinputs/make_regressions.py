#!/usr/bin/env python3
"""Writes the damaged files under fuzz/regressions/: one small file per fault the readers once had,
replayed by the fuzz harness of its reader in every test run. Deterministic; run by hand from the
repository root after changing it:  python3 tools/fuzzinputs/make_regressions.py"""

import json
import os
import struct

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "fuzz", "regressions")
TONE = os.path.join(ROOT, "tests", "data", "audio", "Resources", "Sounds", "Tone.ogg")


def write(harness, name, data):
    folder = os.path.join(OUT, harness)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# ----- Ogg pages -----

def crc_table():
    table = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else (r << 1)
        table.append(r & 0xFFFFFFFF)
    return table


CRC = crc_table()


def ogg_crc(data):
    crc = 0
    for b in data:
        crc = ((crc << 8) ^ CRC[((crc >> 24) & 0xFF) ^ b]) & 0xFFFFFFFF
    return crc


def ogg_page(packets, sequence, flags=0, granule=0, serial=0x4B4F5256, last_open=False):
    """One page holding whole packets (the last one left open when last_open)."""
    lacing = []
    for i, p in enumerate(packets):
        n = len(p)
        while n >= 255:
            lacing.append(255)
            n -= 255
        if not (last_open and i == len(packets) - 1):
            lacing.append(n)
    body = b"".join(packets)
    header = struct.pack("<4sBBqIIIB", b"OggS", 0, flags, granule, serial, sequence, 0, len(lacing))
    page = bytearray(header + bytes(lacing) + body)
    struct.pack_into("<I", page, 22, ogg_crc(page))
    return bytes(page)


def vorbis_id(channels=1, rate=8000):
    return (b"\x01vorbis" + struct.pack("<IBIiiiB", 0, channels, rate, 0, 32000, 0, 0xB8) + b"\x01")


def tone_pages():
    data = open(TONE, "rb").read()
    pages, i = [], 0
    while i < len(data):
        nseg = data[i + 26]
        body = sum(data[i + 27:i + 27 + nseg])
        pages.append(data[i:i + 27 + nseg + body])
        i += 27 + nseg + body
    return pages


def ogg_faults():
    first = ogg_page([vorbis_id()], 0, flags=2)
    # A comment header that declares about a billion comments and holds none.
    comments = b"\x03vorbis" + struct.pack("<I", 5) + b"korvt" + struct.pack("<I", 0x3FFFFFFF)
    write("audio", "ogg-huge-comment-count.ogg", first + ogg_page([comments], 1))
    # Lengths that are negative as signed 32-bit numbers (vendor and comment).
    negative = (b"\x03vorbis" + struct.pack("<I", 0xFFFFFFF0) + b"x" * 8 + struct.pack("<I", 1) +
                struct.pack("<I", 0xFFFFFFF8) + b"\x01")
    write("audio", "ogg-negative-sizes.ogg", first + ogg_page([negative], 1))
    # A setup header whose one codebook claims 65535 dimensions of 16 million entries, then ends.
    setup = (b"\x05vorbis" + b"\x00" + b"BCV" + struct.pack("<H", 0xFFFF) + b"\xFF\xFF\xFF" + b"\x00" * 240)
    empty_comments = b"\x03vorbis" + struct.pack("<I", 0) + struct.pack("<I", 0) + b"\x01"
    write("audio", "ogg-huge-codebook.ogg", first + ogg_page([empty_comments, setup], 1))
    # The real tone cut inside its setup header, and its audio pages without any headers.
    pages = tone_pages()
    write("audio", "ogg-cut-in-headers.ogg", (pages[0] + pages[1])[:171])
    write("audio", "ogg-audio-without-headers.ogg", pages[2])
    # The headers of the tone with a declared end position far beyond its real audio.
    last = bytearray(pages[2])
    struct.pack_into("<q", last, 6, 0x7FFFFFFFFFFF)
    struct.pack_into("<I", last, 22, 0)
    struct.pack_into("<I", last, 22, ogg_crc(last))
    write("audio", "ogg-huge-end-position.ogg", pages[0] + pages[1] + bytes(last))


# ----- WAV -----

def wav(fmt_code, channels, rate, bits, data, declared=None, extra=b""):
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", fmt_code, channels, rate, rate * block, block, bits)
    size = len(data) if declared is None else declared
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + extra + b"data" + struct.pack("<I", size) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wav_faults():
    # 47 bytes declaring a 3.1 GB data chunk.
    write("audio", "wav-huge-data-chunk.wav", wav(1, 1, 8000, 16, b"\x01\x02\x03", declared=0xB8000000))
    # 40 bytes: the header ends inside the data chunk's own header.
    write("audio", "wav-cut-data-header.wav", wav(1, 1, 8000, 16, b"")[:40])
    # Float samples far outside -1..1, infinities and NaN.
    samples = [-1e8, float("nan"), 2.0, 0.5, float("inf"), -float("inf"), -0.25, 1.0]
    write("audio", "wav-float-out-of-range.wav", wav(3, 1, 8000, 32, struct.pack("<8f", *samples)))
    # 1000 channels, and a sample rate of 0.
    write("audio", "wav-thousand-channels.wav", wav(1, 1000, 8000, 16, b"\x00" * 4000))
    write("audio", "wav-zero-rate.wav", wav(1, 1, 0, 16, b"\x00" * 8))


# ----- JSON -----

def deep(depth, open_, inner, close):
    return open_ * depth + inner + close * depth


def json_faults():
    write("project_settings", "overflow-fixed-timestep.json", '{"physics": {"fixedTimestep": 1e400}}')
    write("project_settings", "deep-arrays.json", '{"layers": ' + deep(100000, "[", "", "]") + "}")
    write("device_profile", "overflow-dpi.json", '{"screenDpi": 1e400}')
    write("device_profile", "float-beyond-range-dpi.json", '{"screenDpi": 1e39}')
    write("device_profile", "deep-arrays.json", '{"modelName": ' + deep(100000, "[", "", "]") + "}")
    write("scene", "children-10000-deep.json",
          '{"objects": [' + deep(10000, '{"name": "n", "children": [', "{}", "]}") + "]}")
    write("scene", "long-unknown-key.json", '{"objects": [{"' + "k" * 100000 + '": 1}]}')
    write("clip", "times-beyond-float.json",
          '{"curves": [{"path": "Hips", "position": [[1e39, 0, 0, 0]], "rotation": [[0, 1e39, 0, 0, 1]]}],'
          ' "events": [{"time": 1e39, "function": "F", "int": 99999999999}], "length": 1e39}')
    write("clip", "deep-arrays.json", '{"curves": ' + deep(100000, "[", "", "]") + "}")
    record = {"Params": {"Money": 2147483647, "Experience": 2147483646, "Gold": 2147483647},
              "InventoryList": {"Items": [{"ID": 0, "Count": -2147483648}, {"ID": 1, "Count": 2147483647}]},
              "EquipList": {"Items": [{"ID": 1, "Count": 2147483647}]}}
    write("record", "int-limits.json", json.dumps(record, separators=(",", ":")))
    write("record", "deep-arrays.json", '{"Params": ' + deep(100000, "[", "", "]") + "}")
    write("record", "float-beyond-range.json", '{"Params": {"GameTime": 1e39}}')
    write("document", "deep-arrays.json", '{"a": ' + deep(100000, "[", "", "]") + "}")
    write("document", "overflow.json", '{"a": 1e400, "b": -1e400}')


def text_faults():
    write("text_file", "huge-ids.txt", "99999999999999999999 too large\n-2147483649 below\n2147483647 \\n\\n \\n\n"
          "+5 sign\n0x10 hex\n12\t\\ntab\n# comment only\n\r\n7")
    write("font_description", "huge-numbers.fnt.txt",
          "info face=\"F\" size=99999999999\ncommon lineHeight=-2147483648 base=2147483647 scaleW=0 scaleH=0\n"
          "chars count=2147483647\nchar id=2147483648 x=-1 y=-1 width=2147483647 height=2147483647 "
          "xoffset=-2147483648 yoffset=2147483647 xadvance=2147483647 page=0 chnl=15\n"
          "char id=65 x=1e9 y= width height=5=6 xadvance=\nchar\nchar id=-1 " + "x=1 " * 2000 + "\n")


def seeds():
    """Seeds of the harnesses whose inputs the repository holds no files of."""
    record = {
        "Params": {"Experience": 1200, "Money": 350, "Gold": 4, "m_StoryId": 1, "Kills": 90, "GameTime": 812.5,
                   "LastBonusTime": "12/30/2026 00:00:00", "GoldForGoldMission": 2, "Tickets": 1},
        "InventoryList": {"Items": [{"ID": 0, "EquipSlotIdx": 0, "StatsUseCount": 3, "StatsKills": 0, "Count": 5}],
                          "Weapons": [{"ID": 0, "UpgradeLevel": 0, "EquipSlotIdx": 0, "StatsFire": 400,
                                       "StatsHits": 120, "StatsKills": 40}]},
        "EquipList": {"Items": [{"ID": 0, "EquipSlotIdx": 0, "Count": 5}],
                      "Weapons": [{"ID": 0, "UpgradeLevel": 0, "EquipSlotIdx": 0}]},
        "Upgrades": {"Upgrades": [{"ID": 1}]},
        "BankData": {"FacebookSites": ["a"], "TwitterSites": []},
        "InternalDataVersion": 0, "InternalCloudSyncTime": "01/01/0001 00:00:00", "AccountName": None}
    folder = os.path.join(ROOT, "fuzz", "seeds")
    for harness, name, text in [
            ("record", "record.json", json.dumps(record, separators=(",", ":"))),
            ("record", "empty.json", "{}"),
            ("document", "player.json", json.dumps({"PPI": json.dumps(record), "Version": 3, "Volume": 0.5})),
            ("document", "nested.json", '{"a": [1, 2.5, "x", null, true, {"b": -9223372036854775808}], '
                                        '"c": 18446744073709551615}')]:
        os.makedirs(os.path.join(folder, harness), exist_ok=True)
        with open(os.path.join(folder, harness, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    seeds()
    text_faults()
    ogg_faults()
    wav_faults()
    json_faults()
