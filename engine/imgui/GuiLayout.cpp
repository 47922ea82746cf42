/*
 * Collects layout calls into a tree of items and, when the area closes, sizes, places and draws
 * them. The first item added opens an area over the current ImmediateGui group; later ones go
 * under the innermost open layout group. Positions are unknown until the closing step, so buttons
 * and toggles are tested at once against the rectangle the same widget had in the previous pass.
 * On closing, the solver works out widths, then heights and positions, and the widgets are emitted
 * in call order with their rectangles stored for the next pass.
 */
#include "engine/imgui/GuiLayout.h"

#include <algorithm>

#include "engine/core/PlatformLog.h"
#include "engine/imgui/GuiFrameState.h"
#include "engine/imgui/ImmediateGui.h"
#include "engine/imgui/ImmediateGuiContext.h"

namespace engine {

namespace {

constexpr float kSpacing = 4.f;  // pixels between neighbouring widgets and groups
using Item = GuiLayoutItem;
using Kind = GuiLayoutItem::Kind;

GuiFrameState* Pass() {
    ImmediateGuiContext* context = ImmediateGuiContext::Current();
    if (context == nullptr || !context->InPass()) return nullptr;
    return &context->State();
}

// Opens the area on first use. Once FinishGuiLayoutArea has closed one, the next item added in the
// same pass opens another, with the widget sequence numbers running on.
GuiLayoutArea& EnsureArea(GuiFrameState& s) {
    if (!s.layout.open) {
        s.layout = GuiLayoutArea{};
        s.layout.open = true;
        s.layout.groupDepth = s.groups.size();
        const Vector2 size = s.GroupSize();
        s.layout.area = Rect(0.f, 0.f, size.x, size.y);
        Item root;
        root.kind = Kind::Group;
        root.vertical = true;
        s.layout.items.push_back(std::move(root));
        s.layout.stack = {0};
    }
    return s.layout;
}

// Links the item under the innermost open group. The push may move the whole array, so hold on to
// the returned index, not to a reference into items, across calls.
int Add(GuiLayoutArea& area, Item item) {
    item.parent = area.stack.back();
    const int index = static_cast<int>(area.items.size());
    area.items.push_back(std::move(item));
    area.items[static_cast<size_t>(area.items.back().parent)].children.push_back(index);
    return index;
}

// Negative sizes become 0, since a negative fixed size means "not given": a Width of -5 fixes the
// width at 0. When an option is repeated, the last one wins.
void ApplyOptions(Item& item, GuiLayoutOptions options) {
    using K = GuiLayoutOption::Kind;
    for (const GuiLayoutOption& o : options) {
        switch (o.kind) {
            case K::Width: item.fixedWidth = std::max(0.f, o.value); break;
            case K::Height: item.fixedHeight = std::max(0.f, o.value); break;
            case K::MinWidth: item.minWidth = std::max(0.f, o.value); break;
            case K::MaxWidth: item.maxWidth = std::max(0.f, o.value); break;
            case K::MinHeight: item.minHeight = std::max(0.f, o.value); break;
            case K::MaxHeight: item.maxHeight = std::max(0.f, o.value); break;
            case K::ExpandWidth: item.expandWidth = o.value != 0.f ? 1 : 0; break;
            case K::ExpandHeight: item.expandHeight = o.value != 0.f ? 1 : 0; break;
        }
    }
}

// Returns the new value for a toggle and whether it was clicked for the other kinds. Text and
// style are copied because they are used again when the area closes, when the caller's may be
// gone.
bool AddWidget(GuiWidgetKind kind, std::string_view text, const GuiStyle& style, bool value, GuiLayoutOptions options) {
    GuiFrameState* s = Pass();
    if (s == nullptr) return kind == GuiWidgetKind::Toggle ? value : false;
    GuiLayoutArea& area = EnsureArea(*s);
    Item item;
    item.kind = Kind::Widget;
    item.widget = kind;
    item.text = std::string(text);
    item.style = style;
    item.value = value;
    ApplyOptions(item, options);
    // The sequence number is the slot this widget's rectangle will fill; the empty Rect holds the
    // place until the area closes.
    item.sequence = static_cast<int>(s->layoutRects.size());
    s->layoutRects.emplace_back(item.text, Rect());
    if (kind == GuiWidgetKind::Button || kind == GuiWidgetKind::Toggle) {
        // Where it was drawn in the last pass, when that was the same widget.
        const auto seq = static_cast<size_t>(item.sequence);
        // Number and text must both match. When a widget has been inserted earlier in the pass,
        // the old rectangle at this number may belong to another one, so an empty Rect is tested
        // instead; a scripted click by text still works then.
        const bool known = seq < s->lastLayoutRects.size() && s->lastLayoutRects[seq].first == item.text;
        item.clicked = s->TakeClick(known ? s->lastLayoutRects[seq].second : Rect(), s->CurrentClip(), text);
        if (kind == GuiWidgetKind::Toggle && item.clicked) item.value = !value;
    }
    const bool result = kind == GuiWidgetKind::Toggle ? item.value : item.clicked;
    Add(area, std::move(item));
    return result;
}

void BeginGroup(bool vertical, GuiLayoutOptions options) {
    GuiFrameState* s = Pass();
    if (s == nullptr) return;
    GuiLayoutArea& area = EnsureArea(*s);
    Item group;
    group.kind = Kind::Group;
    group.vertical = vertical;
    ApplyOptions(group, options);
    // Add runs before the push, so the new group is attached to the enclosing one and only later
    // items go inside it.
    area.stack.push_back(Add(area, std::move(group)));
}

void EndGroup(bool vertical, const char* call) {
    GuiFrameState* s = Pass();
    if (s == nullptr) return;
    GuiLayoutArea& area = s->layout;
    if (!area.open || area.stack.size() <= 1) {
        PlatformLog::Error(std::string("GuiLayout::") + call + "() ... no layout group is open");
        return;
    }
    // A mismatched End is logged but still closes the innermost group, so the nesting depth stays
    // in step with the number of calls.
    if (area.items[static_cast<size_t>(area.stack.back())].vertical != vertical)
        PlatformLog::Error(std::string("GuiLayout::") + call + "() ... ends a " + (vertical ? "horizontal" : "vertical") +
                           " group; Begin and End calls must pair");
    area.stack.pop_back();
}

// Sizes from the content, bottom up, then room handed out top down: widths first (wrapped text
// needs its width to know its height), then heights and positions.
class Solver {
public:
    Solver(GuiFrameState& state, GuiLayoutArea& area) : m_state(state), m_items(area.items) {}

