/*
 * Parses a textual font description into glyph records and answers queries for advance, placement
 * and atlas rectangle. Awake copies the material and loads the description: parsing fills the
 * Characters map, and the reload copies it into _CharTable and clears m_Initialized. The first
 * lookup afterwards rebuilds the map from that table. Lines with problems are reported in the log
 * and the rest of the description is still used.
 */
#include "game/gui/GUIBase_FontEx.h"

#include "game/gui/IntText.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace game {
namespace {

const auto s_type = ComponentType<GUIBase_FontEx>("GUIBase_FontEx")
                        .Field("m_Material", &GUIBase_FontEx::m_Material)
                        .Field("m_FontDescriptionFile", &GUIBase_FontEx::m_FontDescriptionFile)
                        .Field("m_CorrectionFontSizeScale", &GUIBase_FontEx::m_CorrectionFontSizeScale);

constexpr int kReplacementGlyph = -1;
constexpr int kSpace = 32;

// Fields between every ' ' and '='; consecutive separators give empty fields.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // The loop runs one step past the end to emit the last field, so even an empty line yields one
    // empty field; ParseFNTFile relies on that when it takes the front. "char id=65 x=10" gives
    // char, id, 65, x, 10.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ' ' || line[i] == '=') {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

// One line's reading: values by key, with the problems of the line collected for one warning.
class LineReader {
public:
    // Only a reference is kept, so the field list must outlive the reader.
    LineReader(const std::vector<std::string_view>& fields) : m_fields(fields) {}

    // The value after the key at `index`; nullopt (noted) when it is missing or no integer.
    std::optional<int> ValueAfter(size_t index) {
        if (index + 1 >= m_fields.size()) {
            Note("'" + std::string(m_fields[index]) + "' has no value");
            return std::nullopt;
        }
        std::optional<int> value = ParseInt32(m_fields[index + 1]);
        if (!value) Note("'" + std::string(m_fields[index]) + "' has the value '" + std::string(m_fields[index + 1]) +
                         "', which is no integer");
        return value;
    }
    void Note(const std::string& problem) { m_problems += (m_problems.empty() ? "" : "; ") + problem; }
    const std::string& Problems() const { return m_problems; }

private:
    const std::vector<std::string_view>& m_fields;
    std::string m_problems;
};

void ReadInfo(const std::vector<std::string_view>& fields, LineReader& reader, GUIBase_FontEx::BitmapCharacterSet& set) {
    // Field 0 is the line's kind. The scan moves by single fields, not by pairs, so the empty
    // fields made by repeated spaces cannot put keys and values out of step.
    for (size_t i = 1; i < fields.size(); ++i) {
        if (fields[i] == "size") {
            if (auto v = reader.ValueAfter(i)) set.RenderedSize = *v;
        }
    }
}

void ReadCommon(const std::vector<std::string_view>& fields, LineReader& reader,
                GUIBase_FontEx::BitmapCharacterSet& set) {
    for (size_t i = 1; i < fields.size(); ++i) {
        int* target = nullptr;
        if (fields[i] == "lineHeight") target = &set.LineHeight;
        else if (fields[i] == "base") target = &set.Base;
        else if (fields[i] == "scaleW") target = &set.Width;
        else if (fields[i] == "scaleH") target = &set.Height;
        if (target == nullptr) continue;
        // A missing or unreadable value leaves the earlier setting in place.
        if (auto v = reader.ValueAfter(i)) *target = *v;
    }
}

void ReadChar(const std::vector<std::string_view>& fields, LineReader& reader, GUIBase_FontEx::BitmapCharacterSet& set) {
    GUIBase_FontEx::BitmapCharacter* current = nullptr;
    bool keysWithoutId = false;
    for (size_t i = 1; i < fields.size(); ++i) {
        const std::string_view key = fields[i];
        if (key == "id") {
            // Cleared before the new id is read, so that after a bad id the following keys are
            // skipped instead of overwriting the previous character.
            current = nullptr;
            if (auto v = reader.ValueAfter(i)) {
                GUIBase_FontEx::BitmapCharacter fresh;
                fresh.Char = *v;
                // A repeated id starts again from a fresh record, which also drops kerning pairs
                // collected for it. The pointer stays usable because nothing is inserted into the
                // map before the next id.
                current = &(set.Characters[*v] = fresh);
            }
            continue;
        }
        int GUIBase_FontEx::BitmapCharacter::*member = nullptr;
        if (key == "x") member = &GUIBase_FontEx::BitmapCharacter::X;
        else if (key == "y") member = &GUIBase_FontEx::BitmapCharacter::Y;
        else if (key == "width") member = &GUIBase_FontEx::BitmapCharacter::Width;
        else if (key == "height") member = &GUIBase_FontEx::BitmapCharacter::Height;
        else if (key == "xoffset") member = &GUIBase_FontEx::BitmapCharacter::XOffset;
        else if (key == "yoffset") member = &GUIBase_FontEx::BitmapCharacter::YOffset;
        else if (key == "xadvance") member = &GUIBase_FontEx::BitmapCharacter::XAdvance;
        if (member == nullptr) continue;
        if (current == nullptr) {
            // Only flagged here, so that a line with many such keys gets one note.
            keysWithoutId = true;
            continue;
        }
        if (auto v = reader.ValueAfter(i)) {
            current->*member = *v;
            // The tallest glyph so far becomes the font height that GetFontHeight returns.
            if (key == "height" && *v > set.MaxCharHeight) set.MaxCharHeight = *v;
        }
    }
    if (keysWithoutId) reader.Note("character keys before any valid \"id\" are skipped");
}

void ReadKerning(const std::vector<std::string_view>& fields, LineReader& reader,
                 GUIBase_FontEx::BitmapCharacterSet& set) {
    // Both codes are required, while a missing amount counts as 0.
    std::optional<int> first;
    std::optional<int> second;
    int amount = 0;
    for (size_t i = 1; i < fields.size(); ++i) {
        if (fields[i] == "first") {
            first = reader.ValueAfter(i);
        } else if (fields[i] == "second") {
            second = reader.ValueAfter(i);
        } else if (fields[i] == "amount") {
            if (auto v = reader.ValueAfter(i)) amount = *v;
        }
    }
    if (!first || !second) {
        reader.Note("the pair needs \"first\" and \"second\"");
        return;
    }
    // Pairs are stored with their first character, so its char line has to come before the kerning
    // line; the second character is not checked.
    auto it = set.Characters.find(*first);
    if (it == set.Characters.end()) {
        reader.Note("character " + std::to_string(*first) + " is not described before its kerning pair");
        return;
    }
    it->second.KerningList.push_back({*second, amount});
}

}  // namespace

