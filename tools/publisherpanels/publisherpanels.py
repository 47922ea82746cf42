#!/usr/bin/env python3
"""Writes the publisher's panels: the template Publisher/MoreGamesPanels.json (quit panel, list page,
house advertisement and mask on a canvas of their own), the list of promoted games
Publisher/gameInfo.txt, and each promoted game's icon (Publisher/Icon<i>.png, 128 x 128) and banner
(Publisher/Banner<i>.png, 892 x 420), drawn here from flat shapes. Run by hand from the repository
root; the output is committed. --check compares instead of writing and fails on a difference.

    python3 tools/publisherpanels/publisherpanels.py --out data/Resources
    python3 tools/publisherpanels/publisherpanels.py --check --out data/Resources
"""
import argparse
import json
import math
import os
import struct
import sys
import zlib

PAGE_WIDTH = 892  # units between two pages of the house advertisement's strip
BANNER = (892, 420)
ICON = (128, 128)

# The promoted games: title, store package, description, and the colours and motif of their art.
GAMES = [
    ("Harbour Run", "com.example.harbourrun", "Race a tug boat through the busy docks.",
     (24, 84, 140), (250, 190, 60), "waves"),
    ("Tower Stack", "com.example.towerstack", "Stack the blocks as high as you dare.",
     (120, 40, 90), (110, 220, 200), "blocks"),
    ("Sky Garden", "com.example.skygarden", "Grow a garden on floating islands.",
     (90, 160, 225), (250, 240, 200), "islands"),
]


# ----- pictures -----

def png(width, height, pixels):
    """RGBA rows (bytes) as a PNG file."""
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def draw(width, height, ground, accent, motif, rounded):
    px = bytearray(width * height * 4)
    radius = min(width, height) * 0.18 if rounded else 0
    for y in range(height):
        for x in range(width):
            u, v = x / width, y / height
            colour = mix(ground, (10, 10, 20), v * 0.45)
            if motif == "waves":
                crest = 0.62 + 0.06 * math.sin(u * math.pi * 6)
                if v > crest:
                    colour = mix(accent, (255, 255, 255), 0.15 if int((v - crest) * 30) % 2 else 0.0)
                if (u - 0.72) ** 2 + ((v - 0.28) * height / width) ** 2 < 0.012:
                    colour = (255, 236, 150)
            elif motif == "blocks":
                for k in range(5):
                    w = 0.34 - k * 0.045
                    top, bottom = 0.86 - (k + 1) * 0.14, 0.86 - k * 0.14
                    if abs(u - 0.5 - 0.02 * (k % 2)) < w / 2 and top < v < bottom - 0.01:
                        colour = mix(accent, (255, 255, 255), k * 0.12)
            else:  # islands
                for cx, cy, r in ((0.3, 0.55, 0.16), (0.7, 0.4, 0.12)):
                    dx, dy = (u - cx) * width / height, v - cy
                    if dx * dx + dy * dy < r * r and dy < 0.02:
                        colour = mix((60, 180, 80), accent, 0.2)
                    elif abs(dx) < r * (1 - (dy - 0.02) * 4) and 0.02 <= dy < r:
                        colour = (120, 90, 60)
            alpha = 255
            if radius:
                cx = min(max(x + 0.5, radius), width - radius)
                cy = min(max(y + 0.5, radius), height - radius)
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                alpha = int(round(255 * min(1.0, max(0.0, radius - d + 0.5))))
            i = (y * width + x) * 4
            px[i:i + 4] = bytes((*colour, alpha))
    return png(width, height, px)


# ----- the template -----

ROOT = "MoreGamesPanels"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                 "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def image(colour=(1, 1, 1, 1), sprite="", raycast=False):
    fields = {"color": list(colour), "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(value, size, colour=(1, 1, 1, 1), align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": list(colour),
                                        "raycastTarget": False}}


def node(name, components, children=(), active=True):
    out = {"name": name, "layer": 5, "components": list(components)}
    if not active:
        out["active"] = False
    if children:
        out["children"] = list(children)
    return out