    // The order matters: heights need the widths assigned before them, and the root's corner must
    // be set before AssignHeight, which derives the positions of all descendants from it. The root
    // gets the whole area, whatever its content asks for.
    void Solve(const Rect& area) {
        MeasureWidth(0);
        AssignWidth(0, area.width);
        MeasureHeight(0);
        m_items[0].rect.x = area.x;
        m_items[0].rect.y = area.y;
        AssignHeight(0, area.height);
    }

private:
    Item& At(int i) { return m_items[static_cast<size_t>(i)]; }
    bool ParentVertical(const Item& item) { return item.parent < 0 || At(item.parent).vertical; }
    // The lower bound wins when the two conflict: 50 with a minimum of 80 and a maximum of 60
    // gives 80.
    static float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

    // Spacing goes only between two neighbours that are both widgets or groups. Widget, widget,
    // space, widget gives 4 in all, not 12.
    float Gaps(const std::vector<int>& children) {
        float gaps = 0.f;
        for (size_t i = 1; i < children.size(); ++i) {
            const Kind a = At(children[i - 1]).kind, b = At(children[i]).kind;
            if (a != Kind::Space && a != Kind::Flexible && b != Kind::Space && b != Kind::Flexible) gaps += kSpacing;
        }
        return gaps;
    }

