/*
 * Turns the player's health, the mission's money and the calls made from outside into what the
 * indicators show, with texts and fades written to the own-GUI widgets as well as to the view.
 * Init looks up the widgets and subscribes to money changes, while the health segments are built
 * later, in LateUpdate, once a player with an agent exists. A visible frame runs in a fixed order:
 * health is compared with the values shown last, which arms the hit flash and the animation
 * timers, and then the overlay, the animators, the money and the blinks advance. What should be
 * shown is kept in flags apart from what is visible, so ShowWidgets can hide the HUD and bring the
 * same state back.
 */
#include "game/hud/HudIndicators.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/ui/Image.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/foundation/TimeUtils.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/Indicators.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

constexpr float kSegmentChange = 0.01f;       // segments: a smaller change of health is not shown
constexpr float kPartialLimit = 0.99f;        // a filling below this is partial
constexpr float kGrowAmount = 0.33f;          // extra scale at the top of the grow pulse
constexpr float kGrowRiseEnd = 0.2f;          // pulse timer where the rise ends
constexpr float kGrowRiseRate = 2.f;          // pulse timer per second while rising
constexpr float kGrowFallRate = 0.5f;         // pulse timer per second while falling
// Must stay above both 0.4 s animation limits: a timer clamped here still tests as finished, so
// the animation ends instead of being replayed.
constexpr float kTimerClamp = 0.41f;          // seconds; timers stop just past their limit
constexpr float kShakeOfScreenWidth = 0.015f;  // shake amplitude, fraction of the screen width
constexpr float kShakeWaves = 13.f;           // half waves of the shake over its 0.4 s
constexpr float kHitFlashPeak = 0.7f;
constexpr float kBlinkPeakTwoSegments = 0.35f;
constexpr float kBlinkPeakLastSegment = 0.5f;
constexpr int kCriticalSegments = 2;          // the overlay blinks at or below this many segments
constexpr float kMoneyRate = 4.f;             // count progress per real second (0.25 s to the end)
constexpr float kShieldBlinkLow = 0.5f, kShieldBlinkHigh = 1.f, kShieldBlinkHalf = 0.3f;  // alpha, s
constexpr float kRepairBlinkLow = 0.33f, kRepairBlinkHigh = 0.66f, kRepairBlinkHalf = 0.25f;
constexpr int kPercentUnits = 10000;          // HP rounded to 1/10000 before taking whole percents

// Switches only on a real change and accepts null, so callers can repeat the same state every
// frame.
void SetActive(SceneObject* object, bool on) {
    if (object != nullptr && object->ActiveSelf() != on) object->SetActive(on);
}

template <class T>
void SetActive(const Ref<T>& ref, bool on) {
    // A SceneObject is switched directly, while a component such as the Repair image is switched
    // through the object that owns it.
    if constexpr (std::is_same_v<T, SceneObject>)
        SetActive(ref.Get(), on);
    else if (T* live = ref.Get())
        SetActive(&live->Owner(), on);
}

void SetLabel(const Ref<GUIBase_Label>& label, const std::string& text) {
    if (GUIBase_Label* live = label.Get()) live->SetNewText(text);
}

void SetFade(GUIBase_Widget* widget, float alpha) {
    // An unchanged alpha returns early, so the widget is not marked modified for nothing. The
    // exact comparison is enough because repeated blink phases pass the same constants.
    if (widget == nullptr || widget->m_FadeAlpha == alpha) return;
    widget->m_FadeAlpha = alpha;
    widget->SetModify();
}

void SetTransformScale(Transform* t, float s) {
    if (t != nullptr) t->SetLocalScale({s, s, s});
}

// Depth-first search that tests the object itself before its children and returns the first match,
// or null when the whole subtree has none.
template <class T>
T* FirstBelow(Transform& t) {
    if (T* found = t.Owner().GetComponent<T>()) return found;
    for (Transform* child : t.Children())
        if (T* found = FirstBelow<T>(*child)) return found;
    return nullptr;
}

std::string NameOf(const SceneObject* object) { return object != nullptr ? object->Name() : "null"; }

}  // namespace

// ----- HealthAnimator -----

