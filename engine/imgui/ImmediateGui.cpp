/*
 * Turns widget calls into records placed in screen coordinates, and keeps the tint, skin,
 * transform, groups and input those calls depend on. All of it lives in the GuiFrameState of the
 * current ImmediateGuiContext. Drawing calls and groups go through Pass() and do nothing outside a
 * pass, while settings and input go through AnyState() and also work between passes. Widget() is
 * the common path: place the rectangle, settle the click, then emit the record.
 */
#include "engine/imgui/ImmediateGui.h"

#include <algorithm>

#include "engine/core/PlatformLog.h"
#include "engine/imgui/GuiFrameState.h"
#include "engine/imgui/ImmediateGuiContext.h"

namespace engine {

namespace {

// The state of the running pass; null outside one (widgets then draw nothing).
GuiFrameState* Pass() {
    ImmediateGuiContext* context = ImmediateGuiContext::Current();
    if (context == nullptr || !context->InPass()) return nullptr;
    return &context->State();
}

// The state whether or not a pass runs; null only when there is no context. Input arrives between
// passes, so it can't depend on Pass().
GuiFrameState* AnyState() {
    ImmediateGuiContext* context = ImmediateGuiContext::Current();
    return context ? &context->State() : nullptr;
}

// Returns the new value for a toggle and the click for other kinds, which is false for boxes,
// labels and textures.
bool Widget(GuiWidgetKind kind, const Rect& rect, std::string_view text, const GuiStyle& style, bool value,
            const Texture* texture = nullptr) {
    GuiFrameState* s = Pass();
    if (s == nullptr) return false;
    GuiWidget widget;
    widget.kind = kind;
    widget.rect = s->ToScreen(rect);
    widget.text = std::string(text);
    widget.value = value;
    // The click is settled before Emit, so the widget is drawn in its new state in the same pass.
    // Clicks are offered in call order, which lets an earlier widget take one before a later
    // widget that overlaps it.
    if (kind == GuiWidgetKind::Button || kind == GuiWidgetKind::Toggle)
        widget.clicked = s->TakeClick(widget.rect, s->CurrentClip(), text);
    if (kind == GuiWidgetKind::Toggle && widget.clicked) widget.value = !value;
    const bool result = kind == GuiWidgetKind::Toggle ? widget.value : widget.clicked;
    s->Emit(std::move(widget), style, texture);
    return result;
}

// A reference to the live skin, not a copy: SetSkin changes what it refers to.
const GuiSkin& CurrentSkin() {
    GuiFrameState* s = AnyState();
    return s ? s->skin : GuiSkin::Default();
}

}  // namespace

const char* GuiWidgetKindName(GuiWidgetKind kind) {
    switch (kind) {
        case GuiWidgetKind::Box: return "Box";
        case GuiWidgetKind::Label: return "Label";
        case GuiWidgetKind::Button: return "Button";
        case GuiWidgetKind::Toggle: return "Toggle";
        case GuiWidgetKind::Texture: return "Texture";
    }
    return "Label";
}

void ImmediateGui::Box(const Rect& rect, std::string_view text) { Box(rect, text, CurrentSkin().box); }
void ImmediateGui::Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Widget(GuiWidgetKind::Box, rect, text, style, false);
}
void ImmediateGui::Label(const Rect& rect, std::string_view text) { Label(rect, text, CurrentSkin().label); }
void ImmediateGui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Widget(GuiWidgetKind::Label, rect, text, style, false);
}
bool ImmediateGui::Button(const Rect& rect, std::string_view text) { return Button(rect, text, CurrentSkin().button); }
bool ImmediateGui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    return Widget(GuiWidgetKind::Button, rect, text, style, false);
}
bool ImmediateGui::Toggle(const Rect& rect, bool value, std::string_view text) {
    return Toggle(rect, value, text, CurrentSkin().toggle);
}
bool ImmediateGui::Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style) {
    // Widget() answers false outside a pass, which would switch off a toggle that is on; the
    // caller's value is handed back instead.
    if (Pass() == nullptr) return value;
    return Widget(GuiWidgetKind::Toggle, rect, text, style, value);
}
void ImmediateGui::DrawTexture(const Rect& rect, const Texture* texture) {
    static const GuiStyle plain = [] {
        GuiStyle style;
        style.name = "texture";
        return style;
    }();
    Widget(GuiWidgetKind::Texture, rect, {}, plain, false, texture);
}

// The clip is kept in screen coordinates and the origin in group coordinates. Origins add up: a
// group at (10, 5) inside one at (100, 50) starts at (110, 55).
void ImmediateGui::BeginGroup(const Rect& rect) {
    GuiFrameState* s = Pass();
    if (s == nullptr) return;
    const Rect screen = s->ToScreen(rect);
    const Rect parent = s->CurrentClip();
    const float x0 = std::max(screen.XMin(), parent.XMin()), y0 = std::max(screen.YMin(), parent.YMin());
    const float x1 = std::min(screen.XMax(), parent.XMax()), y1 = std::min(screen.YMax(), parent.YMax());
    GuiFrameState::Group group;
    group.origin = (s->groups.empty() ? Vector2::Zero() : s->groups.back().origin) + rect.Position();
    group.size = rect.Size();
    // A group wholly outside its parent gets an empty clip instead of a negative size: edges 120
    // and 100 become 120 and 120, width 0.
    group.clip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
    s->groups.push_back(group);
}

