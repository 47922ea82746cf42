/*
 * Connects the immediate-mode GUI to Dear ImGui: it owns the ImGui context, the font atlas and its
 * texture, and the pass state. With a runtime present, the render hook opens a pass and the
 * frame-end hook closes it; otherwise the owner calls BeginPass and EndPass. Widgets emitted in
 * between are drawn into ImGui's background draw list, and DrawData hands the finished lists to
 * the renderer. Fonts can be asked for at any moment, but they enter the atlas only while no ImGui
 * frame is open.
 */
#include "engine/imgui/ImmediateGuiContext.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <imgui.h>

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/DataPath.h"
#include "engine/imgui/GuiFrameState.h"
#include "engine/imgui/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Set at the end of the constructor and cleared by the destructor; it doesn't own the context.
ImmediateGuiContext* s_current = nullptr;

ImVec2 ToIm(Vector2 v) { return ImVec2(v.x, v.y); }

ImU32 ToIm(Color c) {
    const Color32 b = c.ToColor32();
    return IM_COL32(b.r, b.g, b.b, b.a);
}

bool HasArea(const Rect& r) { return r.width > 0.f && r.height > 0.f; }

constexpr char32_t kLastAtlasCharacter = 0xFFFF;  // the atlas's characters are 16 bits wide
// LoadFont clamps to this range, so a request for 0 pixels loads the font at 4.
constexpr float kMinFontPixels = 4.f, kMaxFontPixels = 128.f;

// Whether FreeType reads the bytes as a font (the atlas builder gives up on the whole atlas, every
// font included, when one font does not read).
bool IsFontFile(const std::string& bytes) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    const bool ok = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                       static_cast<FT_Long>(bytes.size()), 0, &face) == 0;
    // The face goes before the library it belongs to; it stays null when the bytes could not be
    // read.
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

// data/Fonts/<name>, trying ".ttf" and ".otf" after a name without a suffix.
std::optional<std::string> ReadFontFile(std::string_view fileName) {
    const std::string base = "Fonts/" + std::string(fileName);
    const bool hasSuffix = fileName.find('.') != std::string_view::npos;
    for (const char* suffix : {"", ".ttf", ".otf"}) {
        // Runs the empty suffix for names with a dot and the two others for names without. "Menu"
        // tries "Menu.ttf", then "Menu.otf"; "Menu.ttf" is tried as it is. Any dot counts as a
        // suffix.
        if (hasSuffix != (*suffix == '\0')) continue;
        if (DataPath::Exists(base + suffix)) return DataPath::ReadText(base + suffix);
    }
    return std::nullopt;
}

// Where text of `size` sits inside `box` for an anchor.
Vector2 Place(const Rect& box, Vector2 size, TextAnchor anchor) {
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 and
    // row 1. Reordering the enum would misplace text.
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    const float x = column == 0 ? box.x : (column == 1 ? box.x + (box.width - size.x) * 0.5f : box.XMax() - size.x);
    const float y = row == 0 ? box.y : (row == 1 ? box.y + (box.height - size.y) * 0.5f : box.YMax() - size.y);
    // Whole pixels keep the glyphs aligned to the screen: a 41 pixel text centred in a box at 10,
    // 100 wide, lands at 39.5 and is moved to 39.
    return {Mathf::Floor(x), Mathf::Floor(y)};
}

}  // namespace

// The ImGui side of the context. The atlas reads each loaded font's bytes and ranges through raw
// pointers, so these must stay unchanged and in place for as long as the atlas lives.
struct ImmediateGuiContext::Impl {
    struct LoadedFont {
        std::string key;            // file, size and ranges: what makes two requests the same
        std::string bytes;          // the file, kept for the atlas (which does not own it)
        float pixelSize = 0.f;
        std::vector<ImWchar> ranges;  // pairs, zero-terminated, as the atlas wants them
        ImFont* font = nullptr;     // null until the font is in the atlas
    };

    ImGuiContext* imgui = nullptr;
    ImFont* font = nullptr;
    // Held by pointer so that a growing vector doesn't move the bytes the atlas points to. Entries
    // are only appended, which keeps the ids handed out valid.
    std::vector<std::unique_ptr<LoadedFont>> fonts;  // id = index + 1
    bool fontsPending = false;
    std::shared_ptr<Texture2D> fontTexture;
    // Atlas textures replaced by a rebuild, kept while draw lists may still name them.
    std::vector<std::shared_ptr<Texture2D>> retiredTextures;
    std::unique_ptr<GuiFrameState> state;
    Runtime* runtime = nullptr;
    EventToken renderToken, frameEndToken;
    // True between NewFrame and Render. Draw needs it true, BuildPendingFonts needs it false.
    bool frameOpen = false;
    bool hasDrawData = false;
    bool followsInput = false;

