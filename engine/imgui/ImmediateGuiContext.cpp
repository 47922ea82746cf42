#include "engine/imgui/ImmediateGuiContext.h"

#include <imgui.h>

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cstring>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/imgui/GuiFrameState.h"
#include "engine/imgui/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

ImmediateGuiContext* s_current = nullptr;

ImVec2 ToIm(Vector2 v) { return ImVec2(v.x, v.y); }

ImU32 ToIm(Color c) {
    const Color32 b = c.ToColor32();
    return IM_COL32(b.r, b.g, b.b, b.a);
}

bool HasArea(const Rect& r) { return r.width > 0.f && r.height > 0.f; }

// Where text of `size` sits inside `box` for an anchor.
Vector2 Place(const Rect& box, Vector2 size, TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    const float x = column == 0 ? box.x : (column == 1 ? box.x + (box.width - size.x) * 0.5f : box.XMax() - size.x);
    const float y = row == 0 ? box.y : (row == 1 ? box.y + (box.height - size.y) * 0.5f : box.YMax() - size.y);
    return {Mathf::Floor(x), Mathf::Floor(y)};
}

}  // namespace

struct ImmediateGuiContext::Impl {
    ImGuiContext* imgui = nullptr;
    ImFont* font = nullptr;
    std::shared_ptr<Texture2D> fontTexture;
    std::unique_ptr<GuiFrameState> state;
    Runtime* runtime = nullptr;
    EventToken renderToken, frameEndToken;
    bool frameOpen = false;
    bool hasDrawData = false;
    bool followsInput = false;

    void Use() const { ImGui::SetCurrentContext(imgui); }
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
    m_impl->font = io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // Rows in the atlas's own order (its texture coordinates count v from the first row).
    std::vector<Color32> bytes(static_cast<size_t>(width) * static_cast<size_t>(height));
    std::memcpy(bytes.data(), pixels, bytes.size() * sizeof(Color32));
    m_impl->fontTexture = Texture2D::Create(width, height);
    m_impl->fontTexture->SetName("ImmediateGuiFont");
    m_impl->fontTexture->SetPixels32(std::move(bytes));
    m_impl->fontTexture->Apply();
    io.Fonts->SetTexID(static_cast<ImTextureID>(static_cast<Texture*>(m_impl->fontTexture.get())));
    m_impl->state = std::make_unique<GuiFrameState>(*this);
    s_current = this;

    if (Runtime* runtime = Runtime::Current()) {
        m_impl->runtime = runtime;
        m_impl->renderToken = runtime->RenderHooks().Add([this] { BeginPass(); });
        m_impl->frameEndToken = runtime->FrameEndHooks().Add([this] { EndPass(); });
    }
}

ImmediateGuiContext::~ImmediateGuiContext() {
    if (m_impl->runtime != nullptr && Runtime::Current() == m_impl->runtime) {
        m_impl->runtime->RenderHooks().Remove(m_impl->renderToken);
        m_impl->runtime->FrameEndHooks().Remove(m_impl->frameEndToken);
    }
    m_impl->Use();
    if (m_impl->frameOpen) ImGui::EndFrame();
    ImGui::DestroyContext(m_impl->imgui);
    if (s_current == this) s_current = nullptr;
}

ImmediateGuiContext* ImmediateGuiContext::Current() { return s_current; }

GuiFrameState& ImmediateGuiContext::State() { return *m_impl->state; }

bool ImmediateGuiContext::InPass() const { return m_impl->state->inPass; }

void ImmediateGuiContext::SetFollowsInput(bool follows) { m_impl->followsInput = follows; }

bool ImmediateGuiContext::FollowsInput() const { return m_impl->followsInput; }

