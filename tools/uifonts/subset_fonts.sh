#!/bin/sh
# Regenerates the run-time fonts of the engine UI layer in data/Fonts: subsets of DejaVu Sans
# (Latin scripts) and WenQuanYi Micro Hei (Japanese, Korean, Chinese) holding ASCII, the
# punctuation and kana the texts use, and every character of the shipped texts. Run from the
# repository root on a machine with fonts-dejavu-core, fonts-wqy-microhei and python3-fonttools.
set -eu

LATIN=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
CJK=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
for f in "$LATIN" "$CJK"; do
    [ -f "$f" ] || { echo "missing $f: apt-get install fonts-dejavu-core fonts-wqy-microhei" >&2; exit 1; }
done
TEXTS=data/Resources/Texts
OUT=data/Fonts
mkdir -p "$OUT"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat $TEXTS/Texts.eng.txt $TEXTS/Texts_CityMap.eng.txt $TEXTS/Texts.fre.txt $TEXTS/Texts_CityMap.fre.txt \
    $TEXTS/Texts.ger.txt $TEXTS/Texts_CityMap.ger.txt $TEXTS/Texts.ita.txt $TEXTS/Texts_CityMap.ita.txt \
    tests/data/ui/Sample.eng.txt > "$tmp/latin.txt"
cat $TEXTS/Texts.jpn.txt $TEXTS/Texts_CityMap.jpn.txt $TEXTS/Texts.kor.txt $TEXTS/Texts_CityMap.kor.txt \
    $TEXTS/Texts.chi.txt $TEXTS/Texts_CityMap.chi.txt tests/data/ui/Sample.jpn.txt > "$tmp/cjk.txt"

COMMON="--layout-features=* --no-hinting --desubroutinize --name-IDs=* --name-languages=* --notdef-outline"
python3 -m fontTools.subset "$LATIN" $COMMON --text-file="$tmp/latin.txt" \
    --unicodes="U+0020-007E,U+00A0-00FF,U+0152-0153,U+0178,U+2013-2014,U+2018-2019,U+201C-201E,U+2026,U+20AC,U+FFFD" \
    --output-file="$OUT/DejaVuSans-Subset.ttf"
python3 -m fontTools.subset "$CJK" --font-number=0 $COMMON --text-file="$tmp/cjk.txt" \
    --unicodes="U+0020-007E,U+3000-303F,U+3041-309F,U+30A1-30FA,U+30FC,U+FF01-FF5E,U+FFFD" \
    --output-file="$OUT/WenQuanYiMicroHei-Subset.ttf"
ls -l "$OUT"/*.ttf
