#pragma once
// The hint of a loading scene: one text drawn at random from the hints of the text table (ids
// from FirstHintTextIndex up while they exist), shown in the own-GUI layout "Hints" (its label
// "GUIBase_Label") in the fourth after-frame pass and faded in over the next twelve; `Info`, when
// set, shows the same text on the engine's UI layer. Without any hint text nothing is shown.
//
// Level data: {"type": "GuiLoading", "fields": {"FirstHintTextIndex": 3070001, "Info": {...}}}.

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Widget;
class QVGuiManager;

class GuiLoading : public Component {
public:
    static constexpr int kDefaultFirstHint = 3070001;
    static constexpr float kFadeStep = 0.09f;  // alpha per after-frame pass
    static constexpr const char* kLayoutName = "Hints";
    static constexpr const char* kLabelName = "GUIBase_Label";

    // ----- Set on the component -----
    int FirstHintTextIndex = kDefaultFirstHint;
    Ref<Text> Info;  // may be unset

    // Counts the hints.
    void Start() override;
    void LateUpdate() override;

    // The hint drawn; 0 until drawn, and when there is none.
    int HintShown() const { return m_HintShown; }
    int LastHintTextIndex() const { return lastHintTextIndex; }
    float Alpha() const { return alpha; }

private:
    void PrepareHint();

    float alpha = 0.f;
    Ref<QVGuiManager> guiManager;
    int HACK_FrameCount = 3;
    bool isInitialized = false;
    int lastHintTextIndex = 0;
    Ref<GUIBase_Widget> widget;
    int m_HintShown = 0;
};

}  // namespace game