void GUIBase_FontEx::Awake() {
    // From here on the component holds its own copy in place of the material set in the scene. The
    // error below covers both a missing material and a failed copy.
    if (m_Material) m_Material = Material::CreateCopy(*m_Material);
    if (!m_Material) PlatformLog::Error("Can not load or instatiate material for font...");
    ReloadCharDescriptionFile();
}

bool GUIBase_FontEx::Initialize() {
    if (m_Initialized && m_CharSet.isReady()) return true;
    // The map is rebuilt from _CharTable alone. ParseFNTFile leaves that table empty, so it must
    // be refilled, as ReloadCharDescriptionFile does, before the first lookup; otherwise the
    // parsed characters would be lost here.
    m_CharSet.Characters.clear();
    for (const BitmapCharacter& c : m_CharSet._CharTable) m_CharSet.Characters[c.Char] = c;
    m_Initialized = true;
    return true;
}

const GUIBase_FontEx::BitmapCharacter* GUIBase_FontEx::GetCharacterInfo(int inCharacter) {
    Initialize();
    const auto& map = m_CharSet.Characters;
    // Tries the character itself, then the replacement glyph, then the space; null means the font
    // has none of the three. The pointer refers into the map and lasts only until the next
    // rebuild.
    for (int code : {inCharacter, kReplacementGlyph, kSpace}) {
        if (auto it = map.find(code); it != map.end()) return &it->second;
    }
    return nullptr;
}

