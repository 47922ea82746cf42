#pragma once
// A test text box for checking that the immediate GUI draws Japanese: it shows a random line of
// Hiragana, made anew when it starts and every 2 s, in a box of 40 % x 10 % of the screen centred
// at 50 % across and 80 % down, enlarged by `scale` about that centre; a 50 x 50 button "Big!" at
// the screen centre adds (0.5, 0.5) to `scale` per press.
//
// myFont names a font file of data/Fonts (see ImmediateGuiContext::LoadFont); it is baked with the
// Hiragana block when the component starts. The shipped WenQuanYi subset lacks U+3095..U+3098 (two
// small kana and two unassigned points), which draw as the replacement character.
//
// Level data: {"type": "Subtitles", "fields": {"m_TextColor": [1, 1, 1, 1],
// "myFont": "WenQuanYiMicroHei-Subset"}}.

#include <string>

#include "game/foundation/Engine.h"

namespace game {

class Subtitles : public Component {
public:
    static constexpr char32_t FirstCharacter = 12353;  // U+3041, the first Hiragana
    static constexpr char32_t LastCharacter = 12445;   // U+309D, included
    static constexpr int MinLength = 25;               // characters
    static constexpr int MaxLength = 39;               // included
    static constexpr float RegeneratePeriod = 2.f;     // seconds
    static constexpr float FontPixels = 32.f;          // the size the font is baked at
    static constexpr const char* BigButtonText = "Big!";

    // ----- Set in the scene -----
    Color m_TextColor = Color::White();
    std::string myFont = "WenQuanYiMicroHei-Subset";
    Vector2 scale{2.f, 2.f};
    float lastChangeTime = 0.f;  // game time of the last new text

    void Start() override;
    void OnGUI() override;
    // A new random text (called by name every 2 s).
    void RegenerateText();

    // The text shown, UTF-8.
    const std::string& Text() const { return m_Text; }
    // The box the text is laid out in before scaling (GUI pixels) on a screen of that size.
    static Rect TextBox(float screenWidth, float screenHeight);
    static Rect BigButton(float screenWidth, float screenHeight);
    // The font's id in the immediate GUI (0: the built-in one).
    int FontId() const { return m_FontId; }

private:
    std::string m_Text;
    int m_FontId = 0;
    bool m_StyleBuilt = false;
    GuiStyle m_Style;
};

}  // namespace game
