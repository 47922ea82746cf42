#pragma once
// The mission's text messages on the HUD (slot 6): the objective line, a small objective reminder
// that stays, a second objective line and a console of four rows in which short notices scroll down
// and fade. Every line is a FadeText that fades in, holds and fades out on its own timer, advanced
// only while this controller is visible.
//
// The own-GUI part is the pivot "Messages" with the layouts "Console" (labels "Row1".."Row4"),
// "Objectives" (labels "Text", "Text2", "SmallText" and a background sprite) and "Effects". The
// objective line and the small objective are drawn by the view Message (Hud::Message), their labels
// kept hidden; the console rows and the second objective are drawn by their labels.

#include <array>
#include <string>

#include "game/foundation/Engine.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/HudComponent.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Widget;
class Message;

class HudMessages : public HudComponent {
public:
    static constexpr float ObjectiveHoldDefault = 5.f;  // seconds
    static constexpr float ConsoleHoldDefault = 4.f;    // seconds
    static constexpr float SmallObjectiveDelay = 2.f;   // seconds after the objective's hold
    static constexpr int kConsoleRows = 4;
    static constexpr const char* s_Console = "Console";
    static constexpr const char* s_Effects = "Effects";
    static constexpr const char* s_Objective = "Objectives";
    static constexpr const char* s_PivotMessages = "Messages";

    // One line: fades in over FadeIn, holds m_Hold at full alpha, fades out over FadeOut (seconds).
    class FadeText {
    public:
        struct Def {
            GUIBase_Label* label = nullptr;
            engine::Text* text = nullptr;         // the view's text; null: the label is what shows
            GUIBase_Widget* background = nullptr;  // optional
            float fadeIn = 0.5f;                   // seconds
            float fadeOut = 0.5f;                  // seconds; 0 cuts the text at once
            float alphaWeight = 1.f;               // 0..1, multiplies every alpha shown
            Color color = Color::White();          // the label's colour
        };
        FadeText() = default;
        explicit FadeText(const Def& def);

        // Starts the line with `message`, held `hold` seconds (<= 0: until replaced), after `delay`
        // seconds. A line already at full alpha and within its hold shows the new text at full
        // alpha at once, unless a delay is asked.
        void ShowMessage(const std::string& message, float hold, float delay);
        // Takes the other line's text, timer, alpha and hold (its own fades and weight stay); an
        // inactive other line resets this one.
        void CopyFrom(const FadeText& other);
        // Advances by `dt` (real seconds).
        void Update(float dt);
        // Inactive: label and background hidden, view text deactivated.
        void Reset();

        bool Active() const { return m_Timer >= 0.f; }
        float Alpha() const { return m_Alpha; }
        float ShownAlpha() const { return m_Alpha * m_AlphaWeight; }
        float Timer() const { return m_Timer; }
        float Hold() const { return m_Hold; }
        float Delay() const { return m_DelayTimer; }
        const std::string& Text() const { return m_Text; }
        GUIBase_Label* Label() const;
        engine::Text* ViewText() const;

        float FadeIn = 0.5f;   // seconds
        float FadeOut = 0.5f;  // seconds

    private:
        void ApplyAlphas();
        // The label (or the view text) and the background shown as the line wants.
        void ShowParts();

        float m_Alpha = 0.f;
        float m_AlphaWeight = 1.f;
        Ref<GUIBase_Widget> m_Background;
        float m_DelayTimer = 0.f;
        float m_Hold = ObjectiveHoldDefault;
        Ref<GUIBase_Label> m_Label;
        std::string m_Text;
        float m_Timer = -1.f;
        Ref<engine::Text> text;
    };

    // Finds the pivot and its layouts (a missing pivot: the error "Pivot 'Messages' not found! " and
    // no lines), builds the seven lines, shows the layouts and activates the view.
    void Init() override;
    // Every line advances while this controller is visible.
    void LateUpdate(float deltaTime) override;
    void Reset() override {}
    // Shows or hides the layouts "Console" and "Objectives". Showing also undoes HideAllMessages:
    // the pivot and the view come back, so the objectives of a restarted checkpoint are seen.
    void ShowWidgets(bool on) override;
    bool VisibleOnStart() override { return true; }

    // `time` <= 0: the line's default hold.
    void ShowMessage(GuiHUD::E_MessageType type, const std::string& message, bool dontDisappear, float time);
    // The layout "Console" and the pivot hidden, the view deactivated (a checkpoint reload).
    void HideAllMessages();

    // The lines (the tests).
    const FadeText& ConsoleRow(int i) const { return m_ConsoleRows[static_cast<size_t>(i)]; }
    const FadeText& Objective() const { return m_Objective; }
    const FadeText& Objective2() const { return m_Objective2; }
    const FadeText& ObjectiveSmall() const { return m_ObjectiveSmall; }
    bool HasLines() const { return m_Built; }

private:
    Message* View() const;
    void ShowLayout(GUIBase_Layout* layout, bool show) const;

    Ref<GUIBase_Layout> m_ConsoleLayout;
    std::array<FadeText, kConsoleRows> m_ConsoleRows;  // newest first
    Ref<GUIBase_Layout> m_EffectLayout;
    FadeText m_Objective;
    FadeText m_Objective2;
    FadeText m_ObjectiveSmall;
    Ref<GUIBase_Layout> m_ObjectiveLayout;
    Ref<GUIBase_Pivot> m_PivotMessages;
    bool m_Built = false;
};

}  // namespace game
