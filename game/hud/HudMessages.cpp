/*
 * Runs a set of timed text lines, choosing the line by message type and letting each one work out
 * its own alpha from its timer. HudMessages::ShowMessage starts a line, LateUpdate advances them
 * all, and FadeText passes the alpha to its label or view text and hides itself once the fade-out
 * is over. A negative timer means a line is inactive, and a hold of zero or less means it never
 * fades out by itself. Init has to find the pivot and set m_Built before messages are accepted.
 * HideAllMessages and ShowWidgets act on layouts, pivot and view and leave the lines' timers
 * alone.
 */
#include "game/hud/HudMessages.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/Hud.h"
#include "game/hud/Message.h"

namespace game {
namespace {

constexpr float kBackgroundAlpha = 0.2f;  // the background shows at a fifth of its line's alpha
constexpr size_t kTextReserve = 128;       // bytes: a line's text keeps this room, so new texts reuse it

const Color kConsoleColour(1.f, 0.f, 0.f, 1.f);
const Color kSecondObjectiveColour(0.f, 1.f, 0.f, 1.f);
// One weight per row, the newest brightest. If kConsoleRows grew without a new weight here, the
// missing entry would be 0 and that row would be invisible.
constexpr std::array<float, HudMessages::kConsoleRows> kConsoleWeights{1.f, 0.85f, 0.7f, 0.55f};
constexpr float kConsoleFadeIn = 0.1f, kConsoleFadeOut = 2.f;  // seconds
constexpr float kObjectiveFadeIn = 0.5f, kObjectiveFadeOut = 1.f;
constexpr float kSmallFadeIn = 1.f, kSmallFadeOut = 0.f;

void ShowWidget(GUIBase_Widget* widget, bool show) {
    // FadeText::Update asks for this on every frame of an active line, so a widget already in the
    // wanted state is left alone.
    if (widget != nullptr && widget->IsVisible() != show) widget->ShowImmediate(show, true);
}

// The first widget with a sprite at or below the object, depth first.
GUIBase_Widget* FirstSprite(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        SceneObject& object = child->Owner();
        // A sprite without a widget does not end the search; the object's own children are tried
        // next.
        if (object.GetComponent<GUIBase_Sprite>() != nullptr)
            if (auto* widget = object.GetComponent<GUIBase_Widget>()) return widget;
        if (GUIBase_Widget* below = FirstSprite(*child)) return below;
    }
    return nullptr;
}

// A direct child of the layout's object with a label.
GUIBase_Label* ChildLabel(GUIBase_Layout* layout, const char* name) {
    // A missing layout gives null without a warning of its own; the warning below is for a layout
    // that exists but lacks the label.
    if (layout == nullptr) return nullptr;
    for (const Transform* child : layout->GetTransform().Children())
        if (child->Owner().Name() == name)
            if (auto* label = child->Owner().GetComponent<GUIBase_Label>()) return label;
    PlatformLog::Warning(std::string("HudMessages::Init(): no label '") + name + "' in layout '" + layout->Name() +
                         "'; the line shows nothing");
    return nullptr;
}

}  // namespace

// ----- FadeText -----

HudMessages::FadeText::FadeText(const Def& def)
    : FadeIn(def.fadeIn),
      FadeOut(def.fadeOut),
      m_AlphaWeight(def.alphaWeight),
      m_Background(def.background),
      m_Label(def.label),
      text(def.text) {
    m_Text.reserve(kTextReserve);
    // The colour goes to the label's widget only; a view text is not coloured here.
    if (GUIBase_Widget* widget = Label() != nullptr ? Label()->Widget() : nullptr) widget->m_Color = def.color;
}

GUIBase_Label* HudMessages::FadeText::Label() const {
    return m_Label.Get();
}

engine::Text* HudMessages::FadeText::ViewText() const {
    return text.Get();
}

