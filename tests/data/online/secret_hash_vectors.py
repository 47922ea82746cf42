#!/usr/bin/env python3
"""Writes SecretHashVectors.json beside this file: the cloud codes and password hashes of a few
inputs, computed here on Python's unbounded integers (reduced to signed 64 bits after each step),
apart from the game's own C++ code. --check compares with the committed file instead."""
import base64
import hashlib
import json
import pathlib
import sys

MASK = (1 << 64) - 1
CONSTANTS = {"initialValue": 7046029254386353087, "multiplier1": 3141592653589793239,
             "multiplier2": 2718281828459045235}
SALT = "00112233445566778899AABBCCDDEEFF"


def s64(v):
    v &= MASK
    return v - (1 << 64) if v >= 1 << 63 else v


def sr(v, n):
    """Division by 2**n rounding toward zero; v unchanged for n <= 0."""
    if n <= 0:
        return v
    q = abs(v) >> n
    return -q if v < 0 else q


def shl(v, n):
    return s64(v << n)


def wang(r):
    r = s64(~r + shl(r, 15))
    r = s64(r ^ sr(r, 12))
    r = s64(r + shl(r, 2))
    r = s64(r ^ sr(r, 4))
    r = s64(r * 2057)
    return s64(r ^ sr(r, 16))


def finish(h):
    h = s64(h + shl(h, 13))
    h = s64(h ^ sr(h, 7))
    h = s64(h + shl(h, 3))
    h = s64(h ^ sr(h, 17))
    return s64(h + shl(h, 5))


def seed(data):
    h = 2166136261
    for b in data:
        h = s64((h ^ b) * 16777619)
    return finish(h)


def mix(x, y, z):
    p = s64((x - y - z) ^ sr(z, 13))
    q = s64((y - z - p) ^ shl(p, 8))
    r = s64((p ^ 0xB55A4F09) ^ sr(p, 16))
    p = s64((p - q - r) ^ sr(r, 12))
    q = s64((q - r - p) ^ shl(p, 16))
    r = s64((p + 0xFD7046C5) + shl(p, 3))
    p = s64((p - q - r) ^ sr(r, 3))
    q = s64((q - r - p) ^ shl(p, 10))
    r = s64((r - p - q) ^ sr(q, 15))
    r = wang(r)
    r = s64((r + 0x7ED55D16) + shl(r, 12))
    r = s64((r ^ 0xC761C23C) ^ sr(r, 19))
    r = s64((r + 0xFD7046C5) + shl(r, 3))
    return s64((r ^ 0xB55A4F09) ^ sr(r, 16))


def code(data, c=CONSTANTS):
    s = seed(data)
    a, b, h = s64(s * c["multiplier1"]), s64(s * c["multiplier2"]), c["initialValue"]
    for x in data:
        k = finish(wang(s64(mix(x, a, b) ^ h)))
        h, b, a = k, a, k
    return h


def password_hash(password):
    return hashlib.sha1((password + SALT).encode("utf-8")).hexdigest().upper()


def build():
    inputs = [b"", b"a", b"abc", bytes(range(256)), "h\u00e9llo \U0001F600".encode("utf-8"), b"\xff" * 40]
    passwords = ["", "secret", "P\u00e4ssw\u00f6rd!", "x" * 100]
    users = ["abc", "player_one"]
    vectors = {
        "constants": CONSTANTS,
        "salt": SALT,
        "codes": [{"hex": d.hex(), "seed": seed(d), "code": code(d)} for d in inputs],
        "mix": [{"args": list(a), "value": mix(*a)} for a in
                [(0, 0, 0), (255, -1, 1), (97, 1 << 62, -(1 << 62)), (1, -(1 << 63), (1 << 63) - 1)]],
        "shift": [{"args": [v, n], "value": sr(v, n)} for v, n in
                  [(-1, 1), (-1, 63), (-5, 1), (5, 1), (-(1 << 63), 63), (-(1 << 63), 1), (12345, 0), (-7, -3)]],
        "passwords": [{"password": p, "hash": password_hash(p),
                       "creationCode": code(password_hash(p).encode("ascii"))} for p in passwords],
        "resetCodes": [{"user": u, "code": code(base64.b64encode(hashlib.sha1(u.encode("utf-8")).digest()))}
                       for u in users],
    }
    return json.dumps(vectors, indent=1, ensure_ascii=True) + "\n"


def main():
    target = pathlib.Path(__file__).with_name("SecretHashVectors.json")
    text = build()
    if "--check" in sys.argv[1:]:
        if not target.exists() or target.read_text() != text:
            sys.exit(f"{target} is out of date: run {sys.argv[0]} to write it again")
        return
    target.write_text(text)


if __name__ == "__main__":
    main()