bool GUIBase_FontEx::GetCharDescription(int inCharacter, float& outWidth, Rect& outSprite, Rect& outTexUV,
                                        bool inNormalizeTextCoord, bool inFliped, bool inFixHeightForGUI) {
    // Outputs are reset first, so a failed lookup leaves zeros and not the caller's old values.
    outWidth = 0.f;
    outSprite = Rect();
    outTexUV = Rect();
    const BitmapCharacter* c = GetCharacterInfo(inCharacter);
    if (c == nullptr) return false;

    const float s = m_CorrectionFontSizeScale;
    // A damaged description may give a zero atlas size; the rectangles then stay in pixels.
    const float atlasW = m_CharSet.Width > 0 ? static_cast<float>(m_CharSet.Width) : 1.f;
    const float atlasH = m_CharSet.Height > 0 ? static_cast<float>(m_CharSet.Height) : 1.f;
    float hh = s * static_cast<float>(c->Height);
    float oy = s * static_cast<float>(c->YOffset);
    // Only the vertical values become fractions of the atlas height, while the offset and width in
    // x stay in scaled pixels. At scale 1, a height of 32 in a 256-pixel atlas gives 0.125.
    if (inFixHeightForGUI) {
        hh /= atlasH;
        oy /= atlasH;
    }
    outWidth = s * static_cast<float>(c->XAdvance);
    outSprite = Rect(s * static_cast<float>(c->XOffset), oy, s * static_cast<float>(c->Width), hh);

    // Flipping measures the rectangle's lower edge from the bottom of the atlas: height 256, Y 16
    // and glyph height 32 give 256 - 48 = 208.
    const float y = inFliped ? static_cast<float>(m_CharSet.Height - (c->Y + c->Height)) : static_cast<float>(c->Y);
    outTexUV = Rect(static_cast<float>(c->X), y, static_cast<float>(c->Width), static_cast<float>(c->Height));
    if (inNormalizeTextCoord) {
        outTexUV = Rect(outTexUV.x / atlasW, outTexUV.y / atlasH, outTexUV.width / atlasW, outTexUV.height / atlasH);
    }
    return true;
}

float GUIBase_FontEx::GetCharWidth(int inCharacter) {
    const BitmapCharacter* c = GetCharacterInfo(inCharacter);
    return c != nullptr ? m_CorrectionFontSizeScale * static_cast<float>(c->XAdvance) : 0.f;
}

float GUIBase_FontEx::GetFontHeight() const {
    // Before the first lookup or after it the glyphs may be in either container, so both must be
    // empty to count as no charset.
    if (m_CharSet._CharTable.empty() && m_CharSet.Characters.empty()) {
        PlatformLog::Error("FontEx - GetFontHeight : No charset !!!");
        return m_ErrorFontHeight;
    }
    // This height is in the description's own pixels; m_CorrectionFontSizeScale, which
    // GetCharWidth applies, is not included.
    return static_cast<float>(m_CharSet.MaxCharHeight);
}

void GUIBase_FontEx::ReloadCharDescriptionFile() {
    if (!ProcessFontDescriptionAsset()) {
        PlatformLog::Info("FontDescriptionFile -- was not found");
        m_CharSet = BitmapCharacterSet();
        m_CharSet._CharTable.clear();
    } else {
        m_CharSet._CharTable.clear();
        // Saves the parsed characters in the table from which Initialize rebuilds the map.
        for (const auto& [code, character] : m_CharSet.Characters) m_CharSet._CharTable.push_back(character);
    }
    m_Initialized = false;
}

bool GUIBase_FontEx::ProcessFontDescriptionAsset() {
    if (!m_FontDescriptionFile) return false;
    // Set before parsing because the parser's warnings quote it.
    m_SourceName = m_FontDescriptionFile->Path();
    ParseFNTFile(m_FontDescriptionFile->Text());
    return true;
}

void GUIBase_FontEx::ParseFNTFile(std::string_view text) {
    // Parsing fills a local set that replaces m_CharSet at the end, so characters of an earlier
    // description do not linger.
    BitmapCharacterSet set;
    set._CharTable.clear();
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        // Lines end at a line feed, a carriage return or both.
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end;
        // A carriage return followed by a line feed is taken as one line end, and blank lines are
        // counted too, which keeps the line numbers in warnings right.
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
        ++lineNumber;

        const std::vector<std::string_view> fields = SplitFields(line);
        LineReader reader(fields);
        const std::string_view kind = fields.front();
        if (kind == "info") ReadInfo(fields, reader, set);
        else if (kind == "common") ReadCommon(fields, reader, set);
        else if (kind == "char") ReadChar(fields, reader, set);
        else if (kind == "kerning") ReadKerning(fields, reader, set);
        // All problems of a line go into one warning, and parsing carries on with the next line.
        if (!reader.Problems().empty()) {
            PlatformLog::Warning("Font description '" + m_SourceName + "' line " + std::to_string(lineNumber) + ": " +
                                 reader.Problems());
        }
    }
    m_CharSet = std::move(set);
    m_Initialized = false;
}

}  // namespace game