void HudIndicators::HealthAnimator::SetScale(float s) {
    for (GUIBase_Widget* w : {sprite1.Get(), sprite2.Get()})
        if (w != nullptr) {
            SetTransformScale(&w->GetTransform(), s);
            w->SetModify();
        }
    for (engine::Image* image : {bg.Get(), full.Get()})
        if (image != nullptr) SetTransformScale(&image->GetTransform(), s);
}

// Offsets are added to the stored rest positions, not to the current ones, so the frames of a
// shake do not add up and a zero offset returns the items exactly to rest.
void HudIndicators::HealthAnimator::SetOffset(Vector3 offset) {
    if (GUIBase_Widget* w = sprite1.Get()) w->GetTransform().SetLocalPosition(guiPosition1 + offset);
    if (GUIBase_Widget* w = sprite2.Get()) w->GetTransform().SetLocalPosition(guiPosition2 + offset);
    if (engine::Image* image = bg.Get()) image->GetTransform().SetLocalPosition(origPosition1 + offset);
    if (engine::Image* image = full.Get()) image->GetTransform().SetLocalPosition(origPosition2 + offset);
}

// Undoes only an animation that is still running, since a finished one has already put its items
// back. Both timers then go idle, far past their limits.
void HudIndicators::HealthAnimator::Restore() {
    if (!built) return;
    if (increaseTimer < increaseTimeLimit) SetScale(1.f);
    if (decreaseTimer < decreaseTimeLimit) SetOffset(Vector3::Zero());
    increaseTimer = decreaseTimer = kIdle;
}

void HudIndicators::HealthAnimator::Update(float dt) {
    if (increaseTimer < increaseTimeLimit) {
        // Half a sine wave over the timer: scale 1 at 0, 1.33 at 0.2 and 1 again at 0.4.
        SetScale(1.f + kGrowAmount * std::sin(Mathf::PI * increaseTimer / increaseTimeLimit));
        // The timer runs at two speeds, which makes the pulse swell fast and settle slowly: 0 to
        // 0.2 at 2 per second takes 0.1 s, 0.2 to 0.4 at 0.5 per second takes 0.4 s.
        increaseTimer += dt * (increaseTimer < kGrowRiseEnd ? kGrowRiseRate : kGrowFallRate);
        increaseTimer = std::clamp(increaseTimer, 0.f, kTimerClamp);
        // The last sine value drawn is rarely exactly zero, so the end of the pulse sets the scale
        // to 1 itself.
        if (increaseTimer >= increaseTimeLimit) SetScale(1.f);
    }
    if (decreaseTimer < decreaseTimeLimit) {
        // The amplitude follows the screen width so the shake looks alike at different
        // resolutions: a width of 1920 gives 28.8 units sideways and half of that, 14.4,
        // vertically.
        const float a = static_cast<float>(Screen::Width()) * kShakeOfScreenWidth *
                        std::sin(Mathf::PI * kShakeWaves * decreaseTimer / decreaseTimeLimit);
        SetOffset({a, a / 2.f, 0.f});
        decreaseTimer = std::clamp(decreaseTimer + dt, 0.f, kTimerClamp);
        if (decreaseTimer >= decreaseTimeLimit) SetOffset(Vector3::Zero());
    }
}

// ----- MoneyInfo -----

void HudIndicators::MoneyInfo::MoneyChanges(int roundMoney) {
    FinalMoney = roundMoney;
    // CurrentMoney is left alone, so a change in the middle of a count goes on from the number on
    // screen.
    m_Progress = 0.f;
}

// Does nothing once the shown value has reached the final one, so the texts are not rewritten on
// idle frames.
void HudIndicators::MoneyInfo::Update(float dt, Indicators* view) {
    if (CurrentMoney == FinalMoney) return;
    m_Progress = std::min(m_Progress + dt * kMoneyRate, 1.f);
    // The start of the interpolation is the value shown last, not the one the count began with, so
    // the steps are uneven. From 0 to 100 with frames of 0.0625 s the progress is 0.25, 0.5, 0.75,
    // 1 and the display reads 25, 62, 90, 100.
    const float value = Mathf::Lerp(static_cast<float>(CurrentMoney), static_cast<float>(FinalMoney), m_Progress);
    // The last step takes the integer itself, because rounding down or the float conversion could
    // miss the exact amount.
    CurrentMoney = m_Progress >= 1.f ? FinalMoney : static_cast<int>(std::floor(value));
    SetLabel(m_Number, std::to_string(CurrentMoney));
    if (view != nullptr) view->SetMoney(CurrentMoney);
}

