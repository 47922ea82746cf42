/*
 * Turns hits, new ranks and achievements into short animated notices. Body-part icons and the hit
 * counter are drawn by the Hud's CombatInfo view while their own-GUI widgets stay hidden; rank and
 * achievement use own-GUI panels. Showing a notice sets its progress to 0 and its visible flag;
 * LateUpdate then advances each visible one, derives scale or alpha from the progress and hides it
 * when it is over. m_Built guards the entry points, so calls before a successful Init or after
 * OnDestroy do nothing.
 */
#include "game/hud/HudCombatInfo.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "game/core/TimeManager.h"
#include "game/foundation/Mathfx.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Number.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/CombatInfo.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWidgets.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

constexpr float kIconScale = 1.7f;       // an icon's size at the top of its curve
constexpr float kIconAlpha = 1.3f;       // above 1 shows as full
constexpr float kHitsScale = 1.5f;       // the counter's pop
constexpr float kAchievementAlpha = 3.5f;  // full from p = 0.18 to 1.82

// TimeToHide is both set and tested through this function, which keeps the two on one clock.
float LevelTime() {
    const TimeManager* time = TimeManager::Instance();
    return time != nullptr ? time->timeSinceLevelLoad() : Time::TimeSinceLevelLoad();
}

float Advance(float progress, float dt, float speed) {
    // The clamp makes a long frame land exactly on the end, so the curve never runs on into
    // another swing and the end tests still hold.
    return std::min(progress + dt * speed, HudCombatInfo::kProgressEnd);
}

// The widget of that name at or below `parent`, depth first.
GUIBase_Widget* Below(GUIBase_Widget* parent, const char* name) {
    // Silent on purpose for a null parent: the look-up of the parent has logged already, and its
    // parts would only repeat the message.
    if (parent == nullptr) return nullptr;
    struct Search {
        static GUIBase_Widget* In(const Transform& at, const char* name) {
            // The search begins with the children of `at`. A child that has the name but no widget
            // is still searched below.
            for (const Transform* child : at.Children()) {
                if (child->Owner().Name() == name)
                    if (auto* widget = child->Owner().GetComponent<GUIBase_Widget>()) return widget;
                if (GUIBase_Widget* deeper = In(*child, name)) return deeper;
            }
            return nullptr;
        }
    };
    GUIBase_Widget* widget = Search::In(parent->GetTransform(), name);
    if (widget == nullptr)
        PlatformLog::Warning(std::string("HudCombatInfo::Init(): no widget '") + name + "' below '" + parent->Name() +
                             "'; the HUD goes on without it");
    return widget;
}

template <class T>
T* Of(GUIBase_Widget* widget) {
    return widget != nullptr ? widget->GetComponent<T>() : nullptr;
}

void PlaySound(GUIBase_Widget* widget) {
    if (widget == nullptr) return;
    auto* source = widget->GetComponent<engine::AudioSource>();
    if (source != nullptr && source->Clip() != nullptr) source->Play();
}

PlayerPersistantInfo* Record() {
    Game* game = Game::Instance();
    return game != nullptr ? &game->PlayerPersistentInfo() : nullptr;
}

}  // namespace

// ----- Body-part icons -----

void HudCombatInfo::Message::Show(float speed) {
    // An icon already on screen starts over from the beginning.
    m_Progress = 0.f;
    m_Speed = speed;
    HudWidgets::Show(m_Widget.Get(), false, true);
    CombatInfo::ShowCombatInfo(img.Get(), true);
    IsVisible = true;
    // A step of zero applies the starting scale and alpha at once, so no frame shows the values
    // left by the previous run.
    Update(0.f);
}