void HudMessages::FadeText::ApplyAlphas() {
    // m_Alpha stays unweighted, so CopyFrom can hand it to a row with another weight. At m_Alpha
    // 0.5, a row of weight 0.7 shows at 0.35; the objective, with weight 1, shows at 0.5 and its
    // background at 0.1.
    const float alpha = m_Alpha * m_AlphaWeight;
    if (GUIBase_Label* label = Label())
        if (GUIBase_Widget* widget = label->Widget()) widget->m_FadeAlpha = alpha;
    if (GUIBase_Widget* background = m_Background.Get()) background->m_FadeAlpha = alpha * kBackgroundAlpha;
    if (engine::Text* view = ViewText()) Message::FadeText(view, alpha);
}

void HudMessages::FadeText::ShowParts() {
    engine::Text* view = ViewText();
    GUIBase_Label* label = Label();
    // With a view text the label only carries the string; the view is what the player sees.
    ShowWidget(label != nullptr ? label->Widget() : nullptr, view == nullptr);
    // The background belongs to the label and is hidden with it when a view text draws the line.
    ShowWidget(m_Background.Get(), view == nullptr);
    if (view != nullptr) Message::ShowObjective(view, true);
}

void HudMessages::FadeText::ShowMessage(const std::string& message, float hold, float delay) {
    // Has to be worked out before m_Hold is overwritten, since it asks about the old message. With
    // a fade-in of 0.5 and a hold of 5, a line at timer 3 counts as full; at 6 it is already
    // fading out, and an inactive line at -1 does not count either.
    const bool atFull = m_Timer >= FadeIn && (m_Hold <= 0.f || m_Timer <= FadeIn + m_Hold);
    // Starting at FadeIn skips the fade-in: the next Update gets an alpha of 1 from the timer.
    // Starting at 0 fades in from nothing, and with a delay the timer waits at 0, active but
    // transparent.
    m_Timer = atFull && delay <= 0.f ? FadeIn : 0.f;
    m_Alpha = 0.f;
    m_Text.assign(message);
    m_DelayTimer = delay;
    m_Hold = hold;
    if (GUIBase_Label* label = Label()) label->SetNewText(m_Text);
    if (engine::Text* view = ViewText()) Message::SetText(view, m_Text);
    ShowParts();
    ApplyAlphas();
}

void HudMessages::FadeText::CopyFrom(const FadeText& other) {
    // Without this, a row would keep its old text when an empty row is moved into it.
    if (!other.Active()) {
        Reset();
        return;
    }
    m_Text.assign(other.m_Text);
    // The message goes on from the same point in its life. A notice 3 seconds in stays 3 seconds
    // in after moving down a row, and only the row's weight changes how bright it looks.
    m_Timer = other.m_Timer;
    m_Alpha = other.m_Alpha;
    m_Hold = other.m_Hold;
    m_DelayTimer = 0.f;
    if (GUIBase_Label* label = Label()) label->SetNewText(m_Text);
    if (engine::Text* view = ViewText()) Message::SetText(view, m_Text);
    ShowParts();
    ApplyAlphas();
}

void HudMessages::FadeText::Update(float dt) {
    if (m_DelayTimer > 0.f) {
        m_DelayTimer -= dt;
        if (m_DelayTimer > 0.f) return;
        // With 0.02 s of delay left and a frame of 0.05 s, the timer becomes -0.03 and the line
        // advances by the remaining 0.03 s.
        dt = -m_DelayTimer;  // the line starts when its delay ends, not at the frame's start
        m_DelayTimer = 0.f;
    }
    if (m_Timer < 0.f) return;
    m_Timer += dt;
    // The fade-out begins at FadeIn + m_Hold. For an objective with a fade-in of 0.5, a hold of 5
    // and a fade-out of 1, that is 5.5, so at timer 6 the alpha is 1 - 0.5 / 1 = 0.5. With a hold
    // of zero or less this branch is never taken and the line stays at full alpha.
    if (m_Hold > 0.f && m_Timer > FadeIn + m_Hold) {
        // A fade-out of 0 cuts the text at once.
        m_Alpha = FadeOut > 0.f ? std::clamp(1.f - (m_Timer - FadeIn - m_Hold) / FadeOut, 0.f, 1.f) : 0.f;
    } else if (m_Alpha < 1.f) {
        m_Alpha = FadeIn > 0.f ? std::clamp(m_Timer / FadeIn, 0.f, 1.f) : 1.f;
    }
    ApplyAlphas();
    if (m_Hold > 0.f && m_Timer > FadeIn + m_Hold + FadeOut) {
        Reset();
        // Leaves before ShowParts, which would show again what Reset has just hidden.
        return;
    }
    ShowParts();
}