void HudIndicators::MoneyInfo::Enable(bool on, Indicators* view) {
    HudWidgets::Show(m_Parent.Get(), on, false);
    if (view != nullptr) view->ShowMoney(on);
}

// ----- HudIndicators -----

HudIndicators::HudIndicators() {
    for (int i = 0; i < MaxHealthSegments; ++i) m_HealthAnimators[static_cast<size_t>(i)].index = i;
    // Full values keep the first health update from taking a segment for partial and starting a
    // grow pulse on it.
    m_SegmentValues.fill(1.f);
}

// The money handler captures this object, so it has to be removed before the object is gone.
// OnDestroy may already have run; its flag makes the second call harmless.
HudIndicators::~HudIndicators() { OnDestroy(); }

// Looked up on every use instead of being kept, and null while there is no hub or the hub has no
// view, so callers check the result.
Indicators* HudIndicators::View() const {
    const Hud* hud = Hud::Instance();
    return hud != nullptr ? hud->Indicators.Get() : nullptr;
}

void HudIndicators::Init() {
    GUIBase_Layout* layout = FindMainLayout();
    const auto widget = [layout](const std::string& name) { return HudWidgets::Widget(layout, name); };
    const auto label = [&widget](const std::string& name) -> GUIBase_Label* {
        GUIBase_Widget* w = widget(name);
        return w != nullptr ? w->GetComponent<GUIBase_Label>() : nullptr;
    };

    m_HealthParent = widget("Health");
    m_HealthText = widget("HealthText");
    m_HealthCritical = widget("CriticalIndicator");
    for (int i = 0; i < MaxHealthSegments; ++i) {
        m_Health[static_cast<size_t>(i)] = widget("Health" + std::to_string(i));
        m_HealthFull[static_cast<size_t>(i)] = widget("HealthFull" + std::to_string(i));
        HudWidgets::Show(m_Health[static_cast<size_t>(i)].Get(), false, true);
        HudWidgets::Show(m_HealthFull[static_cast<size_t>(i)].Get(), false, true);
    }
    // Makes the next LateUpdate that finds a player build the segments anew from the widgets just
    // looked up.
    m_HealthInitialized = false;

    m_CounterParent = widget("Counter");
    m_Counter = HudWidgets::FirstLabel(m_CounterParent.Get());
    m_KillAllZombies = widget("KillAllZombies");
    m_TimeDefense = widget("TimeDefense");
    m_ProtectObjects = widget("ProtectObjects");
    m_CarryObjects = widget("CarryObjects");
    m_RepairIndicator = widget("Repair");
    Indicators* view = View();
    Repair = view != nullptr ? view->Repair : Ref<engine::Image>();
    // The repair flag outlives a repeated Init, so the icon found now is brought in line with it.
    SetActive(Repair, m_RepairIndicatorShow);
    m_CounterText = "0";
    SetLabel(m_Counter, m_CounterText);
    if (view != nullptr) view->SetCounter(m_CounterText);
    m_CarryObjectParent = widget("CarryObject");

    const Ref<SceneObject> shields[ObjectHPSlots] = {view != nullptr ? view->Shield1 : Ref<SceneObject>(),
                                                     view != nullptr ? view->Shield2 : Ref<SceneObject>()};
    for (int i = 0; i < ObjectHPSlots; ++i) {
        ObjectHP& slot = m_ObjectHPs[static_cast<size_t>(i)];
        // Clears any earlier binding: objects registered before a repeated Init have to be
        // registered again.
        slot = ObjectHP();
        const std::string name = "Shield" + std::to_string(i + 1);
        slot.m_Parent = widget(name);
        slot.m_Text = label(name + "Text");
        slot.Shield = shields[i];
        if (SceneObject* shield = slot.Shield.Get()) {
            slot.ShieldImg = FirstBelow<engine::Image>(shield->GetTransform());
            slot.ShieldText = FirstBelow<engine::Text>(shield->GetTransform());
            SetActive(shield, false);  // free until an object is bound to it
        }
    }

    m_Money = MoneyInfo();
    m_Money.m_Parent = widget("Money");
    m_Money.m_Number = label("MoneyText");
    SetLabel(m_Money.m_Number, "0");
    if (view != nullptr) view->SetMoney(0);
    // The flag keeps a repeated Init from adding a second handler. If no Game exists yet it stays
    // false, and a later Init tries again.
    if (!m_MoneySubscribed) {
        if (Game* game = Game::Instance()) {
            m_MoneySource = game;
            m_MoneyToken = game->PlayerPersistentInfo().OnRoundMoneyChanged.Add([this] {
                if (Game* source = m_MoneySource.Get()) m_Money.MoneyChanges(source->PlayerPersistentInfo().roundMoney());
            });
            m_MoneySubscribed = true;
        }
    }
}