    // ImGui works on one global current context, so this comes before ImGui calls that depend on
    // it.
    void Use() const { ImGui::SetCurrentContext(imgui); }
    // Falls back to the built-in font for id 0, an unknown id or a font still waiting for the
    // atlas, so text can be drawn with whatever id a style holds.
    ImFont* FontFor(int id) const {
        if (id <= 0 || static_cast<size_t>(id) > fonts.size()) return font;
        ImFont* loaded = fonts[static_cast<size_t>(id) - 1]->font;
        return loaded != nullptr && loaded->IsLoaded() ? loaded : font;
    }
};

ImmediateGuiContext::ImmediateGuiContext() : m_impl(std::make_unique<Impl>()) {
    assert(s_current == nullptr && "only one ImmediateGuiContext at a time");
    IMGUI_CHECKVERSION();
    m_impl->imgui = ImGui::CreateContext();
    m_impl->Use();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written next to the game
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    io.DeltaTime = 1.f / 60.f;
    // Added before UploadAtlas, which builds the atlas from the fonts it finds there.
    m_impl->font = io.Fonts->AddFontDefault();
    UploadAtlas();
    m_impl->state = std::make_unique<GuiFrameState>(*this);
    s_current = this;

    // The hooks capture this, so the destructor has to remove them. Without a runtime no hook is
    // added, and passes are driven by hand.
    if (Runtime* runtime = Runtime::Current()) {
        m_impl->runtime = runtime;
        m_impl->renderToken = runtime->RenderHooks().Add([this] { BeginPass(); });
        m_impl->frameEndToken = runtime->FrameEndHooks().Add([this] { EndPass(); });
    }
}

ImmediateGuiContext::~ImmediateGuiContext() {
    // The stored runtime is compared, not used, until it proves to be the current one; after a
    // change of runtime the old pointer may lead nowhere.
    if (m_impl->runtime != nullptr && Runtime::Current() == m_impl->runtime) {
        m_impl->runtime->RenderHooks().Remove(m_impl->renderToken);
        m_impl->runtime->FrameEndHooks().Remove(m_impl->frameEndToken);
    }
    m_impl->Use();
    if (m_impl->frameOpen) ImGui::EndFrame();
    // The atlas goes with the context here, in the destructor's body, before the members holding
    // the font bytes are freed.
    ImGui::DestroyContext(m_impl->imgui);
    if (s_current == this) s_current = nullptr;
}

ImmediateGuiContext* ImmediateGuiContext::Current() { return s_current; }

GuiFrameState& ImmediateGuiContext::State() { return *m_impl->state; }

bool ImmediateGuiContext::InPass() const { return m_impl->state->inPass; }

void ImmediateGuiContext::SetFollowsInput(bool follows) { m_impl->followsInput = follows; }

bool ImmediateGuiContext::FollowsInput() const { return m_impl->followsInput; }

// Feeds SetPointer once or twice per pass. Touches win over the mouse, and only the first touch is
// followed.
void ImmediateGuiContext::TakePointerFromInput() {
    // Input counts pixel rows from the bottom one (row 0), the GUI from the top one.
    const float top = static_cast<float>(Screen::Height()) - 1.f;
    // On a screen 600 pixels high, top is 599: input row 0 becomes 599 and row 599 becomes 0.
    const auto toGui = [top](Vector2 p) { return Vector2(p.x, top - p.y); };
    if (Input::TouchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        const Vector2 at = toGui(touch.position);
        if (touch.phase == TouchPhase::Canceled) {
            // Taken away by the system: let go where no widget is, so nothing counts it as a tap.
            ImmediateGui::SetPointer(Vector2(-1e6f, -1e6f), false);
            return;
        }
        const bool lifted = touch.phase == TouchPhase::Ended;
        // A tap that began and ended between two passes still presses first.
        if (lifted && !m_impl->state->pointerDown) ImmediateGui::SetPointer(at, true);
        ImmediateGui::SetPointer(at, !lifted);
        return;
    }
    const Vector3 mouse = Input::MousePosition();
    const Vector2 at = toGui(Vector2(mouse.x, mouse.y));
    const bool held = Input::GetMouseButton(0);
    // A click shorter than a frame: pressed and released since the last pass.
    if (!held && Input::GetMouseButtonDown(0) && !m_impl->state->pointerDown) ImmediateGui::SetPointer(at, true);
    ImmediateGui::SetPointer(at, held);
}