    void MeasureWidth(int index) {
        Item& item = At(index);
        switch (item.kind) {
            case Kind::Widget: {
                const Vector2 text = m_state.Measure(item.text, item.style, 0.f);
                float width = text.x + item.style.padding.left + item.style.padding.right;
                bool stretch = item.style.stretchWidth;
                // Later lines override earlier ones: the option's fixed width beats the style's,
                // and an expand option decides stretching even for a fixed width. The limits come
                // last, so text 50 wide with 6 of padding on each side and a minimum of 80 prefers
                // 80.
                if (item.style.fixedWidth > 0.f) width = item.style.fixedWidth, stretch = false;
                if (item.fixedWidth >= 0.f) width = item.fixedWidth, stretch = false;
                if (item.expandWidth >= 0) stretch = item.expandWidth == 1;
                item.preferredWidth = Clamp(width, item.minWidth, item.maxWidth);
                item.stretchesX = stretch;
                break;
            }
            case Kind::Space:
                item.preferredWidth = ParentVertical(item) ? 0.f : item.space;
                item.stretchesX = false;
                break;
            case Kind::Flexible:
                item.preferredWidth = 0.f;
                item.stretchesX = !ParentVertical(item);
                break;
            case Kind::Group: {
                float width = 0.f;
                for (int c : item.children) {
                    MeasureWidth(c);
                    // A column is as wide as its widest child, a row as wide as all its children
                    // plus the gaps: widgets of 50 and 70 give 70 or 124.
                    width = item.vertical ? std::max(width, At(c).preferredWidth) : width + At(c).preferredWidth;
                }
                if (!item.vertical) width += Gaps(item.children);
                bool stretch = true;
                if (item.fixedWidth >= 0.f) width = item.fixedWidth, stretch = false;
                if (item.expandWidth >= 0) stretch = item.expandWidth == 1;
                item.preferredWidth = Clamp(width, item.minWidth, item.maxWidth);
                item.stretchesX = stretch;
                break;
            }
        }
    }

    // Each child starts at its preferred size; the room left goes in equal shares to those that
    // stretch, none beyond its maximum.
    void Distribute(const std::vector<int>& children, float total, bool alongX, std::vector<float>& sizes) {
        sizes.assign(children.size(), 0.f);
        // Goes negative when the children don't fit; the loop is then skipped and they keep their
        // preferred sizes, running past the group's edge.
        float left = total - Gaps(children);
        std::vector<size_t> open;
        for (size_t i = 0; i < children.size(); ++i) {
            const Item& c = At(children[i]);
            sizes[i] = alongX ? c.preferredWidth : c.preferredHeight;
            left -= sizes[i];
            if (alongX ? c.stretchesX : c.stretchesY) open.push_back(i);
        }
        // Each round either caps at least one child or shares out everything, so the loop ends.
        // With a total of 300 and two stretching widgets of 50, 196 is left and each gets 98. If
        // the first has a maximum of 80 it takes only 30, and the next round gives the other the
        // remaining 166: 80 + 4 + 216 = 300.
        while (left > 0.5f && !open.empty()) {
            const float share = left / static_cast<float>(open.size());
            bool capped = false;
            for (auto it = open.begin(); it != open.end();) {
                const Item& c = At(children[*it]);
                const float room = (alongX ? c.maxWidth : c.maxHeight) - sizes[*it];
                if (room <= share) {
                    sizes[*it] += std::max(0.f, room);
                    left -= std::max(0.f, room);
                    it = open.erase(it);
                    capped = true;
                } else {
                    ++it;
                }
            }
            if (capped) continue;
            for (size_t i : open) sizes[i] += share;
            left = 0.f;
        }
    }