void HudIndicators::OnDestroy() {
    if (!m_MoneySubscribed) return;
    // Removes the handler from the same Game it was added to, which is why that one was remembered
    // instead of asking for the current instance.
    if (Game* game = m_MoneySource.Get()) game->PlayerPersistentInfo().OnRoundMoneyChanged.Remove(m_MoneyToken);
    m_MoneySubscribed = false;
}

// With the remembered health at zero, the next update sees a rise from nothing: filled segments
// pulse, and there is no shake or hit flash.
void HudIndicators::Reset() {
    m_ActualHealthSegments = 0;
    m_ActualHealthSegmentsFloat = 0.f;
}

// ----- Health -----

HudIndicators::HealthReading HudIndicators::ReadHealth() const {
    HealthReading r;
    const ComponentPlayer* player = Player::Instance();
    const AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    // Without a player or an agent the reading stays invalid, and callers leave the display as it
    // is.
    if (agent == nullptr) return r;
    r.valid = true;
    r.health = std::max(agent->BlackBoard.Health, 0.f);
    r.maxHealth = agent->BlackBoard.RealMaxHealth();
    // Rounded up so that a remainder gets a segment of its own: a maximum worth 4.5 segments needs
    // five.
    const int wanted = r.maxHealth > 0.f ? static_cast<int>(std::ceil(r.maxHealth / Player::HealthSegment)) : 0;
    // A maximum past eight segments is shared out over the eight the display holds.
    r.count = std::min(wanted, MaxHealthSegments);
    // A maximum worth ten segments becomes eight of 1.25 times the usual size, so full health
    // still fills exactly eight.
    r.segment = wanted > MaxHealthSegments ? r.maxHealth / static_cast<float>(MaxHealthSegments) : Player::HealthSegment;
    r.f = r.health / r.segment;
    // Rounding up keeps a segment lit for the smallest remaining health: f = 2.3 gives n = 3, and
    // only zero health gives 0. The clamp covers health above the maximum.
    r.n = std::clamp(static_cast<int>(std::ceil(r.f)), 0, r.count);
    return r;
}

// Binds the animators to the current widgets and images and takes the reading as already shown, so
// a rebuild causes no shake and no flash. It leaves the view's segment visibility alone; the
// forced UpdateHealth that follows sets it.
void HudIndicators::InitHealth(const HealthReading& reading) {
    // Has to come before the positions are read below, or a segment caught in the middle of a
    // shake would store its shifted place as its rest position.
    for (HealthAnimator& animator : m_HealthAnimators) animator.Restore();
    Indicators* view = View();
    for (int i = 0; i < MaxHealthSegments; ++i) {
        HealthAnimator& a = m_HealthAnimators[static_cast<size_t>(i)];
        a.built = i < reading.count;
        a.sprite1 = m_Health[static_cast<size_t>(i)];
        a.sprite2 = m_HealthFull[static_cast<size_t>(i)];
        a.bg = view != nullptr ? view->BgImage(i) : nullptr;
        a.full = view != nullptr ? view->FullImage(i) : nullptr;
        if (const engine::Image* image = a.bg.Get()) a.origPosition1 = image->GetTransform().LocalPosition();
        if (const engine::Image* image = a.full.Get()) a.origPosition2 = image->GetTransform().LocalPosition();
        if (const GUIBase_Widget* w = a.sprite1.Get()) a.guiPosition1 = w->GetTransform().LocalPosition();
        if (const GUIBase_Widget* w = a.sprite2.Get()) a.guiPosition2 = w->GetTransform().LocalPosition();
        if (a.built) SetSegmentValue(i, 1.f);
    }
    m_SegmentsBuilt = reading.count;
    m_BuiltMaxHealth = reading.maxHealth;
    m_ActualHealthSegments = reading.n;
    m_ActualHealthSegmentsFloat = reading.f;
    m_HealthInitialized = true;
}