void HudCombatInfo::Message::Update(float dt) {
    m_Progress = Advance(m_Progress, dt, m_Speed);
    // Sinerp follows a sine that peaks at progress 1 and then falls back, so one rising progress
    // gives both growth and shrinking. An image with a base scale of 0.5 peaks at 0.5 * 1.7 =
    // 0.85.
    m_CurrentScale = Mathfx::Sinerp(1.f, kIconScale, m_Progress);
    m_CurrentAlpha = Mathfx::Sinerp(0.f, kIconAlpha, m_Progress);
    if (engine::Image* image = img.Get()) {
        image->GetTransform().SetLocalScale(m_BaseScale * m_CurrentScale);
        CombatInfo::FadeAlpha(image, m_CurrentAlpha);
    }
    // The alpha climbs to 1.3, so it is cut to 1 for the widget.
    if (GUIBase_Widget* widget = m_Widget.Get()) widget->m_FadeAlpha = std::min(m_CurrentAlpha, 1.f);
    if (m_Progress >= kProgressEnd) Hide();
}

void HudCombatInfo::Message::Hide() {
    HudWidgets::Show(m_Widget.Get(), false, true);
    CombatInfo::ShowCombatInfo(img.Get(), false);
    if (engine::Image* image = img.Get()) image->GetTransform().SetLocalScale(m_BaseScale);
    IsVisible = false;
}

// ----- HudCombatInfo -----

HudCombatInfo::~HudCombatInfo() {
    DetachFromRecord();
}

// Looked up on each use, since the Hud can go away while this controller lives on.
CombatInfo* HudCombatInfo::View() const {
    Hud* hud = Hud::Instance();
    return hud != nullptr ? hud->CombatInfo.Get() : nullptr;
}

void HudCombatInfo::Init() {
    // Cleared first, so a return for a missing layout leaves the controller inert. Detaching next
    // keeps a repeated Init from listening to the rank twice.
    m_Built = false;
    DetachFromRecord();
    m_Messages.clear();
    // A missing pivot or layout is logged by the look-up; the combat info then stays without widgets.
    GUIBase_Layout* layout = FindLayout(s_PivotMainName, s_LayoutMainName);
    if (layout == nullptr) return;
    GUIBase_Widget* parent = FindWidget(layout, s_Parent);
    CombatInfo* view = View();

    const struct {
        E_MessageType type;
        const char* name;
        // A pointer to member lets the table name the view's images even when there is no view; it
        // is followed only after the null test below.
        Ref<engine::Image> CombatInfo::*image;
    } parts[] = {{E_MessageType::Arm, "Arm", &CombatInfo::Arm},
                 {E_MessageType::Leg, "Leg", &CombatInfo::Leg},
                 {E_MessageType::Head, "Head", &CombatInfo::Head},
                 {E_MessageType::Body, "Body", &CombatInfo::Body}};
    for (const auto& part : parts) {
        Message icon;
        icon.m_Widget = Below(parent, part.name);
        icon.img = view != nullptr ? (view->*part.image).Get() : nullptr;
        // Must come before Hide, which writes m_BaseScale back to the image; the other order would
        // lose the scene's scale.
        if (engine::Image* image = icon.img.Get()) icon.m_BaseScale = image->GetTransform().LocalScale();
        icon.Hide();
        m_Messages.emplace(part.type, icon);
    }

    m_HitInfo = Hits{};
    m_HitInfo.m_HitsLabel = Below(parent, "Hits");
    m_HitInfo.m_HitsNumber = Of<GUIBase_Number>(Below(parent, "HitsNumber"));
    m_HitInfo.m_HitsLabelTransform = view != nullptr ? view->Hits.Get() : nullptr;
    m_HitInfo.m_HitsNumberTransform = view != nullptr ? view->HitsNumber.Get() : nullptr;
    if (engine::Image* image = m_HitInfo.m_HitsLabelTransform.Get())
        m_HitInfo.m_BaseScaleHit = image->GetTransform().LocalScale();
    if (SceneObject* number = m_HitInfo.m_HitsNumberTransform.Get())
        m_HitInfo.m_BaseScaleNumber = number->GetTransform().LocalScale();
    // Needs the widgets looked up above, and sets the count to 0.
    HideHits();

    m_RankInfo = RankNotify{};
    m_RankInfo.m_Parent = Below(parent, "NotifyInfo");
    m_RankInfo.m_Text = Of<GUIBase_Label>(Below(m_RankInfo.m_Parent.Get(), "RankText"));
    m_RankInfo.m_NewGoodsInShop = Of<GUIBase_Label>(Below(m_RankInfo.m_Parent.Get(), "NewGoodsInShop"));
    // Kept now because ShowNewRank overwrites the label with a composed line and needs the scene's
    // text again for the next rank.
    if (GUIBase_Label* text = m_RankInfo.m_Text.Get()) m_RankInfo.m_TextId = text->m_TextID;
    HudWidgets::Show(m_RankInfo.m_Parent.Get(), false, true);

    m_AchievementInfo = AchievementNotify{};
    m_AchievementInfo.m_Parent = Below(parent, "Achievements");
    m_AchievementInfo.m_Text = Of<GUIBase_Label>(Below(m_AchievementInfo.m_Parent.Get(), "AchievementsText"));
    HudWidgets::Show(m_AchievementInfo.m_Parent.Get(), false, true);

    if (PlayerPersistantInfo* record = Record()) {
        // The listener holds a bare `this`, so it must be removed before this object dies;
        // OnDestroy and the destructor both see to that.
        m_RankToken = record->OnRankChanged.Add([this] { ShowNewRank(); });
        m_RankAttached = true;
    }
    m_Built = true;
}