void ImmediateGuiContext::TakePointerFromInput() {
    // Input counts pixel rows from the bottom one (row 0), the GUI from the top one.
    const float top = static_cast<float>(Screen::Height()) - 1.f;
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

void ImmediateGuiContext::BeginPass() {
    if (InPass()) EndPass();
    if (m_impl->followsInput) TakePointerFromInput();
    m_impl->Use();
    ImGuiIO& io = ImGui::GetIO();
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    io.DisplaySize = ImVec2(width, height);
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    io.MousePos = ToIm(m_impl->state->pointer);
    io.MouseDown[0] = m_impl->state->pointerDown;
    ImGui::NewFrame();
    m_impl->frameOpen = true;
    m_impl->state->BeginPass(width, height);
}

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

ImDrawData* ImmediateGuiContext::DrawData() {
    if (InPass()) EndPass();
    if (!m_impl->hasDrawData) return nullptr;
    m_impl->Use();
    return ImGui::GetDrawData();
}

ImmediateGuiContext::DrawStats ImmediateGuiContext::Stats() {
    DrawStats stats;
    const ImDrawData* data = DrawData();
    if (data == nullptr) return stats;
    stats.lists = data->CmdListsCount;
    stats.vertices = data->TotalVtxCount;
    stats.indices = data->TotalIdxCount;
    for (int i = 0; i < data->CmdListsCount; ++i) {
        for (const ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer)
            if (cmd.ElemCount > 0) ++stats.commands;
    }
    return stats;
}

const std::shared_ptr<Texture2D>& ImmediateGuiContext::FontTexture() const { return m_impl->fontTexture; }

Vector2 ImmediateGuiContext::MeasureText(std::string_view text, float fontSize, float wrapWidth) const {
    const ImVec2 size = m_impl->font->CalcTextSizeA(fontSize, FLT_MAX, wrapWidth > 0.f ? wrapWidth : 0.f, text.data(),
                                                    text.data() + text.size());
    return {Mathf::Ceil(size.x), Mathf::Ceil(size.y)};
}

void ImmediateGuiContext::Draw(const GuiWidget& widget, const GuiStyle& style, const Texture* texture) {
    if (!m_impl->frameOpen || !HasArea(widget.clip)) return;
    const GuiFrameState& state = *m_impl->state;
    m_impl->Use();
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    list->PushClipRect(ToIm(widget.clip.Position()), ToIm(widget.clip.Position() + widget.clip.Size()), true);
    Color tint = state.tint;
    if (!state.enabled) tint.a *= 0.5f;
    const Rect& r = widget.rect;
    const ImVec2 lo = ToIm(r.Position()), hi = ToIm(r.Position() + r.Size());
    const float s = state.scale.y > 0.f ? state.scale.y : 1.f;

    const bool active = (widget.kind == GuiWidgetKind::Button && widget.clicked) ||
                        (widget.kind == GuiWidgetKind::Toggle && widget.value);
    const Color fill = active && style.activeBackgroundColor.a > 0.f ? style.activeBackgroundColor : style.backgroundColor;
    if (widget.kind != GuiWidgetKind::Texture && fill.a > 0.f && widget.kind != GuiWidgetKind::Toggle)
        list->AddRectFilled(lo, hi, ToIm(fill * tint));
    if (style.background && widget.kind != GuiWidgetKind::Texture)
        list->AddImage(const_cast<Texture*>(style.background.get()), lo, hi, ImVec2(0, 1), ImVec2(1, 0), ToIm(tint));
    if (widget.kind == GuiWidgetKind::Texture && texture != nullptr)
        list->AddImage(const_cast<Texture*>(texture), lo, hi, ImVec2(0, 1), ImVec2(1, 0), ToIm(tint));
    if (widget.kind == GuiWidgetKind::Button)
        list->AddRect(lo, hi, ToIm(Color(1.f, 1.f, 1.f, 0.35f) * tint));
    if (widget.kind == GuiWidgetKind::Toggle) {
        const float box = 12.f * s;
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
        const float fontSize = static_cast<float>(style.fontSize > 0 ? style.fontSize : state.skin.fontSize) * s;
        const float wrap = style.wordWrap ? std::max(1.f, inner.width) : 0.f;
        const Vector2 size = MeasureText(widget.text, fontSize, wrap);
        const Vector2 at = Place(inner, size, style.alignment);
        list->AddText(m_impl->font, fontSize, ToIm(at), ToIm(style.textColor * tint), widget.text.data(),
                      widget.text.data() + widget.text.size(), wrap);
    }
    list->PopClipRect();
}

}  // namespace engine