// Makes a new texture from the atlas and tells ImGui to use it. On failure it logs and leaves the
// earlier texture in place.
void ImmediateGuiContext::UploadAtlas() {
    m_impl->Use();
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Builds the atlas if fonts were added since the last time. The pixels stay the atlas's
    // property, hence the copy below.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    if (pixels == nullptr || width <= 0 || height <= 0) {
        PlatformLog::Error("ImmediateGuiContext::UploadAtlas() ... the font atlas could not be built; texts draw without glyphs");
        return;
    }
    // Rows in the atlas's own order (its texture coordinates count v from the first row).
    std::vector<Color32> bytes(static_cast<size_t>(width) * static_cast<size_t>(height));
    // A block copy, which needs Color32 to be four bytes in the order r, g, b, a.
    std::memcpy(bytes.data(), pixels, bytes.size() * sizeof(Color32));
    if (m_impl->fontTexture) m_impl->retiredTextures.push_back(m_impl->fontTexture);
    m_impl->fontTexture = Texture2D::Create(width, height);
    m_impl->fontTexture->SetName("ImmediateGuiFont");
    m_impl->fontTexture->SetPixels32(std::move(bytes));
    m_impl->fontTexture->Apply();
    // Cast to the base class first, because Draw also passes Texture pointers as image ids; the
    // renderer can then treat both alike.
    io.Fonts->SetTexID(static_cast<ImTextureID>(static_cast<Texture*>(m_impl->fontTexture.get())));
}

// ImGui locks the atlas while a frame is open, so the request stays pending until a call finds the
// frame closed.
void ImmediateGuiContext::BuildPendingFonts() {
    if (!m_impl->fontsPending || m_impl->frameOpen) return;
    m_impl->fontsPending = false;
    m_impl->Use();
    ImGuiIO& io = ImGui::GetIO();
    for (const std::unique_ptr<Impl::LoadedFont>& loaded : m_impl->fonts) {
        if (loaded->font != nullptr) continue;
        ImFontConfig config;
        // The bytes belong to a std::string; an atlas that owned them would try to free them
        // itself.
        config.FontDataOwnedByAtlas = false;
        // ImFontConfig starts zeroed and the last byte is never written, so a long key is cut
        // short but still terminated.
        std::strncpy(config.Name, loaded->key.c_str(), sizeof config.Name - 1);
        loaded->font = io.Fonts->AddFontFromMemoryTTF(loaded->bytes.data(), static_cast<int>(loaded->bytes.size()),
                                                      loaded->pixelSize, &config, loaded->ranges.data());
    }
    UploadAtlas();
    // The draw lists of the last pass name the old texture until the next pass ends; older ones go.
    if (m_impl->retiredTextures.size() > 1)
        m_impl->retiredTextures.erase(m_impl->retiredTextures.begin(), m_impl->retiredTextures.end() - 1);
}

// Returns an id to store in GuiStyle::font, or 0, the built-in font, on failure. The key joins
// file, size and ranges, such as "Menu@24:1024-1279". Failures are not remembered, so asking again
// reads the file and logs again.
int ImmediateGuiContext::LoadFont(std::string_view fileName, float pixelSize, std::span<const GuiGlyphRange> ranges) {
    const float size = std::clamp(pixelSize, kMinFontPixels, kMaxFontPixels);
    // Printable ASCII is included whatever ranges are asked for.
    std::vector<ImWchar> glyphs = {0x0020, 0x007E};
    std::string key = std::string(fileName) + "@" + std::to_string(static_cast<int>(size));
    for (const GuiGlyphRange& range : ranges) {
        // The range is cut to 1 through 0xFFFF: a zero would end the list early, and larger
        // characters don't fit the atlas. A range wholly above that, such as one from 0x1F600, is
        // skipped.
        const char32_t first = std::max<char32_t>(range.first, 1), last = std::min(range.last, kLastAtlasCharacter);
        if (first > last) continue;
        glyphs.push_back(static_cast<ImWchar>(first));
        glyphs.push_back(static_cast<ImWchar>(last));
        key += ":" + std::to_string(first) + "-" + std::to_string(last);
    }
    glyphs.push_back(0);
    for (size_t i = 0; i < m_impl->fonts.size(); ++i)
        if (m_impl->fonts[i]->key == key) return static_cast<int>(i) + 1;

    std::optional<std::string> bytes = ReadFontFile(fileName);
    if (!bytes) {
        PlatformLog::Error("ImmediateGuiContext::LoadFont() ... no font file 'Fonts/" + std::string(fileName) +
                           "' in the data folder; texts draw with the built-in font");
        return 0;
    }
    if (!IsFontFile(*bytes)) {
        PlatformLog::Error("ImmediateGuiContext::LoadFont() ... 'Fonts/" + std::string(fileName) +
                           "' is not a font file; texts draw with the built-in font");
        return 0;
    }
    auto loaded = std::make_unique<Impl::LoadedFont>();
    loaded->key = std::move(key);
    loaded->bytes = std::move(*bytes);
    loaded->pixelSize = size;
    loaded->ranges = std::move(glyphs);
    m_impl->fonts.push_back(std::move(loaded));
    m_impl->fontsPending = true;
    BuildPendingFonts();  // at once outside a pass; otherwise before the next one
    // The new font is last, so the count equals its id. Asked for during a pass, the id is good at
    // once, but text shows in the built-in font until the atlas is rebuilt.
    return static_cast<int>(m_impl->fonts.size());
}

