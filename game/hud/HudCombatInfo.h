#pragma once
// The combat info on the HUD (slot 10): short pop-ups that reward the player's shooting. The icon of
// a torn-off body part (arm, leg, head, body), the counter of consecutive hits, the notice of a new
// rank (which also grants one gold) and an achievement notice. The icons and the hit counter are
// drawn by the view CombatInfo (Hud::CombatInfo), their own-GUI widgets under "CombatInfo" in
// "HUD_Layout" kept hidden; the rank and achievement notices are own-GUI widgets the player sees.
//
// Every pop-up runs one curve: a progress p that grows from 0 by the real frame time x its speed
// and stops at 2, and values s(a, b) = a + (b - a) sin(p pi / 2), which go from a to b at p = 1 and
// back to a at p = 2. The hit counter hides 5 s of level time (scaled game time) after the last hit.

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "game/characters/E_BodyPart.h"
#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class CombatInfo;
class GUIBase_Label;
class GUIBase_Number;
class GUIBase_Widget;

class HudCombatInfo : public HudComponent {
public:
    enum class E_MessageType { Leg = 0, Arm = 1, Head = 2, Body = 3, BloodBath = 4, BloodLust = 5, Massacre = 6 };

    static constexpr const char* s_LayoutMainName = "HUD_Layout";
    static constexpr const char* s_Parent = "CombatInfo";
    static constexpr const char* s_PivotMainName = "MainHUD";
    static constexpr int RankSuffixTextId = 1010251;  // after the rank number of the rank notice
    static constexpr float kProgressEnd = 2.f;         // the curve's end
    static constexpr float kHitsSeriesTime = 5.f;      // seconds of level time without a hit end a series
    static constexpr int kHitsMax = 999;               // the counter shows at most this
    static constexpr float kLimbSpeed = 4.f;           // an arm or leg icon: 0.5 s
    static constexpr float kCoreSpeed = 2.f;           // a head or body icon: 1 s

    // A body-part icon.
    struct Message {
        Vector3 m_BaseScale = Vector3::One();
        float m_CurrentAlpha = 0.f;
        float m_CurrentScale = 1.f;
        float m_Progress = 0.f;
        float m_Speed = 1.f;
        Ref<GUIBase_Widget> m_Widget;
        Ref<engine::Image> img;
        bool IsVisible = false;

        void Show(float speed);
        void Update(float dt);
        void Hide();
    };

    // The counter of consecutive hits.
    struct Hits {
        int Count = 0;
        Vector3 m_BaseScaleHit = Vector3::One();
        Vector3 m_BaseScaleNumber = Vector3::One();
        float m_CurrentAlpha = 0.f;
        float m_CurrentScale = 1.f;
        float m_Progress = 0.f;
        float m_Speed = 7.f;
        Ref<GUIBase_Widget> m_HitsLabel;
        Ref<engine::Image> m_HitsLabelTransform;  // the view's "Hits" picture
        Ref<GUIBase_Number> m_HitsNumber;
        Ref<SceneObject> m_HitsNumberTransform;   // the view's digits
        float TimeToHide = 0.f;  // level time, seconds
        bool IsVisible = false;
    };

    struct RankNotify {
        float m_CurrentAlpha = 0.f;
        float m_Progress = 0.f;
        float m_Speed = 1.f;
        Ref<GUIBase_Label> m_NewGoodsInShop;
        Ref<GUIBase_Widget> m_Parent;
        Ref<GUIBase_Label> m_Text;
        int m_TextId = 0;  // the label's own text id, before the rank number
        float TimeToHide = 0.f;
        bool IsVisible = false;
    };

    struct AchievementNotify {
        float m_CurrentAlpha = 0.f;
        float m_Progress = 0.f;
        float m_Speed = 1.f;
        Ref<GUIBase_Widget> m_Parent;
        Ref<GUIBase_Label> m_Text;
        float TimeToHide = 0.f;
        bool IsVisible = false;
    };

    ~HudCombatInfo() override;

    // Without the pivot "MainHUD" or the layout "HUD_Layout": the error naming it and no pop-ups
    // (every call then does nothing). Otherwise the pop-ups are built hidden and the rank notice
    // listens to the player record's rank changes.
    void Init() override;
    void LateUpdate(float deltaTime) override;
    void OnDestroy() override;
    void Reset() override {}
    void ShowWidgets(bool on) override;
    bool VisibleOnStart() override { return true; }

    // A hit landed.
    void ShowHit();
    // A body part was removed: the icon of that part at `speed`.
    void ShowInfo(E_MessageType message, float speed);
    // The hub's report of a hit: the counter, and the part's icon when it was torn off.
    void OnAgentHit(E_BodyPart bodyPart, bool bodyPartRemoved);
    // The record's rank changed: the notice with the new rank; the player gets 1 gold.
    void ShowNewRank();
    void ShowAchievement(const std::string& text);

    // The state (the tests).
    bool Built() const { return m_Built; }
    const Message* Icon(E_MessageType type) const;
    const Hits& HitInfo() const { return m_HitInfo; }
    const RankNotify& RankInfo() const { return m_RankInfo; }
    const AchievementNotify& AchievementInfo() const { return m_AchievementInfo; }

private:
    CombatInfo* View() const;
    void UpdateHits(float dt);
    void HideHits();
    void UpdateRank(float dt);
    void UpdateAchievement(float dt);
    // "NewGoodsInShop" shown by its rule for rank r.
    void ShowNewGoods(int rank);
    void DetachFromRecord();

    AchievementNotify m_AchievementInfo;
    Hits m_HitInfo;
    std::map<E_MessageType, Message> m_Messages;
    RankNotify m_RankInfo;
    engine::EventToken m_RankToken{};
    bool m_RankAttached = false;
    bool m_Built = false;
};

}  // namespace game