// Keeps the value as well as drawing it, because UpdateHealth later reads it to tell whether the
// segment was partial.
void HudIndicators::SetSegmentValue(int index, float value) {
    m_SegmentValues[static_cast<size_t>(index)] = value;
    if (GUIBase_Widget* w = m_HealthFull[static_cast<size_t>(index)].Get()) {
        w->m_FadeAlpha = value;
        w->m_Color = Color(value, value, value, value);
        w->SetModify();
    }
    if (Indicators* view = View()) view->FadeHealthFull(index, value);
}

void HudIndicators::StartGrow(int index) { m_HealthAnimators[static_cast<size_t>(index)].increaseTimer = 0.f; }

// Compares a fresh reading with the last one shown and starts the matching animations. Forced
// means the view's segments are switched on and off even if the number of filled ones is
// unchanged, as after a rebuild or when the HUD is shown again.
void HudIndicators::UpdateHealth(bool forced) {
    if (!m_HealthInitialized) return;
    const HealthReading r = ReadHealth();
    if (!r.valid) return;
    const float d = r.f - m_ActualHealthSegmentsFloat;
    if (std::abs(d) >= kSegmentChange || r.n != m_ActualHealthSegments) {
        if (d < 0.f) {
            for (int i = 0; i < m_SegmentsBuilt; ++i) m_HealthAnimators[static_cast<size_t>(i)].decreaseTimer = 0.f;
            // Arms the hit flash from its start; a further hit during a flash restarts it.
            m_HealthHitTimer = 0.f;
        }
        for (int i = 0; i < m_SegmentsBuilt; ++i) {
            if (d < 0.f && i == r.n - 1) {
                // After a drop the topmost filled segment takes the fraction left in it: f = 2.3
                // and n = 3 give |1 - 3 + 2.3| = 0.3.
                SetSegmentValue(i, std::abs(1.f - static_cast<float>(r.n) + r.f));
            } else {
                // The old value must be read before it is overwritten with 1, since only a segment
                // that was partial pulses here.
                if (m_SegmentValues[static_cast<size_t>(i)] < kPartialLimit) StartGrow(i);
                SetSegmentValue(i, 1.f);
            }
        }
    }
    m_ActualHealthSegmentsFloat = r.f;
    if (r.n == m_ActualHealthSegments && !forced) return;
    // Segments that were empty and are now filled pulse too: going from 2 to 4 starts those with
    // index 2 and 3. On a drop the loop does not run.
    for (int i = std::max(m_ActualHealthSegments, 0); i < r.n; ++i) StartGrow(i);
    if (Indicators* view = View()) {
        for (int i = 0; i < view->SegmentSlots(); ++i) {
            // Backgrounds follow the number of segments built and fillings the number filled, so
            // lost health leaves empty frames behind, and slots past the maximum disappear.
            view->ShowHealth(i, i < m_SegmentsBuilt);
            view->ShowHealthFull(i, i < r.n);
        }
    }
    m_ActualHealthSegments = r.n;
}

// Rises linearly to the peak, holds, falls linearly and stays dark for the off time. With the hit
// flash's times and a peak of 0.7, t = 0.15 gives 0.35 on the way up and t = 0.8 gives 0.35 on the
// way down. The timer is changed only once it has passed the whole envelope.
float HudIndicators::ComputeAlpha(float& t, float peak, float in, float hold, float out, float off, bool once) {
    if (t <= in) return t / in * peak;
    if (t <= in + hold) return peak;
    if (t <= in + hold + out) return (1.f - (t - in - hold) / out) * peak;
    const float total = in + hold + out + off;
    if (t <= total) return 0.f;
    if (once) {
        t = -1.f;
        return 0.f;
    }
    // Carries the excess into the next cycle so the blink keeps its rhythm: with a cycle of 1.7 s,
    // t = 1.75 goes on at 0.05.
    t -= total;
    return t <= in ? t / in * peak : 0.f;
}