void HudMessages::FadeText::Reset() {
    // Text, alpha and hold keep their last values; the negative timer alone makes the line
    // inactive, and ShowMessage sets the others anew.
    m_Timer = -1.f;
    if (GUIBase_Label* label = Label()) ShowWidget(label->Widget(), false);
    if (engine::Text* view = ViewText()) Message::ShowObjective(view, false);
    ShowWidget(m_Background.Get(), false);
}

// ----- HudMessages -----

Message* HudMessages::View() const {
    // Looked up on each call rather than stored, and null while there is no Hud; callers test for
    // that.
    Hud* hud = Hud::Instance();
    return hud != nullptr ? hud->Message.Get() : nullptr;
}

void HudMessages::ShowLayout(GUIBase_Layout* layout, bool show) const {
    QVGuiManager* manager = QVGuiManager::Instance();
    if (manager != nullptr && layout != nullptr) manager->ShowLayout(layout, show);
}

void HudMessages::Init() {
    // Cleared first, so that a missing pivot leaves ShowMessage and LateUpdate doing nothing
    // instead of working on unbuilt lines.
    m_Built = false;
    QVGuiManager* manager = QVGuiManager::Instance();
    GUIBase_Pivot* pivot = manager != nullptr ? manager->GetPivot(s_PivotMessages) : nullptr;
    if (pivot == nullptr) {
        PlatformLog::Error(std::string("Pivot '") + s_PivotMessages + "' not found! ");
        return;
    }
    m_PivotMessages = pivot;
    m_ConsoleLayout = GuiBaseUtils::GetLayout(s_Console, pivot);
    m_EffectLayout = GuiBaseUtils::GetLayout(s_Effects, pivot);
    m_ObjectiveLayout = GuiBaseUtils::GetLayout(s_Objective, pivot);

    Message* view = View();
    // Without a view, both texts are null and the objective lines fall back to their labels.
    engine::Text* objective = view != nullptr ? view->Objective.Get() : nullptr;
    engine::Text* small = view != nullptr ? view->ObjectiveSmall.Get() : nullptr;
    GUIBase_Layout* console = m_ConsoleLayout.Get();
    GUIBase_Layout* objectives = m_ObjectiveLayout.Get();
    for (int i = 0; i < kConsoleRows; ++i) {
        // Rows count from 0 here but from 1 in the layout: index 0 is "Row1", the newest notice.
        const std::string name = "Row" + std::to_string(i + 1);
        FadeText::Def def;
        def.label = console != nullptr ? GuiBaseUtils::PrepareLabel(console, name) : nullptr;
        def.fadeIn = kConsoleFadeIn;
        def.fadeOut = kConsoleFadeOut;
        def.alphaWeight = kConsoleWeights[static_cast<size_t>(i)];
        def.color = kConsoleColour;
        m_ConsoleRows[static_cast<size_t>(i)] = FadeText(def);
    }
    FadeText::Def line;
    line.label = ChildLabel(objectives, "Text");
    line.text = objective;
    line.background = objectives != nullptr ? FirstSprite(objectives->GetTransform()) : nullptr;
    line.fadeIn = kObjectiveFadeIn;
    line.fadeOut = kObjectiveFadeOut;
    m_Objective = FadeText(line);
    FadeText::Def second;
    second.label = ChildLabel(objectives, "Text2");
    second.fadeIn = kObjectiveFadeIn;
    second.fadeOut = kObjectiveFadeOut;
    second.color = kSecondObjectiveColour;
    m_Objective2 = FadeText(second);
    FadeText::Def small_;
    small_.label = ChildLabel(objectives, "SmallText");
    small_.text = small;
    small_.fadeIn = kSmallFadeIn;
    small_.fadeOut = kSmallFadeOut;
    m_ObjectiveSmall = FadeText(small_);
    m_Built = true;

    ShowLayout(m_ConsoleLayout.Get(), true);
    ShowLayout(m_EffectLayout.Get(), true);
    ShowLayout(m_ObjectiveLayout.Get(), true);
    if (view != nullptr && !view->Owner().ActiveSelf()) view->Owner().SetActive(true);
}