void HudCombatInfo::DetachFromRecord() {
    // The flag makes repeated calls harmless, which matters as OnDestroy and the destructor both
    // come here.
    if (!m_RankAttached) return;
    if (PlayerPersistantInfo* record = Record()) record->OnRankChanged.Remove(m_RankToken);
    m_RankAttached = false;
}

void HudCombatInfo::OnDestroy() {
    m_Messages.clear();
    m_HitInfo = Hits{};
    m_RankInfo = RankNotify{};
    m_AchievementInfo = AchievementNotify{};
    DetachFromRecord();
    m_Built = false;
}

// The result points into m_Messages, which Init and OnDestroy clear, so do not hold it across
// either.
const HudCombatInfo::Message* HudCombatInfo::Icon(E_MessageType type) const {
    const auto it = m_Messages.find(type);
    return it != m_Messages.end() ? &it->second : nullptr;
}

// Every hit counts towards the series, but an icon appears only when the part came off. Left and
// right share one icon, so losing the second arm soon after the first restarts the arm's
// animation.
void HudCombatInfo::OnAgentHit(E_BodyPart bodyPart, bool bodyPartRemoved) {
    ShowHit();
    if (!bodyPartRemoved) return;
    switch (bodyPart) {
        case E_BodyPart::Body: ShowInfo(E_MessageType::Body, kCoreSpeed); break;
        case E_BodyPart::Head: ShowInfo(E_MessageType::Head, kCoreSpeed); break;
        case E_BodyPart::LeftArm:
        case E_BodyPart::RightArm: ShowInfo(E_MessageType::Arm, kLimbSpeed); break;
        case E_BodyPart::LeftLeg:
        case E_BodyPart::RightLeg: ShowInfo(E_MessageType::Leg, kLimbSpeed); break;
    }
}

void HudCombatInfo::ShowInfo(E_MessageType message, float speed) {
    if (!m_Built) return;
    const auto it = m_Messages.find(message);
    if (it != m_Messages.end()) it->second.Show(speed);
}

