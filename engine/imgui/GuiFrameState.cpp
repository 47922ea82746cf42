/*
 * Holds the state of one GUI pass from start to end: it resets the pass, hands out at most one
 * queued event and the waiting clicks, and turns group-local rectangles into screen ones. Widget
 * code claims a click with TakeClick and records and draws itself with Emit. Closing the pass
 * keeps its widgets and layout rectangles as those of the previous pass, which automatic layout
 * needs for hit tests.
 */
#include "engine/imgui/GuiFrameState.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/PlatformLog.h"
#include "engine/imgui/ImmediateGuiContext.h"

namespace engine {

namespace {

std::string Describe(const GuiScriptedClick& click) {
    if (click.byText) return "on '" + click.text + "'";
    char text[64];
    std::snprintf(text, sizeof text, "at (%g, %g)", static_cast<double>(click.point.x), static_cast<double>(click.point.y));
    return text;
}

// Rectangles that don't overlap give zero size, not a negative one: x spans 0..10 and 20..30 give
// x0 = 20 and x1 = 10, so the width becomes 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

void GuiFrameState::BeginPass(float screenWidth, float screenHeight) {
    inPass = true;
    widgets.clear();
    groups.clear();
    skin = GuiSkin::Default();
    tint = Color::White();
    enabled = true;
    scale = Vector2::One();
    translation = Vector2::Zero();
    screenSize = Vector2(screenWidth, screenHeight);
    // A click queued from here on waits for the next pass.
    armedClicks = std::move(queuedClicks);
    queuedClicks.clear();
    releaseTaken = false;
    if (events.empty()) {
        event = GuiEvent{};
        event.mousePosition = pointer;
    } else {
        event = events.front();
        events.pop_front();
    }
    layout = GuiLayoutArea{};
    layoutRects.clear();
}

void GuiFrameState::EndPass() {
    // Runs before the groups are cleared, because placing and clipping the layout widgets uses the
    // innermost group.
    if (layout.open) FinishGuiLayoutArea(*this);
    if (!groups.empty()) {
        PlatformLog::Error("ImmediateGui ... " + std::to_string(groups.size()) +
                           " group(s) begun in this GUI pass were not ended; call EndGroup for each BeginGroup");
        groups.clear();
    }
    for (const GuiScriptedClick& click : armedClicks)
        PlatformLog::Warning("ImmediateGui ... the scripted click " + Describe(click) + " found no button in the GUI pass");
    armedClicks.clear();
    released = false;
    lastWidgets = std::move(widgets);
    widgets.clear();
    lastLayoutRects = std::move(layoutRects);
    layoutRects.clear();
    inPass = false;
}

Rect GuiFrameState::ToScreen(const Rect& local) const {
    const Vector2 origin = groups.empty() ? Vector2::Zero() : groups.back().origin;
    // The scale applies to the group origin too: local x 10 in a group at 100, with scale 2 and
    // translation 5, lands at 225.
    const Vector2 corner = Vector2::Scale(local.Position() + origin, scale) + translation;
    return Rect(corner, Vector2::Scale(local.Size(), scale));
}

Rect GuiFrameState::CurrentClip() const {
    return groups.empty() ? Rect(0.f, 0.f, screenSize.x, screenSize.y) : groups.back().clip;
}

Vector2 GuiFrameState::GroupSize() const { return groups.empty() ? screenSize : groups.back().size; }

bool GuiFrameState::TakeClick(const Rect& screen, const Rect& clip, std::string_view text) {
    if (!enabled) return false;
    const Rect visible = Intersect(screen, clip);
    for (auto it = armedClicks.begin(); it != armedClicks.end(); ++it) {
        // A text match ignores position and clip; a point must fall in the visible part. The click
        // is erased, so one widget gets it.
        if (it->byText ? it->text == text : visible.Contains(it->point)) {
            armedClicks.erase(it);
            return true;
        }
    }
    // Press and release must both fall on the visible part, and the first widget to ask takes the
    // release for the pass.
    if (released && !releaseTaken && visible.Contains(pressedAt) && visible.Contains(pointer)) {
        releaseTaken = true;
        return true;
    }
    return false;
}

void GuiFrameState::Emit(GuiWidget widget, const GuiStyle& style, const Texture* texture) {
    widget.clip = Intersect(widget.rect, CurrentClip());
    widget.styleName = style.name;
    m_owner.Draw(widget, style, texture);
    widgets.push_back(std::move(widget));
}

Vector2 GuiFrameState::Measure(std::string_view text, const GuiStyle& style, float wrapWidth) const {
    const float size = static_cast<float>(style.fontSize > 0 ? style.fontSize : skin.fontSize);
    return m_owner.MeasureText(text, style.font, size, style.wordWrap ? wrapWidth : 0.f);
}

}  // namespace engine