void HudIndicators::SetCriticalAlpha(float alpha) {
    m_HealthCriticalAlpha = alpha;
    SetFade(m_HealthCritical.Get(), alpha);
    if (Indicators* view = View()) view->FadeHealthCritical(alpha);
}

// The hit flash has priority over the low-health blink. A negative hit timer means no flash is
// running, and the overlay is hidden only when that holds and more than two segments are left.
void HudIndicators::UpdateCriticalHealth(float dt) {
    const HealthReading r = ReadHealth();
    if (!r.valid || !IsVisible()) return;
    Indicators* view = View();
    if (r.n > kCriticalSegments && m_HealthHitTimer < 0.f) {
        HudWidgets::Show(m_HealthCritical.Get(), false, false);
        if (view != nullptr) view->ShowHealthCritical(false);
        m_HealthCriticalShown = false;
        return;
    }
    if (view != nullptr) view->ShowHealthCritical(true);
    m_HealthCriticalShown = true;
    float alpha = 0.f;
    if (m_HealthHitTimer >= 0.f) {
        m_HealthCriticalMaxAlpha = kHitFlashPeak;
        // Holds the blink at its start during a flash, so it fades in from dark afterwards instead
        // of jumping in halfway.
        m_HealthCriticalTimer = 0.f;
        m_HealthHitTimer += dt;
        // At the end of the flash this call sets the hit timer to -1, which hands the next frame
        // back to the blink or hides the overlay.
        alpha = ComputeAlpha(m_HealthHitTimer, m_HealthCriticalMaxAlpha, HitHealthBlendIn, HitHealthShowHold,
                             HitHealthBlendOut, HitHealthHideHold, true);
    } else {
        m_HealthCriticalMaxAlpha = r.n == kCriticalSegments ? kBlinkPeakTwoSegments : kBlinkPeakLastSegment;
        m_HealthCriticalTimer += dt;
        alpha = ComputeAlpha(m_HealthCriticalTimer, m_HealthCriticalMaxAlpha, CritHealthBlendIn, CritHealthShowHold,
                             CritHealthBlendOut, CritHealthHideHold, false);
    }
    SetCriticalAlpha(alpha);
}

// ----- Per frame -----

void HudIndicators::LateUpdate(float deltaTime) {
    // A change of maximum is handled even while the HUD is hidden. Otherwise a hidden frame ends
    // early, so the overlay, pulses, money count and blinks stand still until it is shown.
    const HealthReading r = ReadHealth();
    if (!m_HealthInitialized) {
        if (r.valid) {
            InitHealth(r);
            UpdateHealth(true);
        }
    } else if (r.valid && r.maxHealth != m_BuiltMaxHealth) {
        // A new maximum (an upgrade, a new spawn) rebuilds the segments for it.
        InitHealth(r);
        // Forced because InitHealth has just stored the current reading as shown; an ordinary
        // update would find no difference and skip the view.
        UpdateHealth(true);
    } else if (IsVisible()) {
        UpdateHealth(false);
    } else {
        return;
    }
    UpdateCriticalHealth(deltaTime);
    for (int i = 0; i < m_SegmentsBuilt; ++i) m_HealthAnimators[static_cast<size_t>(i)].Update(deltaTime);
    if (IsVisible()) m_Money.Update(deltaTime, View());
    UpdateBlinks(deltaTime);
}

void HudIndicators::ShowWidgets(bool on) {
    Indicators* view = View();
    HudWidgets::Show(m_HealthParent.Get(), false, !on);
    if (view != nullptr) SetActive(&view->Owner(), on);
    if (on) {
        // Health may have changed while hidden and no frame compared it, so the display catches up
        // at once instead of waiting for the next LateUpdate.
        UpdateHealth(true);
        UpdateCriticalHealth(0.01f);
    }
    HudWidgets::Show(m_RepairIndicator.Get(), false, false);
    SetActive(Repair, on && m_RepairIndicatorShow);
    HudWidgets::Show(m_HealthText.Get(), false, false);
    if (on && m_CounterShow) {
        // Goes through ShowCounter so the icon of the current mission type is set again as well.
        ShowCounter(true);
    } else {
        // Hides without calling ShowCounter(false), which would clear m_CounterShow and lose the
        // wish to show the counter again.
        HudWidgets::Show(m_CounterParent.Get(), false, true);
        if (view != nullptr) view->ShowCounterParent(false);
    }
    HudWidgets::Show(m_CarryObjectParent.Get(), on && m_CarryObjectShow, true);
    if (view != nullptr) SetActive(view->CarryObject, on && m_CarryObjectShow);
    for (ObjectHP& slot : m_ObjectHPs) {
        if (!slot.used) continue;
        HudWidgets::Show(slot.m_Parent.Get(), false, true);
        SetActive(slot.Shield, on && slot.visible);
    }
    m_Money.Enable(on, view);
}

