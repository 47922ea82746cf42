/*
 * Start bakes the font, makes the first text and schedules the repeats; OnGUI then draws whatever
 * m_Text holds at that moment. The style takes the font id that Start stored, so Start has to run
 * before the first OnGUI.
 */
#include "game/foundation/Subtitles.h"

#include <string>

#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/ui/TextLayout.h"

namespace game {
namespace {

// InvokeRepeating in Start finds RegenerateText by this registered name, so the two strings must
// stay equal.
const auto s_type = ComponentType<Subtitles>("Subtitles")
                        .Field("m_TextColor", &Subtitles::m_TextColor)
                        .Field("myFont", &Subtitles::myFont)
                        .Field("scale", &Subtitles::scale)
                        .Method("RegenerateText", &Subtitles::RegenerateText);

constexpr float kBoxWidth = 0.4f, kBoxHeight = 0.1f;       // of the screen
constexpr float kBoxCentreX = 0.5f, kBoxCentreY = 0.8f;    // of the screen, y down
constexpr float kButtonSize = 50.f;                        // pixels
constexpr float kScaleStep = 0.5f;                         // added per press, both axes

}  // namespace

Rect Subtitles::TextBox(float screenWidth, float screenHeight) {
    const float width = kBoxWidth * screenWidth, height = kBoxHeight * screenHeight;
    // On a 1000 x 500 screen the box is 400 x 50 with its top left corner at (300, 375).
    return Rect(kBoxCentreX * screenWidth - width * 0.5f, kBoxCentreY * screenHeight - height * 0.5f, width, height);
}

Rect Subtitles::BigButton(float screenWidth, float screenHeight) {
    return Rect(screenWidth * 0.5f - kButtonSize * 0.5f, screenHeight * 0.5f - kButtonSize * 0.5f, kButtonSize,
                kButtonSize);
}

void Subtitles::Start() {
    if (engine::ImmediateGuiContext* gui = engine::ImmediateGuiContext::Current()) {
        const engine::GuiGlyphRange hiragana[] = {{FirstCharacter, LastCharacter}};
        m_FontId = gui->LoadFont(myFont, FontPixels, hiragana);
    }
    RegenerateText();
    InvokeRepeating("RegenerateText", RegeneratePeriod, RegeneratePeriod);
}

void Subtitles::RegenerateText() {
    // The upper bound is exclusive, so the + 1 lets MaxLength itself come up; the same holds for
    // LastCharacter below.
    const int length = Random::Range(MinLength, MaxLength + 1);
    std::u32string text;
    for (int i = 0; i < length; ++i)
        text += static_cast<char32_t>(Random::Range(static_cast<int>(FirstCharacter), static_cast<int>(LastCharacter) + 1));
    m_Text = engine::TextLayout::EncodeUtf8(text);
    lastChangeTime = Time::CurrentTime();
}

void Subtitles::OnGUI() {
    // Built once and then kept: a later change to m_TextColor does not reach m_Style unless
    // m_StyleBuilt is cleared.
    if (!m_StyleBuilt) {
        m_Style = ImmediateGui::Skin().label;
        m_Style.name = "Subtitles";
        m_Style.wordWrap = true;
        m_Style.alignment = engine::TextAnchor::UpperCenter;
        m_Style.font = m_FontId;
        m_Style.textColor = m_TextColor;
        m_StyleBuilt = true;
    }
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // Drawn before the scaling is set, so the button keeps its pixel size, while a press already
    // enlarges the label below in the same call.
    if (ImmediateGui::Button(BigButton(width, height), BigButtonText)) scale += Vector2(kScaleStep, kScaleStep);
    // The pivot is the centre of TextBox, so the box grows evenly to all sides instead of
    // drifting.
    ImmediateGui::ScaleAroundPivot(scale, Vector2(kBoxCentreX * width, kBoxCentreY * height));
    ImmediateGui::Label(TextBox(width, height), m_Text, m_Style);
    ImmediateGui::ResetMatrix();
}

}  // namespace game