void HudCombatInfo::ShowHit() {
    if (!m_Built) return;
    Hits& hits = m_HitInfo;
    CombatInfo* view = View();
    // The widgets are switched on only by the first hit of a series; later hits change just the
    // number and the timing.
    if (!hits.IsVisible) {
        HudWidgets::Show(hits.m_HitsLabel.Get(), false, true);
        if (GUIBase_Number* number = hits.m_HitsNumber.Get()) HudWidgets::Show(number->Widget(), false, true);
        if (view != nullptr) {
            view->ShowHits(true);
            view->ShowHitsNumber(true);
        }
    }
    ++hits.Count;
    // Each hit pushes the end back. After hits at times 10 and 11, the counter hides
    // kHitsSeriesTime after 11, not after 10.
    hits.TimeToHide = LevelTime() + kHitsSeriesTime;
    // Replays the pop for this hit, even in the middle of the previous one.
    hits.m_Progress = 0.f;
    // Count itself goes on past kHitsMax. The own-GUI number gets the capped value, while the view
    // gets the raw count together with the maximum.
    if (GUIBase_Number* number = hits.m_HitsNumber.Get()) number->SetNumber(std::min(hits.Count, kHitsMax), kHitsMax);
    if (view != nullptr) view->SetNumber(hits.Count, kHitsMax);
    hits.IsVisible = true;
}

void HudCombatInfo::HideHits() {
    Hits& hits = m_HitInfo;
    HudWidgets::Show(hits.m_HitsLabel.Get(), false, true);
    if (GUIBase_Number* number = hits.m_HitsNumber.Get()) HudWidgets::Show(number->Widget(), false, true);
    if (CombatInfo* view = View()) {
        view->ShowHits(false);
        view->ShowHitsNumber(false);
    }
    // The next hit starts a new series from 1.
    hits.Count = 0;
    hits.IsVisible = false;
}

void HudCombatInfo::UpdateHits(float dt) {
    Hits& hits = m_HitInfo;
    if (!hits.IsVisible) return;
    hits.m_Progress = Advance(hits.m_Progress, dt, hits.m_Speed);
    // The pop and the life of the counter are separate: once the progress reaches its end the
    // scale stays put, and the counter waits for TimeToHide.
    hits.m_CurrentScale = Mathfx::Sinerp(1.f, kHitsScale, hits.m_Progress);
    if (engine::Image* image = hits.m_HitsLabelTransform.Get())
        image->GetTransform().SetLocalScale(hits.m_BaseScaleHit * hits.m_CurrentScale);
    if (SceneObject* number = hits.m_HitsNumberTransform.Get())
        number->GetTransform().SetLocalScale(hits.m_BaseScaleNumber * hits.m_CurrentScale);
    if (LevelTime() >= hits.TimeToHide) HideHits();
}

void HudCombatInfo::ShowNewGoods(int rank) {
    GUIBase_Label* label = m_RankInfo.m_NewGoodsInShop.Get();
    if (label == nullptr) return;
    const PlayerPersistantInfo* record = Record();
    const bool goods = record != nullptr && record->storyId() > 0 && ShopDataBridge::Instance().NewItemsUnlocked(rank);
    // Also hides the line, so news from an earlier rank does not linger under a rank that unlocks
    // nothing. Without a record, or with storyId at 0, it stays hidden.
    HudWidgets::Show(label->Widget(), goods, true);
}

void HudCombatInfo::ShowNewRank() {
    if (!m_Built) return;
    PlayerPersistantInfo* record = Record();
    const int rank = record != nullptr ? record->rank() : 0;
    RankNotify& notice = m_RankInfo;
    HudWidgets::Show(notice.m_Parent.Get(), true, true);
    if (GUIBase_Label* text = notice.m_Text.Get()) {
        const TextDatabase* texts = TextDatabase::GetInstance();
        // For rank 5 the line is the scene's text, then " 5 ", then the suffix text. Without a
        // text table only the number and its spaces remain.
        std::string line = texts != nullptr && notice.m_TextId != 0 ? texts->Item(notice.m_TextId) : std::string();
        line += ' ';
        line += std::to_string(rank);
        line += ' ';
        if (texts != nullptr) line += texts->Item(RankSuffixTextId);
        text->SetNewText(line);
    }
    // Comes after the panel is shown, as in ShowWidgets, so the shop line's own state is the last
    // one set.
    ShowNewGoods(rank);
    notice.m_Progress = 0.f;
    notice.IsVisible = true;
    PlaySound(notice.m_Parent.Get());
    // This method pays as well as displays: each call adds one gold. Do not call it just to redraw
    // the notice.
    if (record != nullptr) record->AddGold(1);
}

