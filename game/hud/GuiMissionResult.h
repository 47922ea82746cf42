#pragma once
// The result overlay at the end of a mission, made by the mission and kept for its life. The line
// the player sees is the HUD's result text (Hud::MissionResult): text 3000010 after a success,
// 3000020 after a failure, and in arena play text 3000026 with the wave and the score. The own-GUI
// layout "Result" of the pivot "MissionResult" (labels "Text" and "Text2", sprite "Background2")
// gets the same texts and stays hidden.

#include <functional>
#include <string>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Sprite;

class GuiMissionResult {
public:
    using TouchDelegate = std::function<void()>;

    static constexpr int kSuccessText = 3000010;
    static constexpr int kFailureText = 3000020;
    static constexpr int kArenaResultText = 3000025;
    static constexpr int kArenaScoreText = 3000026;  // "%d": the wave, "%f": the score
    static constexpr const char* s_LayoutMissionResultName = "Result";
    static constexpr const char* s_MissionResultBackground2 = "Background2";
    static constexpr const char* s_MissionResultText = "Text";
    static constexpr const char* s_MissionResultText2 = "Text2";
    static constexpr const char* s_PivotMissionResultName = "MissionResult";

    // The own-GUI look-ups; a missing pivot logs "'MissionResult' not found!" and leaves the
    // own-GUI part out (the HUD's result line still shows).
    void Init();
    // The arena's wave and score for the next ShowMissionResult.
    void SetArenaScore(int wave, int score);
    // The result line on; `touchDelegate` is kept (the mission passes none).
    void ShowMissionResult(bool success, TouchDelegate touchDelegate);
    // The result line off (its parent stays), the cursor unlocked, the delegate dropped.
    void HideMissionResult();

    // `text` with every "%d" replaced by `wave`, then every "%f" by `score`, both as whole numbers.
    static std::string FormatArenaScore(std::string text, int wave, int score);

    bool Initialised() const { return m_Initialised; }
    bool IsShown() const { return m_Shown; }
    bool Success() const { return m_Success; }
    int Wave() const { return m_ArenaWave; }
    int Score() const { return m_ArenaScore; }
    const TouchDelegate& Delegate() const { return m_OnMissionResultDelegate; }
    // The own-GUI labels "Text" and "Text2"; null until Init found them.
    GUIBase_Label* TextLabel() const;
    GUIBase_Label* Text2Label() const;

private:
    int m_ArenaScore = 0;
    int m_ArenaWave = 0;
    Ref<GUIBase_Layout> m_LayoutMissionResult;
    Ref<GUIBase_Sprite> m_MissionResultBackground2;
    Ref<GUIBase_Label> m_MissionResultText;
    Ref<GUIBase_Label> m_MissionResultText2;
    TouchDelegate m_OnMissionResultDelegate;
    Ref<GUIBase_Pivot> m_PivotMissionResult;
    bool m_Initialised = false;
    bool m_Shown = false;
    bool m_Success = false;
};

}  // namespace game