def button(path, name, label, pos, size, colour):
    return node(name, [rect(pos, size), image(colour, raycast=True),
                       {"type": "Button", "fields": {"targetGraphic": {"ref": path + "/" + name, "component": "Image"}}}],
                [node("Label", [rect(stretch=True), text(label, 28)])])


def ref(path, component=None):
    out = {"ref": ROOT + "/" + path}
    if component:
        out["component"] = component
    return out


PANEL = (0.12, 0.14, 0.19, 0.97)
BLUE, GREEN, RED, GREY = (0.2, 0.45, 0.8, 1), (0.25, 0.62, 0.3, 1), (0.75, 0.25, 0.22, 1), (0.35, 0.37, 0.42, 1)


def quit_panel():
    p = ROOT + "/QuitGame"
    return node("QuitGame", [rect((0, 0), (680, 380)), image(PANEL, raycast=True)], [
        node("Title", [rect((0, 120), (600, 60)), text("Leave KORVANTH?", 40)]),
        node("Question", [rect((0, 55), (600, 50)), text("Enjoying the game? Rate it or try our other games.", 24,
                                                          (0.85, 0.87, 0.9, 1))]),
        button(p, "Rate", "Rate us", (-200, -40), (190, 70), GREEN),
        button(p, "MoreGames", "More games", (0, -40), (190, 70), BLUE),
        button(p, "Quit", "Quit", (200, -40), (190, 70), RED),
        button(p, "Close", "Keep playing", (0, -135), (300, 60), GREY),
    ], active=False)


def list_page():
    p = ROOT + "/MoreGame"
    entries = []
    for i in range(3):
        entries.append(node("Icon%d" % i, [rect((-300 + 300 * i, 10), (270, 330)), image((0.2, 0.23, 0.3, 1), raycast=True),
                                          {"type": "Button", "fields": {"targetGraphic": {"ref": "%s/Icon%d" % (p, i), "component": "Image"}}}],
                            [node("Icon", [rect((0, 80), (128, 128)), image(sprite="Publisher/Icon%d" % i)]),
                             node("Title", [rect((0, -20), (250, 40)), text("", 28)]),
                             node("Des", [rect((0, -95), (240, 100)), text("", 20, (0.8, 0.82, 0.86, 1))])]))
    dots = [node("Dot%d" % i, [rect((-30 + 30 * i, -205), (16, 16)), image((1, 1, 1, 0.8 if i else 1))]) for i in range(3)]
    return node("MoreGame", [rect((0, 0), (980, 560)), image(PANEL, raycast=True),
                             {"type": "UISdkMoreGame", "fields": {
                                 "allIconObj": [ref("MoreGame/Icon%d" % i) for i in range(3)],
                                 "dots": [ref("MoreGame/Dot%d" % i) for i in range(3)],
                                 "thisGame": ref("MoreGame"), "closeButton": ref("MoreGame/Close")}}],
                [node("Title", [rect((0, 240), (900, 60)), text("More games", 40)])] + entries + dots +
                [button(p, "Close", "Close", (380, 240), (160, 56), GREY)], active=False)