// Unlike FontFor this doesn't fall back: a font not yet in the atlas answers false, and so does a
// character the font would replace with its fallback glyph.
bool ImmediateGuiContext::FontHasGlyph(int font, char32_t c) const {
    if (c > kLastAtlasCharacter) return false;
    if (font < 0 || static_cast<size_t>(font) > m_impl->fonts.size()) return false;
    const ImFont* chosen = font == 0 ? m_impl->font : m_impl->fonts[static_cast<size_t>(font) - 1]->font;
    if (chosen == nullptr || !chosen->IsLoaded()) return false;
    return chosen->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
}

// The order matters. A pass left open is closed first, which also frees the atlas for pending
// fonts; fonts must be in before NewFrame locks it; and the pointer is taken before it is copied
// to ImGui.
void ImmediateGuiContext::BeginPass() {
    if (InPass()) EndPass();
    if (m_impl->followsInput) TakePointerFromInput();
    BuildPendingFonts();
    m_impl->Use();
    ImGuiIO& io = ImGui::GetIO();
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    io.DisplaySize = ImVec2(width, height);
    // ImGui demands a time step above zero, and the measured one can be 0.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    io.MousePos = ToIm(m_impl->state->pointer);
    io.MouseDown[0] = m_impl->state->pointerDown;
    ImGui::NewFrame();
    m_impl->frameOpen = true;
    m_impl->state->BeginPass(width, height);
}

// The state ends first, while the ImGui frame is still open, because layout widgets may be drawn
// only at that point and Draw ignores them once the frame is closed. A second call does nothing,
// so the frame-end hook may follow a DrawData that already closed the pass.
void ImmediateGuiContext::EndPass() {
    if (!InPass()) return;
    m_impl->state->EndPass();
    if (m_impl->frameOpen) {
        m_impl->Use();
        ImGui::Render();
        m_impl->frameOpen = false;
        m_impl->hasDrawData = true;
    }
}

// Ends a running pass, so widgets called after it in that frame are not drawn. Null until a first
// pass has finished. The data belongs to ImGui and holds until the next NewFrame.
ImDrawData* ImmediateGuiContext::DrawData() {
    if (InPass()) EndPass();
    if (!m_impl->hasDrawData) return nullptr;
    m_impl->Use();
    return ImGui::GetDrawData();
}

// Goes through DrawData, so asking for the numbers also ends a running pass.
ImmediateGuiContext::DrawStats ImmediateGuiContext::Stats() {
    DrawStats stats;
    const ImDrawData* data = DrawData();
    if (data == nullptr) return stats;
    stats.lists = data->CmdListsCount;
    stats.vertices = data->TotalVtxCount;
    stats.indices = data->TotalIdxCount;
    for (int i = 0; i < data->CmdListsCount; ++i) {
        // ImGui can leave commands without elements in a list; these are not counted.
        for (const ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer)
            if (cmd.ElemCount > 0) ++stats.commands;
    }
    return stats;
}

const std::shared_ptr<Texture2D>& ImmediateGuiContext::FontTexture() const { return m_impl->fontTexture; }

// Rounded up so that a rectangle of this size holds the text. A wrapWidth of zero or less means no
// wrapping.
Vector2 ImmediateGuiContext::MeasureText(std::string_view text, int font, float fontSize, float wrapWidth) const {
    const ImVec2 size = m_impl->FontFor(font)->CalcTextSizeA(fontSize, FLT_MAX, wrapWidth > 0.f ? wrapWidth : 0.f, text.data(),
                                                    text.data() + text.size());
    return {Mathf::Ceil(size.x), Mathf::Ceil(size.y)};
}