    void AssignWidth(int index, float width) {
        Item& item = At(index);
        item.rect.width = width;
        if (item.kind != Kind::Group) return;
        const std::vector<int> children = item.children;
        if (item.vertical) {
            for (int c : children) {
                Item& child = At(c);
                // Across a column each child is sized alone: a stretching one takes the full width
                // within its limits, so nothing is shared out.
                AssignWidth(c, child.stretchesX ? Clamp(width, child.minWidth, child.maxWidth) : child.preferredWidth);
            }
        } else {
            std::vector<float> sizes;
            Distribute(children, width, true, sizes);
            for (size_t i = 0; i < children.size(); ++i) AssignWidth(children[i], sizes[i]);
        }
    }

    void MeasureHeight(int index) {
        Item& item = At(index);
        switch (item.kind) {
            case Kind::Widget: {
                const GuiStyle& st = item.style;
                // Needs the width set by AssignWidth. The floor of 1 keeps a widget narrower than
                // its padding from passing a negative wrap width, or 0, which is what Measure
                // passes for unwrapped text.
                const float inner = std::max(1.f, item.rect.width - st.padding.left - st.padding.right);
                float height = m_state.Measure(item.text, st, inner).y + st.padding.top + st.padding.bottom;
                bool stretch = st.stretchHeight;
                if (st.fixedHeight > 0.f) height = st.fixedHeight, stretch = false;
                if (item.fixedHeight >= 0.f) height = item.fixedHeight, stretch = false;
                if (item.expandHeight >= 0) stretch = item.expandHeight == 1;
                item.preferredHeight = Clamp(height, item.minHeight, item.maxHeight);
                item.stretchesY = stretch;
                break;
            }
            case Kind::Space:
                item.preferredHeight = ParentVertical(item) ? item.space : 0.f;
                item.stretchesY = false;
                break;
            case Kind::Flexible:
                item.preferredHeight = 0.f;
                item.stretchesY = ParentVertical(item);
                break;
            case Kind::Group: {
                float height = 0.f;
                for (int c : item.children) {
                    MeasureHeight(c);
                    height = item.vertical ? height + At(c).preferredHeight : std::max(height, At(c).preferredHeight);
                }
                if (item.vertical) height += Gaps(item.children);
                // Unlike its width, a group's height follows its content unless ExpandHeight is
                // given.
                bool stretch = false;
                if (item.fixedHeight >= 0.f) height = item.fixedHeight;
                if (item.expandHeight >= 0) stretch = item.expandHeight == 1;
                item.preferredHeight = Clamp(height, item.minHeight, item.maxHeight);
                item.stretchesY = stretch;
                break;
            }
        }
    }

    // Also places the children: the item's own corner is set by its parent.
    void AssignHeight(int index, float height) {
        Item& item = At(index);
        item.rect.height = height;
        if (item.kind != Kind::Group) return;
        const std::vector<int> children = item.children;
        std::vector<float> sizes;
        if (item.vertical) {
            Distribute(children, height, false, sizes);
        } else {
            sizes.resize(children.size());
            for (size_t i = 0; i < children.size(); ++i) {
                const Item& c = At(children[i]);
                // In a row each height is settled on its own; a child that doesn't stretch stays
                // at the top, as each child gets the row's y.
                sizes[i] = c.stretchesY ? Clamp(height, c.minHeight, c.maxHeight) : c.preferredHeight;
            }
        }
        float cursor = item.vertical ? item.rect.y : item.rect.x;
        for (size_t i = 0; i < children.size(); ++i) {
            if (i > 0) {
                const Kind a = At(children[i - 1]).kind, b = At(children[i]).kind;
                // The same rule as in Gaps; the two must agree, or the children would not fill the
                // room that Distribute shared out.
                if (a != Kind::Space && a != Kind::Flexible && b != Kind::Space && b != Kind::Flexible) cursor += kSpacing;
            }
            Item& child = At(children[i]);
            if (item.vertical) {
                child.rect.x = item.rect.x;
                child.rect.y = cursor;
                cursor += sizes[i];
            } else {
                child.rect.x = cursor;
                child.rect.y = item.rect.y;
                cursor += child.rect.width;
            }
            // The child's corner must be set by now, since its own children are placed from it.
            AssignHeight(children[i], sizes[i]);
        }
    }

