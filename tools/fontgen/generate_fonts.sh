#!/bin/sh
# Regenerates the shipped bitmap fonts in data/Resources/Fonts from the fonts of the distribution
# (fonts-dejavu-core, fonts-wqy-microhei) and the shipped texts. Run from the repository root:
#   tools/fontgen/generate_fonts.sh [path/to/korvanth_fontgen]
# Without an argument the tool is built in build/fontgen first.
set -eu

TOOL=${1:-}
if [ -z "$TOOL" ]; then
    cmake -S . -B build/fontgen -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/fontgen --target korvanth_fontgen >/dev/null
    TOOL=build/fontgen/tools/fontgen/korvanth_fontgen
fi

LATIN=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
CJK=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
for f in "$LATIN" "$CJK"; do
    [ -f "$f" ] || { echo "missing $f: apt-get install fonts-dejavu-core fonts-wqy-microhei" >&2; exit 1; }
done

TEXTS=data/Resources/Texts
OUT=data/Resources/Fonts
SIZE=32
ASCII=0x20-0x7E
mkdir -p "$OUT"

# French, German, Italian and English share the Latin font: ASCII, Latin-1, the typographic quotes,
# dashes, ellipsis, euro sign and the French ligatures, plus whatever else the texts hold.
"$TOOL" --font "$LATIN" --size $SIZE --atlas-width 512 \
    --range $ASCII --range 0xA0-0xFF --range 0x152-0x153 --range 0x178 --range 0x2013-0x2014 \
    --range 0x2018-0x2019 --range 0x201C-0x201E --range 0x2026 --range 0x20AC \
    --chars-from $TEXTS/Texts.eng.txt --chars-from $TEXTS/Texts_CityMap.eng.txt \
    --chars-from $TEXTS/Texts.fre.txt --chars-from $TEXTS/Texts_CityMap.fre.txt \
    --chars-from $TEXTS/Texts.ger.txt --chars-from $TEXTS/Texts_CityMap.ger.txt \
    --chars-from $TEXTS/Texts.ita.txt --chars-from $TEXTS/Texts_CityMap.ita.txt \
    --description $OUT/Default.fnt.txt --atlas $OUT/Default_0.png

# Japanese: every kana and the CJK punctuation, plus the kanji of the texts.
"$TOOL" --font "$CJK" --face-index 0 --size $SIZE --atlas-width 1024 \
    --range $ASCII --range 0x3001-0x3003 --range 0x3005-0x300F --range 0x3041-0x3094 --range 0x309B-0x309C --range 0x30A1-0x30F6 \
    --range 0x30FB-0x30FC --range 0xFF01 --range 0xFF08-0xFF09 --range 0xFF0C --range 0xFF1A --range 0xFF1F \
    --chars-from $TEXTS/Texts.jpn.txt --chars-from $TEXTS/Texts_CityMap.jpn.txt \
    --description $OUT/Default_jpn.fnt.txt --atlas $OUT/Default_jpn_0.png

# Korean: the syllables of the texts.
"$TOOL" --font "$CJK" --face-index 0 --size $SIZE --atlas-width 1024 \
    --range $ASCII --chars-from $TEXTS/Texts.kor.txt --chars-from $TEXTS/Texts_CityMap.kor.txt \
    --description $OUT/Default_kor.fnt.txt --atlas $OUT/Default_kor_0.png

# Chinese (simplified): the full-width punctuation and the characters of the texts.
"$TOOL" --font "$CJK" --face-index 0 --size $SIZE --atlas-width 1024 \
    --range $ASCII --range 0x3001-0x3002 --range 0x300A-0x300B --range 0xFF01 --range 0xFF08-0xFF09 \
    --range 0xFF0C --range 0xFF1A --range 0xFF1B --range 0xFF1F \
    --chars-from $TEXTS/Texts.chi.txt --chars-from $TEXTS/Texts_CityMap.chi.txt \
    --description $OUT/Default_chi.fnt.txt --atlas $OUT/Default_chi_0.png