def house_ad():
    p = ROOT + "/PopAd"
    pages = [node("Page%d" % i, [rect((-PAGE_WIDTH + PAGE_WIDTH * i, 0), BANNER), image(sprite="Publisher/Banner%d" % i)])
             for i in range(3)]
    dots = [node("Dot%d" % (i + 1), [rect((-30 + 30 * i, -150), (18, 18)), image()]) for i in range(3)]
    return node("PopAd", [rect((0, 0), (960, 680)), image(PANEL, raycast=True),
                          {"type": "UISdkInterstitial", "fields": {
                              "thisGame": ref("PopAd"),
                              "content": ref("PopAd/Viewport/Content", "RectTransform"),
                              "dot1": ref("PopAd/Dot1", "Image"), "dot2": ref("PopAd/Dot2", "Image"),
                              "dot3": ref("PopAd/Dot3", "Image"),
                              "pop_image": [ref("PopAd/Viewport/Content/Page%d" % i, "Image") for i in range(3)],
                              "pop_icon": ref("PopAd/GameIcon", "Image"),
                              "pop_name": ref("PopAd/GameName", "Text"),
                              "pop_pinglun": ref("PopAd/Reviews", "Text"),
                              "downloadButton": ref("PopAd/Download", "Button"),
                              "closeButton": ref("PopAd/Close", "Button"),
                              "moreGamesButton": ref("PopAd/MoreGames", "Button")}}],
                [node("Viewport", [rect((0, 110), BANNER), {"type": "RectMask2D"}],
                      [node("Content", [rect((PAGE_WIDTH, 0), (PAGE_WIDTH * 3, BANNER[1]))], pages)])] + dots + [
                    node("GameIcon", [rect((-330, -230), (110, 110)), image(sprite="Publisher/Icon0")]),
                    node("GameName", [rect((-110, -205), (320, 50)), text("", 34, align="MiddleLeft")]),
                    node("Stars", [rect((-110, -250), (320, 36)), text("Top rated", 26, (1, 0.8, 0.2, 1), "MiddleLeft")]),
                    node("Reviews", [rect((60, -250), (160, 36)), text("", 24, (0.8, 0.82, 0.86, 1), "MiddleLeft")]),
                    button(p, "Download", "Download", (330, -230), (220, 76), GREEN),
                    button(p, "MoreGames", "More games", (330, -300), (220, 50), BLUE),
                    button(p, "Close", "X", (430, 300), (64, 64), GREY),
                ], active=False)


def template():
    return node(ROOT, [
        rect((0, 0), (100, 100)),
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "referenceResolution": [1280, 720],
                                       "matchWidthOrHeight": 0.5, "sortingOrder": 90}},
        {"type": "MoreGames", "fields": {
            "icon_sprite": ["Publisher/Icon%d" % i for i in range(3)],
            "big_sprite": ["Publisher/Banner%d" % i for i in range(3)],
            "gameInfo": {"resource": "Publisher/gameInfo"},
            "moreGameObj": ref("MoreGame"), "quitGameObj": ref("QuitGame"), "popAdObj": ref("PopAd")}},
        {"type": "QuitGameNormal", "fields": {
            "quitgameObj": ref("QuitGame"),
            "rateButton": ref("QuitGame/Rate", "Button"), "moreGamesButton": ref("QuitGame/MoreGames", "Button"),
            "quitButton": ref("QuitGame/Quit", "Button"), "closeButton": ref("QuitGame/Close", "Button")}},
        {"type": "PanelMask", "fields": {"popad": ref("PopAd"), "moreGame": ref("MoreGame"),
                                          "quitGame": ref("QuitGame"), "mask": ref("Mask")}},
        {"type": "RateMoreGame"},
    ], [
        node("Mask", [rect(stretch=True), image((0, 0, 0, 0.65), raycast=True)], active=False),
        quit_panel(), list_page(), house_ad(),
    ])


HEADER = ("// The publisher's panels, instantiated once by PavlixSdk: the dimming mask, the quit panel (the\n"
          "// back key), the list of promoted games and the house advertisement, on a canvas over every\n"
          "// scene's. Written by tools/publisherpanels/publisherpanels.py; edit the generator, not this file.\n")


def outputs():
    files = {"Publisher/MoreGamesPanels.json": (HEADER + json.dumps(template(), indent=1, ensure_ascii=False) + "\n").encode()}
    files["Publisher/gameInfo.txt"] = "".join("%s\n%s\n%s\n" % g[:3] for g in GAMES).encode()
    for i, (_, _, _, ground, accent, motif) in enumerate(GAMES):
        files["Publisher/Icon%d.png" % i] = draw(ICON[0], ICON[1], ground, accent, motif, True)
        files["Publisher/Banner%d.png" % i] = draw(BANNER[0], BANNER[1], ground, accent, motif, False)
    return files


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    stale = []
    for name, data in sorted(outputs().items()):
        path = os.path.join(args.out, name)
        if args.check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        print("publisherpanels: stale output (run the generator): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