// ----- Counter and icons -----

std::string HudIndicators::CounterTimeText(float seconds) { return TimeUtils::SecondsToString_MSS(seconds); }

// Changes only the text; whether the counter is visible is up to ShowCounter.
void HudIndicators::SetCounter(int counter) {
    m_CounterText = std::to_string(counter);
    SetLabel(m_Counter, m_CounterText);
    if (Indicators* view = View()) view->SetCounter(m_CounterText);
}

void HudIndicators::SetCounterTime(float seconds) {
    m_CounterText = CounterTimeText(seconds);
    SetLabel(m_Counter, m_CounterText);
    if (Indicators* view = View()) view->SetCounter(m_CounterText);
}

void HudIndicators::ShowCounter(bool show) {
    HudWidgets::Show(m_CounterParent.Get(), false, true);
    for (const Ref<GUIBase_Widget>* icon : {&m_KillAllZombies, &m_TimeDefense, &m_ProtectObjects, &m_CarryObjects})
        HudWidgets::Show(icon->Get(), false, true);
    if (Indicators* view = View()) {
        view->ShowCounterParent(show);
        // The icons are cleared first, so the one of an earlier mission type does not remain
        // beside the new one.
        view->HideAllMissionType();
        view->ShowCounter(show);
        if (show) view->ShowMissionType(m_MissionType);
    }
    m_CounterShow = show;
}

void HudIndicators::ShowCarryObjectIcon(bool show) {
    // The wish is stored even while the HUD is hidden, and ShowWidgets(true) then brings the icon
    // up.
    m_CarryObjectShow = show;
    HudWidgets::Show(m_CarryObjectParent.Get(), show && IsEnabled() && IsVisible(), true);
    if (Indicators* view = View()) SetActive(view->CarryObject, show && IsEnabled() && IsVisible());
}

// ----- Protected objects -----

int HudIndicators::ShieldPercent(float HP) {
    // Written as a negated comparison so that NaN also ends here and shows 0.
    if (!(HP > 0.f)) return 0;
    // Rounding to fine units first removes float noise: 0.3f is slightly above 0.3, and rounding
    // it up directly would show 31. For 0.455 the units are 4550, and (4550 + 99) / 100 gives 46.
    const long long units = std::llround(static_cast<double>(std::min(HP, 1.f)) * kPercentUnits);
    return static_cast<int>((units + kPercentUnits / 100 - 1) / (kPercentUnits / 100));
}

HudIndicators::ObjectHP* HudIndicators::FindSlot(const SceneObject* object) {
    // Free slots hold a null object, so null is turned away here and can never count as
    // registered.
    if (object == nullptr) return nullptr;
    for (ObjectHP& slot : m_ObjectHPs)
        if (slot.used && slot.obj.Get() == object) return &slot;
    return nullptr;
}

const HudIndicators::ObjectHP* HudIndicators::FindObjectHP(const SceneObject* object) const {
    // The search only reads the slots and the result is handed out as const, so one lookup serves
    // both versions.
    return const_cast<HudIndicators*>(this)->FindSlot(object);
}

void HudIndicators::RegisterObjectHP(SceneObject* object) {
    if (object == nullptr || FindSlot(object) != nullptr) return;
    for (ObjectHP& slot : m_ObjectHPs) {
        if (slot.used) continue;
        slot.obj = object;
        slot.used = true;
        slot.visible = true;
        // Starting from false makes the first SetObjectHP with highlight count as a change, which
        // starts the blink from its beginning.
        slot.highlight = false;
        slot.repairing = false;
        HudWidgets::Show(slot.m_Parent.Get(), false, true);
        SetActive(slot.Shield, IsEnabled() && IsVisible());
        return;
    }
    Log::Warning(E_LogGroup::Quill, "RegisterObjectHP - can't find free sprite for object: " + NameOf(object));
}