void HudCombatInfo::UpdateRank(float dt) {
    RankNotify& notice = m_RankInfo;
    if (!notice.IsVisible) return;
    notice.m_Progress = Advance(notice.m_Progress, dt, notice.m_Speed);
    notice.m_CurrentAlpha = Mathfx::Sinerp(0.f, 1.f, notice.m_Progress);
    if (GUIBase_Widget* parent = notice.m_Parent.Get()) parent->m_FadeAlpha = notice.m_CurrentAlpha;
    // The end is read from the alpha falling back to 0. It is 0 at the start as well, so the
    // progress test keeps a notice that has not advanced yet from being hidden.
    if (notice.m_CurrentAlpha <= 0.f && notice.m_Progress > 0.f) {
        HudWidgets::Show(notice.m_Parent.Get(), false, true);
        notice.IsVisible = false;
    }
}

// There is no queue: a new text replaces the one on screen and restarts its fade.
void HudCombatInfo::ShowAchievement(const std::string& text) {
    if (!m_Built) return;
    AchievementNotify& notice = m_AchievementInfo;
    HudWidgets::Show(notice.m_Parent.Get(), true, true);
    if (GUIBase_Label* label = notice.m_Text.Get()) label->SetNewText(text);
    notice.m_Progress = 0.f;
    notice.IsVisible = true;
    PlaySound(notice.m_Parent.Get());
}

void HudCombatInfo::UpdateAchievement(float dt) {
    AchievementNotify& notice = m_AchievementInfo;
    if (!notice.IsVisible) return;
    notice.m_Progress = Advance(notice.m_Progress, dt, notice.m_Speed);
    notice.m_CurrentAlpha = Mathfx::Sinerp(0.f, kAchievementAlpha, notice.m_Progress);
    if (GUIBase_Widget* parent = notice.m_Parent.Get()) parent->m_FadeAlpha = std::min(notice.m_CurrentAlpha, 1.f);
    // Unlike the rank notice, this one ends by its progress and not by its alpha.
    if (notice.m_Progress >= kProgressEnd) {
        HudWidgets::Show(notice.m_Parent.Get(), false, true);
        notice.IsVisible = false;
    }
}

void HudCombatInfo::LateUpdate(float deltaTime) {
    if (!m_Built) return;
    // Update may hide an icon but does not remove it from the map, so the loop stays valid.
    for (auto& [type, icon] : m_Messages)
        if (icon.IsVisible) icon.Update(deltaTime);
    UpdateHits(deltaTime);
    UpdateRank(deltaTime);
    UpdateAchievement(deltaTime);
}

// Switches only what is drawn and leaves the IsVisible flags and progress alone, so turning the
// HUD back on brings back just the notices that are not over.
void HudCombatInfo::ShowWidgets(bool on) {
    if (!m_Built) return;
    for (auto& [type, icon] : m_Messages)
        if (icon.IsVisible) CombatInfo::ShowCombatInfo(icon.img.Get(), on);
    if (m_HitInfo.IsVisible)
        if (CombatInfo* view = View()) {
            view->ShowHits(on);
            view->ShowHitsNumber(on);
        }
    if (m_RankInfo.IsVisible) {
        HudWidgets::Show(m_RankInfo.m_Parent.Get(), on, true);
        const PlayerPersistantInfo* record = Record();
        // Showing the panel again has to decide the shop line anew. ShowNewRank is not used for
        // this, as it would restart the notice, replay the sound and pay again.
        if (on) ShowNewGoods(record != nullptr ? record->rank() : 0);
    }
    if (m_AchievementInfo.IsVisible) HudWidgets::Show(m_AchievementInfo.m_Parent.Get(), on, true);
}

}  // namespace game