void ImmediateGui::EndGroup() {
    GuiFrameState* s = Pass();
    if (s == nullptr) return;
    if (s->groups.empty()) {
        PlatformLog::Error("ImmediateGui::EndGroup() ... no group is open (an EndGroup without its BeginGroup)");
        return;
    }
    // A layout area begun inside this group ends with it.
    if (s->layout.open && s->layout.groupDepth == s->groups.size()) FinishGuiLayoutArea(*s);
    // Popped last, so the group is still open while its layout area is finished.
    s->groups.pop_back();
}

Color ImmediateGui::GetColor() {
    GuiFrameState* s = AnyState();
    return s ? s->tint : Color::White();
}
void ImmediateGui::SetColor(Color tint) {
    if (GuiFrameState* s = AnyState()) s->tint = tint;
}
bool ImmediateGui::IsEnabled() {
    GuiFrameState* s = AnyState();
    return s ? s->enabled : true;
}
void ImmediateGui::SetEnabled(bool enabled) {
    if (GuiFrameState* s = AnyState()) s->enabled = enabled;
}
const GuiSkin& ImmediateGui::Skin() { return CurrentSkin(); }
void ImmediateGui::SetSkin(const GuiSkin& skin) {
    if (GuiFrameState* s = AnyState()) s->skin = skin;
}
void ImmediateGui::ResetSkin() {
    if (GuiFrameState* s = AnyState()) s->skin = GuiSkin::Default();
}

// Works on the transform as it stands, so calls add up. From the identity, scale 2 about (100,
// 100) gives translation 2 * (0 - 100) + 100 = -100, and the pivot stays put: 2 * 100 - 100 = 100.
void ImmediateGui::ScaleAroundPivot(Vector2 scale, Vector2 pivot) {
    GuiFrameState* s = AnyState();
    if (s == nullptr) return;
    // p -> scale * (s.scale * p + s.translation - pivot) + pivot
    s->translation = Vector2::Scale(scale, s->translation - pivot) + pivot;
    s->scale = Vector2::Scale(scale, s->scale);
}

void ImmediateGui::ResetMatrix() {
    if (GuiFrameState* s = AnyState()) {
        s->scale = Vector2::One();
        s->translation = Vector2::Zero();
    }
}

// Padding is taken off before measuring and added back after: with 6 pixels on each side, a
// wrapWidth of 100 breaks the text at 88, and 12 is added to the width. Without a context the size
// is zero.
Vector2 ImmediateGui::CalcSize(std::string_view text, const GuiStyle& style, float wrapWidth) {
    GuiFrameState* s = AnyState();
    if (s == nullptr) return {};
    const Vector2 inner = s->Measure(text, style, wrapWidth - style.padding.left - style.padding.right);
    return {inner.x + style.padding.left + style.padding.right, inner.y + style.padding.top + style.padding.bottom};
}

const GuiEvent& ImmediateGui::CurrentEvent() {
    static const GuiEvent none;
    GuiFrameState* s = AnyState();
    return s ? s->event : none;
}

// Only the type changes; the key and position can still be read afterwards.
void ImmediateGui::UseEvent() {
    if (GuiFrameState* s = AnyState()) s->event.type = GuiEventType::Used;
}

// Compares with the last known button state, so repeating a state only moves the pointer, and just
// the changes queue an event. The place of the press is kept apart from the moving position,
// because a click needs both ends inside the button.
void ImmediateGui::SetPointer(Vector2 position, bool pressed) {
    GuiFrameState* s = AnyState();
    if (s == nullptr) return;
    s->pointer = position;
    if (pressed && !s->pointerDown) {
        s->pressedAt = position;
        s->events.push_back(GuiEvent{GuiEventType::MouseDown, KeyCode::None, 0, position, 0});
    } else if (!pressed && s->pointerDown) {
        s->released = true;
        s->events.push_back(GuiEvent{GuiEventType::MouseUp, KeyCode::None, 0, position, 0});
    }
    s->pointerDown = pressed;
}

void ImmediateGui::QueueEvent(const GuiEvent& event) {
    GuiFrameState* s = AnyState();
    if (s == nullptr) return;
    // A pass takes one event; a backlog this long means nobody reads them.
    constexpr size_t kMaxQueued = 64;
    // The oldest event is dropped, so the latest input survives.
    if (s->events.size() >= kMaxQueued) s->events.pop_front();
    s->events.push_back(event);
}

void ImmediateGui::ScriptClick(Vector2 point) {
    if (GuiFrameState* s = AnyState()) s->queuedClicks.push_back({false, point, {}});
}

void ImmediateGui::ScriptClick(std::string_view text) {
    if (GuiFrameState* s = AnyState()) s->queuedClicks.push_back({true, {}, std::string(text)});
}

// Queues the key press alone; no key-up event follows.
void ImmediateGui::ScriptKey(KeyCode key) {
    GuiEvent down;
    down.type = GuiEventType::KeyDown;
    down.keyCode = key;
    QueueEvent(down);
}

const std::vector<GuiWidget>& ImmediateGui::Widgets() {
    static const std::vector<GuiWidget> none;
    GuiFrameState* s = AnyState();
    return s ? s->lastWidgets : none;
}

// The pointer leads into the recorded list, so don't keep it beyond the next pass.
const GuiWidget* ImmediateGui::FindWidget(std::string_view text) {
    for (const GuiWidget& w : Widgets())
        if (w.text == text) return &w;
    return nullptr;
}

bool ImmediateGui::InPass() { return Pass() != nullptr; }

}  // namespace engine