void HudMessages::LateUpdate(float deltaTime) {
    // Time spent hidden does not count: a message with 2 seconds of hold left still has them when
    // the HUD returns.
    if (!m_Built || !IsVisible()) return;
    for (FadeText& row : m_ConsoleRows) row.Update(deltaTime);
    m_Objective.Update(deltaTime);
    m_Objective2.Update(deltaTime);
    m_ObjectiveSmall.Update(deltaTime);
}

void HudMessages::ShowMessage(GuiHUD::E_MessageType type, const std::string& message, bool dontDisappear,
                              float time) {
    // Visibility is not tested, so a message sent while the HUD is hidden is stored and starts to
    // run once LateUpdate advances the lines again.
    if (!m_Built) return;
    const bool timed = time > 0.f;
    switch (type) {
        case GuiHUD::E_MessageType::Objective: {
            const float hold = timed ? time : ObjectiveHoldDefault;
            m_Objective.ShowMessage(message, hold, 0.f);
            // The hold of 0 keeps the reminder until another replaces it. With the default hold it
            // waits 5 + 2 = 7 seconds, while the objective is gone after at most 0.5 + 5 + 1 =
            // 6.5, so the two do not overlap.
            if (dontDisappear) m_ObjectiveSmall.ShowMessage(message, 0.f, hold + SmallObjectiveDelay);
            break;
        }
        case GuiHUD::E_MessageType::Information:
            // Shares the objective's line and replaces its text; dontDisappear has no effect here,
            // and a small reminder already showing or waiting is kept.
            m_Objective.ShowMessage(message, timed ? time : ObjectiveHoldDefault, 0.f);
            break;
        case GuiHUD::E_MessageType::Console:
            // Runs from the last row up, so each row is copied before it is overwritten; the other
            // direction would spread the newest text over all rows. The text in the last row is
            // dropped.
            for (int i = kConsoleRows - 1; i > 0; --i)
                m_ConsoleRows[static_cast<size_t>(i)].CopyFrom(m_ConsoleRows[static_cast<size_t>(i - 1)]);
            // Row 0 still has the previous notice's timer. If that notice was at full alpha, the
            // new one appears without a fade-in; otherwise it fades in over 0.1 s.
            m_ConsoleRows[0].ShowMessage(message, timed ? time : ConsoleHoldDefault, 0.f);
            break;
        case GuiHUD::E_MessageType::SecondObjective:
            m_Objective2.ShowMessage(message, timed ? time : ObjectiveHoldDefault, 0.f);
            break;
    }
}

void HudMessages::HideAllMessages() {
    QVGuiManager* manager = QVGuiManager::Instance();
    // Only what is drawn gets hidden. The lines keep their texts and timers, and ShowWidgets(true)
    // brings pivot and view back.
    ShowLayout(m_ConsoleLayout.Get(), false);
    if (manager != nullptr && !m_PivotMessages.IsNull()) manager->ShowPivot(m_PivotMessages.Get(), false);
    if (Message* view = View(); view != nullptr && view->Owner().ActiveSelf()) view->Owner().SetActive(false);
}

void HudMessages::ShowWidgets(bool on) {
    if (on) {
        // Back after HideAllMessages: the pivot (which shows its layouts again) and the view.
        QVGuiManager* manager = QVGuiManager::Instance();
        if (GUIBase_Pivot* pivot = m_PivotMessages.Get(); manager != nullptr && pivot != nullptr && !pivot->IsVisible())
            manager->ShowPivot(pivot, true);
        if (Message* view = View(); view != nullptr && !view->Owner().ActiveSelf()) view->Owner().SetActive(true);
    }
    // Runs after the pivot is back, for both showing and hiding; the "Effects" layout is not
    // switched here.
    ShowLayout(m_ConsoleLayout.Get(), on);
    ShowLayout(m_ObjectiveLayout.Get(), on);
}

}  // namespace game
