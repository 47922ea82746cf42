#pragma once
// The arena score on the HUD (slot 11): the own-GUI panel "Arena" with its label "Score", shown in
// arena play while the arena director wants it, counting up to each new score.

#include "game/foundation/Engine.h"
#include "game/gui/AnimatedNumber.h"
#include "game/gui/GUIBase_Label.h"
#include "game/hud/HudComponent.h"

namespace game {

class HudArena : public HudComponent {
public:
    static constexpr const char* s_ArenaParent = "Arena";
    static constexpr const char* s_ScoreName = "Score";

    void Init() override;
    void Reset() override {}
    void ShowWidgets(bool on) override;
    // Only in arena play (the game's gameplay type); elsewhere the panel stays hidden.
    bool VisibleOnStart() override;

    // A new score: the label counts to it from the value it shows. A count still running stops
    // first, so the last score set is the one that stays; a lower score shows at once.
    void SetScore(int val);
    // The director's wish for the panel; it shows only while this controller is visible.
    void ShowArena(bool show);

    int ScoreVal() const { return m_ScoreVal; }
    bool ArenaWanted() const { return m_ShowArena; }
    GUIBase_Widget* ArenaWidget() const { return m_Arena.Get(); }
    const AnimatedNumber& Score() const { return m_Score; }

private:
    // The number the label shows now (the last score set when it shows none).
    int ShownValue() const;

    Ref<GUIBase_Widget> m_Arena;
    AnimatedNumber m_Score{nullptr};
    int m_ScoreVal = 0;
    bool m_ShowArena = false;
    engine::RoutineHandle m_Count{};
};

}  // namespace game