// Paints from back to front: fill, image, outline or check box, then text. The rectangle arrives
// already transformed, but the style's pixel sizes don't, so they are multiplied by s here.
void ImmediateGuiContext::Draw(const GuiWidget& widget, const GuiStyle& style, const Texture* texture) {
    if (!m_impl->frameOpen || !HasArea(widget.clip)) return;
    const GuiFrameState& state = *m_impl->state;
    m_impl->Use();
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    // The last argument cuts the clip against the one already in force instead of replacing it.
    list->PushClipRect(ToIm(widget.clip.Position()), ToIm(widget.clip.Position() + widget.clip.Size()), true);
    Color tint = state.tint;
    if (!state.enabled) tint.a *= 0.5f;
    const Rect& r = widget.rect;
    const ImVec2 lo = ToIm(r.Position()), hi = ToIm(r.Position() + r.Size());
    // The vertical scale serves for fonts, padding and check boxes in both directions; zero or a
    // negative scale counts as 1.
    const float s = state.scale.y > 0.f ? state.scale.y : 1.f;

    const bool active = (widget.kind == GuiWidgetKind::Button && widget.clicked) ||
                        (widget.kind == GuiWidgetKind::Toggle && widget.value);
    const Color fill = active && style.activeBackgroundColor.a > 0.f ? style.activeBackgroundColor : style.backgroundColor;
    // Toggles get no fill: their active colour marks the check box instead.
    if (widget.kind != GuiWidgetKind::Texture && fill.a > 0.f && widget.kind != GuiWidgetKind::Toggle)
        list->AddRectFilled(lo, hi, ToIm(fill * tint));
    // The v coordinate runs from 1 at the top to 0 at the bottom, so the texture's first row lands
    // at the bottom edge. The font atlas is stored the other way up and needs no such flip.
    if (style.background && widget.kind != GuiWidgetKind::Texture)
        list->AddImage(const_cast<Texture*>(style.background.get()), lo, hi, ImVec2(0, 1), ImVec2(1, 0), ToIm(tint));
    if (widget.kind == GuiWidgetKind::Texture && texture != nullptr)
        list->AddImage(const_cast<Texture*>(texture), lo, hi, ImVec2(0, 1), ImVec2(1, 0), ToIm(tint));
    if (widget.kind == GuiWidgetKind::Button)
        list->AddRect(lo, hi, ToIm(Color(1.f, 1.f, 1.f, 0.35f) * tint));
    if (widget.kind == GuiWidgetKind::Toggle) {
        const float box = 12.f * s;
        // At scale 1 in a rectangle 22 high, the 12 pixel box starts 3 from the left and (22 - 12)
        // / 2 = 5 from the top; the mark inside is 6 pixels wide.
        const ImVec2 b0(r.x + 3.f * s, r.y + (r.height - box) * 0.5f), b1(b0.x + box, b0.y + box);
        list->AddRect(b0, b1, ToIm(style.textColor * tint));
        if (widget.value) {
            const Color mark = style.activeBackgroundColor.a > 0.f ? style.activeBackgroundColor : style.textColor;
            list->AddRectFilled(ImVec2(b0.x + 3.f * s, b0.y + 3.f * s), ImVec2(b1.x - 3.f * s, b1.y - 3.f * s), ToIm(mark * tint));
        }
    }
    if (!widget.text.empty()) {
        const Rect inner(r.x + style.padding.left * s, r.y + style.padding.top * s,
                         std::max(0.f, r.width - (style.padding.left + style.padding.right) * s),
                         std::max(0.f, r.height - (style.padding.top + style.padding.bottom) * s));
        // A style without a size takes the skin's: 13 at scale 2 draws at 26.
        const float fontSize = static_cast<float>(style.fontSize > 0 ? style.fontSize : state.skin.fontSize) * s;
        // At least 1, because 0 means no wrapping: a rectangle narrower than its padding would
        // otherwise get its text on one long line.
        const float wrap = style.wordWrap ? std::max(1.f, inner.width) : 0.f;
        const Vector2 size = MeasureText(widget.text, style.font, fontSize, wrap);
        const Vector2 at = Place(inner, size, style.alignment);
        // Font, size and wrap width are the ones measured above; a difference would break lines
        // elsewhere and spoil the alignment.
        list->AddText(m_impl->FontFor(style.font), fontSize, ToIm(at), ToIm(style.textColor * tint), widget.text.data(),
                      widget.text.data() + widget.text.size(), wrap);
    }
    list->PopClipRect();
}

}  // namespace engine