    GuiFrameState& m_state;
    std::vector<Item>& m_items;
};

}  // namespace

// Must run while the ImmediateGui group the area began in is still the innermost one, because
// ToScreen and Emit use the group current at this moment.
void FinishGuiLayoutArea(GuiFrameState& s) {
    GuiLayoutArea& area = s.layout;
    if (!area.open) return;
    area.open = false;
    // Groups left open are only logged: their children are already linked, so the tree can be
    // solved as it is.
    if (area.stack.size() > 1)
        PlatformLog::Error("GuiLayout ... " + std::to_string(area.stack.size() - 1) +
                           " layout group(s) were not ended; call EndVertical / EndHorizontal for each Begin");
    Solver(s, area).Solve(area.area);
    for (const Item& item : area.items) {
        if (item.kind != Kind::Widget) continue;
        GuiWidget widget;
        widget.kind = item.widget;
        widget.rect = s.ToScreen(item.rect);
        widget.text = item.text;
        widget.value = item.value;
        widget.clicked = item.clicked;
        // EndPass hands these rectangles to the next pass, where AddWidget tests clicks against
        // them.
        if (item.sequence >= 0 && static_cast<size_t>(item.sequence) < s.layoutRects.size())
            s.layoutRects[static_cast<size_t>(item.sequence)].second = widget.rect;
        s.Emit(std::move(widget), item.style);
    }
    area.items.clear();
    area.stack.clear();
}

void GuiLayout::BeginVertical(GuiLayoutOptions options) { BeginGroup(true, options); }
void GuiLayout::EndVertical() { EndGroup(true, "EndVertical"); }
void GuiLayout::BeginHorizontal(GuiLayoutOptions options) { BeginGroup(false, options); }
void GuiLayout::EndHorizontal() { EndGroup(false, "EndHorizontal"); }

void GuiLayout::Space(float pixels) {
    GuiFrameState* s = Pass();
    if (s == nullptr) return;
    Item item;
    item.kind = Kind::Space;
    item.space = std::max(0.f, pixels);
    Add(EnsureArea(*s), std::move(item));
}

// Takes an equal share of the free room along its parent's direction. In a row 300 wide, one on
// each side of a button fixed at 100 gets 100, which centres the button.
void GuiLayout::FlexibleSpace() {
    GuiFrameState* s = Pass();
    if (s == nullptr) return;
    Item item;
    item.kind = Kind::Flexible;
    Add(EnsureArea(*s), std::move(item));
}

void GuiLayout::Label(std::string_view text, GuiLayoutOptions options) { Label(text, ImmediateGui::Skin().label, options); }
void GuiLayout::Label(std::string_view text, const GuiStyle& style, GuiLayoutOptions options) {
    AddWidget(GuiWidgetKind::Label, text, style, false, options);
}
void GuiLayout::Box(std::string_view text, GuiLayoutOptions options) { Box(text, ImmediateGui::Skin().box, options); }
void GuiLayout::Box(std::string_view text, const GuiStyle& style, GuiLayoutOptions options) {
    AddWidget(GuiWidgetKind::Box, text, style, false, options);
}
bool GuiLayout::Button(std::string_view text, GuiLayoutOptions options) {
    return Button(text, ImmediateGui::Skin().button, options);
}
bool GuiLayout::Button(std::string_view text, const GuiStyle& style, GuiLayoutOptions options) {
    return AddWidget(GuiWidgetKind::Button, text, style, false, options);
}
// The caller must store the result and pass it in again, as the layout code does not carry a
// toggle's value from pass to pass.
bool GuiLayout::Toggle(bool value, std::string_view text, GuiLayoutOptions options) {
    return AddWidget(GuiWidgetKind::Toggle, text, ImmediateGui::Skin().toggle, value, options);
}

}  // namespace engine