void HudIndicators::UnregisterObjectHP(SceneObject* object) {
    ObjectHP* slot = FindSlot(object);
    if (slot == nullptr) {
        Log::Warning(E_LogGroup::Quill, "UnregisterObjectH - can't find object: " + NameOf(object));
        return;
    }
    slot->highlight = false;
    slot->obj = nullptr;
    slot->used = false;
    slot->visible = false;
    // The slot's next object starts unrepaired, and the icon follows the objects still repaired.
    slot->repairing = false;
    SetActive(slot->Shield, false);
    // Has to run after the slot's flags are cleared, or the object just removed would still keep
    // the repair icon on.
    UpdateRepairIndicator();
}

void HudIndicators::SetObjectHP(SceneObject* object, float HP, bool highlight) {
    ObjectHP* slot = FindSlot(object);
    if (slot == nullptr) {
        Log::Warning(E_LogGroup::Quill, "Unregistered 'ObjectHP' object: " + NameOf(object));
        return;
    }
    const std::string text = std::to_string(ShieldPercent(HP)) + "%";
    SetLabel(slot->m_Text, text);
    if (engine::Text* shieldText = slot->ShieldText.Get()) shieldText->SetText(text);
    // The text is refreshed on every call, but the blink starts only when highlight changes, so a
    // caller repeating the same value does not keep resetting its timer.
    if (highlight == slot->highlight) return;
    slot->highlight = highlight;
    if (highlight) {
        slot->blinkTimer = 0.f;
        ApplyObjectAlpha(*slot, kShieldBlinkLow);
    }
}

void HudIndicators::ApplyObjectAlpha(ObjectHP& slot, float alpha) {
    SetFade(slot.m_Parent.Get(), alpha);
    if (engine::Image* image = slot.ShieldImg.Get()) image->SetAlpha(alpha);
}

// An object without a slot changes nothing, since the icon is worked out from the slots alone.
void HudIndicators::ShowRepairIndicator(SceneObject* object, bool show) {
    if (ObjectHP* slot = FindSlot(object)) slot->repairing = show;
    UpdateRepairIndicator();
}

// One icon stands for all slots and reacts only to the first repair starting and the last one
// ending. A second repair beginning meanwhile does not restart the blink.
void HudIndicators::UpdateRepairIndicator() {
    const bool any = std::any_of(m_ObjectHPs.begin(), m_ObjectHPs.end(),
                                 [](const ObjectHP& slot) { return slot.used && slot.repairing; });
    if (any && !m_RepairIndicatorShow) {
        HudWidgets::Show(m_RepairIndicator.Get(), false, false);
        SetActive(Repair, IsEnabled() && IsVisible());
        // Set even if the HUD is hidden at this moment, so ShowWidgets can switch the icon on
        // later.
        m_RepairIndicatorShow = true;
        m_RepairBlinkTimer = 0.f;
        ApplyRepairAlpha(kRepairBlinkLow);
    } else if (!any && m_RepairIndicatorShow) {
        SetActive(Repair, false);
        m_RepairIndicatorShow = false;
    }
}

void HudIndicators::ApplyRepairAlpha(float alpha) {
    SetFade(m_RepairIndicator.Get(), alpha);
    if (engine::Image* image = Repair.Get()) image->SetAlpha(alpha);
}

void HudIndicators::UpdateBlinks(float dt) {
    for (ObjectHP& slot : m_ObjectHPs) {
        if (!slot.used || !slot.highlight) continue;
        // The remainder keeps the timer within one full cycle of 0.6 s, even after a long frame:
        // 0.58 + 0.05 wraps to about 0.03, back in the low half.
        slot.blinkTimer = std::fmod(slot.blinkTimer + dt, 2.f * kShieldBlinkHalf);
        ApplyObjectAlpha(slot, slot.blinkTimer < kShieldBlinkHalf ? kShieldBlinkLow : kShieldBlinkHigh);
    }
    if (m_RepairIndicatorShow) {
        m_RepairBlinkTimer = std::fmod(m_RepairBlinkTimer + dt, 2.f * kRepairBlinkHalf);
        ApplyRepairAlpha(m_RepairBlinkTimer < kRepairBlinkHalf ? kRepairBlinkLow : kRepairBlinkHigh);
    }
}

}  // namespace game
