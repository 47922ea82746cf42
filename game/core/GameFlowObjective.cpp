/*
 * Runs one mission goal from activation to its events. Start() gathers the goal's objects once,
 * Activate() resets the state, starts the goal for m_Objective and informs HUD and enemy spawning,
 * and from there repeated checks, or the callbacks of carried objects, drive the progress.
 * Progress is kept as a limit and a counter; their difference feeds the HUD and decides when
 * "CloseToSuccess" and "Success" go to the dispatcher found in Awake(). Reset() puts the limits
 * back to idle but keeps the gathered objects, so a goal can be activated again.
 */
#include "game/core/GameFlowObjective.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/ai/SpawnManager.h"
#include "game/characters/AgentHuman.h"
#include "game/core/CarryFWObject.h"
#include "game/core/DestructibleObject.h"
#include "game/core/Game.h"
#include "game/core/GameFlowSupport.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"
#include "game/core/NESActionAttribute.h"
#include "game/core/NESEventAttribute.h"
#include "game/foundation/Log.h"
#include "game/foundation/MiscUtils.h"
#include "game/foundation/SceneObjectUtils.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

using Objective = GameFlowObjective::ObjectiveType;
using E_RadarObjectType = GuiHUD::E_RadarObjectType;

// The strings are the values level data uses for m_Objective, so renaming one here breaks levels
// that name it.
const EnumType<GameFlowObjective::ObjectiveType> s_objectiveType(
    "GameFlowObjective.ObjectiveType", {{"KillAllZombies", Objective::KillAllZombies},
                                        {"Timer", Objective::Timer},
                                        {"CarryObject", Objective::CarryObject},
                                        {"ProtectObjects", Objective::ProtectObjects},
                                        {"Script", Objective::Script},
                                        {"KillBoss", Objective::KillBoss}});
const EnumType<GameFlowObjective::CounterState> s_counterState(
    "GameFlowObjective.CounterState", {{"Show", GameFlowObjective::CounterState::Show},
                                       {"Hide", GameFlowObjective::CounterState::Hide},
                                       {"Ignore", GameFlowObjective::CounterState::Ignore}});

// The update methods are registered because InvokeRepeating() and CancelInvoke() name them by
// string: a method renamed here must be renamed in those calls too, which the compiler does not
// check.
const auto s_type = ComponentType<GameFlowObjective>("GameFlowObjective")
                        .Field("m_Objective", &GameFlowObjective::m_Objective)
                        .Field("m_TimerSeconds", &GameFlowObjective::m_TimerSeconds)
                        .Field("m_KilledZombies", &GameFlowObjective::m_KilledZombies)
                        .Field("m_KilledZombiesRandomAdd", &GameFlowObjective::m_KilledZombiesRandomAdd)
                        .Field("m_SpawnExactNumberOfZombies", &GameFlowObjective::m_SpawnExactNumberOfZombies)
                        .Field("m_KilledBosses", &GameFlowObjective::m_KilledBosses)
                        .Field("m_CounterState", &GameFlowObjective::m_CounterState)
                        .Field("m_ObjectiveText", &GameFlowObjective::m_ObjectiveText)
                        .Field("m_ObjectiveText2", &GameFlowObjective::m_ObjectiveText2)
                        .Field("m_ObjectiveText3", &GameFlowObjective::m_ObjectiveText3)
                        .Field("m_DontDisappearText", &GameFlowObjective::m_DontDisappearText)
                        .Field("m_WarningSound", &GameFlowObjective::m_WarningSound)
                        .Method("Activate", &GameFlowObjective::Activate)
                        .Method("ForceSuccess", &GameFlowObjective::ForceSuccess)
                        .Method("UpdateKilledZombies", &GameFlowObjective::UpdateKilledZombies)
                        .Method("UpdateTimer", &GameFlowObjective::UpdateTimer)
                        .Method("UpdateProtectedObjects", &GameFlowObjective::UpdateProtectedObjects)
                        .Method("UpdateKilledBosses", &GameFlowObjective::UpdateKilledBosses);
// These are the names handed to Raise() further down; keep both places the same.
const auto& s_events = NESEventAttribute::Declare<GameFlowObjective>({"Success", "CloseToSuccess"});
const auto& s_activate = NESActionAttribute::Declare<GameFlowObjective>("Activate");
const auto& s_forceSuccess = NESActionAttribute::Declare<GameFlowObjective>("ForceSuccess");

// What is left of a goal, never below 0: limit 8 with 10 done gives 0, not -2. The checks can
// therefore test for exactly 0 even when several kills arrive between two of them.
int Remaining(int limit, int done) {
    return std::clamp(limit - done, 0, GameFlowObjective::CounterMax);
}

float RemainingSeconds(float limit, float done) {
    return std::clamp(limit - done, 0.f, static_cast<float>(GameFlowObjective::CounterMax));
}

// The kill total of the whole mission, not of this goal; 0 while there is no game.
int MissionKills() {
    Game* game = Game::Instance();
    return game != nullptr ? game->MissionResultData.KilledZombies : 0;
}

// Searching resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: it would be found at every position and the loop
// would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The shortest text that reads back as the same float ("120" for 120).
std::string ShortestFloat(float value) {
    // to_chars() writes no terminating zero, so the string is built from the end pointer it
    // returns. 32 characters hold the shortest form of any float.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// The objects of type T among the active components on `objective`'s parent and below it.
template <class T>
std::vector<T*> FindBelowParent(const GameFlowObjective& objective) {
    // Starting at the parent takes in the objective's siblings as well; an objective without a
    // parent searches from its own object.
    Transform* parent = objective.GetTransform().Parent();
    const SceneObject& root = parent != nullptr ? parent->Owner() : objective.Owner();
    std::vector<T*> found = root.GetComponentsInChildren<T>(false);
    std::erase_if(found, [](const T* component) { return !component->IsActiveAndEnabled(); });
    return found;
}

}  // namespace

// The audio source has to be set up before the closing Reset(), which already looks for it to
// silence the warning. An AudioSource present on the object is reused and its settings
// overwritten.
void GameFlowObjective::Awake() {
    m_NESController = SceneObjectUtils::GetFirstComponentUpward<NESController>(&Owner());
    if (m_NESController.IsNull())
        Log::Error(E_LogGroup::Lintel, "GameFlowObjective::Awake() ... NESController not found!");
    if (m_Objective == ObjectiveType::ProtectObjects) {
        AudioSource* audio = GetComponent<AudioSource>();
        if (audio == nullptr) audio = &Owner().AddComponent<AudioSource>();
        audio->SetLoop(true);
        audio->SetPlayOnAwake(false);
        audio->SetClip(m_WarningSound);
        audio->SetVolume(WarningVolume);
    }
    Reset();
}

// Has to run before Activate(): until the lists are filled, a carry goal finds nothing to carry
// and succeeds at once, and a protect goal has nothing to watch.
void GameFlowObjective::Start() {
    if (m_Objective == ObjectiveType::ProtectObjects) {
        m_DestructibleObjects.clear();
        for (DestructibleObject* object : FindBelowParent<DestructibleObject>(*this)) {
            if (!object->m_IsImportantObject) continue;
            // A health of -1 lies outside the ratio's range, so the first check sees a change and
            // fills the bar even for an undamaged object.
            m_DestructibleObjects.push_back({Ref<DestructibleObject>(object), -1.f});
            // Switched off and on again: listed among the important objects of the current zone.
            object->Disable();
            object->Enable();
        }
        Log::Info(E_LogGroup::Quill, "Objects to protect: " + std::to_string(m_DestructibleObjects.size()));
    } else if (m_Objective == ObjectiveType::CarryObject) {
        const std::vector<CarryFWObject*> objects = FindBelowParent<CarryFWObject>(*this);
        Log::Info(E_LogGroup::Quill, "Objects to carry: " + std::to_string(objects.size()));
        m_CarryFWObjects.clear();
        CarryFWObjectsLimit = 0;
        for (CarryFWObject* object : objects) {
            m_CarryFWObjects.emplace_back(object);
            // The limit counts deliveries, not objects: two objects with 2 and 1 usable instances
            // make a limit of 3. Each object is then switched off until OfferNextCarryObject()
            // activates it.
            CarryFWObjectsLimit += object->UsableInstances();
            object->Deactivate();
        }
        // The order is drawn once here; activating the goal again offers the objects in the same
        // order.
        MiscUtils::Shuffle(m_CarryFWObjects);
    }
}

// The subscription is held by the spawn manager's event and would otherwise stay there after this
// component is gone.
void GameFlowObjective::OnDestroy() {
    UnsubscribeEnemyDeaths();
}

// Reset() comes first so that checks left from an earlier activation are cancelled. In each case
// the goal starts before its message is shown, because the start sets the limit that Substitute()
// writes into the text.
void GameFlowObjective::Activate() {
    Reset();
    GuiHUD* hud = GuiHUD::Instance();
    E_MissionType missionType = E_MissionType::None;
    switch (m_Objective) {
        case ObjectiveType::KillAllZombies:
            m_DontDisappearText = true;
            StartKillGoal();
            ShowObjective(m_ObjectiveText);
            missionType = E_MissionType::KillZombies;
            break;
        case ObjectiveType::Timer:
            m_DontDisappearText = true;
            StartTimerGoal();
            ShowObjective(m_ObjectiveText);
            missionType = E_MissionType::TimeDefense;
            break;
        // No message here: OfferNextCarryObject() and PickUpObject() choose among the three texts
        // by the delivery counter. The flag above all must be set before the start, which may
        // already show the first one.
        case ObjectiveType::CarryObject:
            m_DontDisappearText = true;
            StartCarryObjects();
            missionType = E_MissionType::CarryResources;
            break;
        case ObjectiveType::ProtectObjects:
            m_DontDisappearText = true;
            StartProtectionGoal();
            missionType = E_MissionType::ProtectObjects;
            break;
        // A scripted goal has no check of its own, so it ends through ForceSuccess(). Its mission
        // type stays None, which leaves the HUD's type as it was.
        case ObjectiveType::Script:
            ShowObjective(m_ObjectiveText);
            break;
        case ObjectiveType::KillBoss:
            m_DontDisappearText = true;
            StartBossGoal();
            ShowObjective(m_ObjectiveText);
            missionType = E_MissionType::KillZombies;
            break;
    }
    if (hud != nullptr && m_CounterState == CounterState::Show && missionType != E_MissionType::None)
        hud->SetMissionType(missionType);

    // Comes after the switch because StartKillGoal() draws KilledZombiesLimit there. A kill goal
    // with the exact flag and a drawn limit of 8 passes 8; without the flag the count passed is 0.
    if (GameFlowSupport* support = SceneObjectUtils::GetFirstComponentUpward<GameFlowSupport>(&Owner()))
        support->SetEnemySpawnCount(m_SpawnExactNumberOfZombies ? KilledZombiesLimit : 0);
    else
        Log::Warning(E_LogGroup::Quill, "Can't find GameFlowSupport parent object");

    if (m_CounterState == CounterState::Show)
        ShowCounter(true);
    else if (m_CounterState == CounterState::Hide)
        ShowCounter(false);
}

// Raises the events in the order a normal finish would, then clears up. This is also how a protect
// goal succeeds, since its own check only detects failure.
void GameFlowObjective::ForceSuccess() {
    RaiseCloseToSuccess();
    Raise("Success");
    if (m_Objective == ObjectiveType::ProtectObjects) {
        if (GuiHUD* hud = GuiHUD::Instance()) {
            for (const Destructible& record : m_DestructibleObjects) {
                DestructibleObject* object = record.obj.Get();
                if (object == nullptr) continue;
                // Owner() is the key under which StartProtectionGoal() registered the mark and the
                // bar. The highlight is taken off both before they are unregistered.
                SceneObject* target = &object->Owner();
                hud->SetObjectHP(target, object->HealthCoef(), false);
                hud->HighlightRadarObject(target, false);
                hud->UnregisterRadarObject(target, E_RadarObjectType::ProtectObject);
                hud->UnregisterObjectHP(target);
            }
        }
    }
    // Cancels the goal's repeated checks, so they cannot raise "Success" a second time. A boss
    // subscription survives this, but its count goes unread until the next activation sets it to
    // 0.
    Reset();
}

// The carry limit and the two object lists are left alone on purpose: Start() fills them once and
// nothing rebuilds them for a later activation. Clearing CloseToSuccessTriggered lets the next
// activation raise that event again.
void GameFlowObjective::Reset() {
    SetWarningSound(false);
    CancelInvoke();
    CurrentFWObjectIndex = 0;
    KilledZombiesLimit = -1;
    TimerLimit = -1.f;
    CarryFWObjectsCounter = -1;
    CloseToSuccessTriggered = false;
}

void GameFlowObjective::ShowObjective(int messageId) {
    if (m_ObjectiveText <= 0) return;
    GuiHUD* hud = GuiHUD::Instance();
    TextDatabase* texts = TextDatabase::GetInstance();
    if (hud == nullptr || texts == nullptr) return;
    hud->ShowMessage(GuiHUD::E_MessageType::Objective, Substitute(texts->Item(messageId)),
                     m_DontDisappearText, 0.f);
}

// The placeholder depends on the goal: "%d" for kills and deliveries, "%f" for seconds. A carry
// goal with a limit of 3 and one delivery made writes 2. Boss, protect and scripted goals show
// their text unchanged.
std::string GameFlowObjective::Substitute(std::string text) const {
    switch (m_Objective) {
        case ObjectiveType::KillAllZombies:
            ReplaceAll(text, "%d", std::to_string(KilledZombiesLimit));
            break;
        case ObjectiveType::Timer:
            // Rounded to the nearest whole second, halves to the even neighbour.
            ReplaceAll(text, "%f", ShortestFloat(std::nearbyint(TimerLimit)));
            break;
        case ObjectiveType::CarryObject:
            ReplaceAll(text, "%d", std::to_string(CarryFWObjectsLimit - CarryFWObjectsCounter));
            break;
        default:
            break;
    }
    return text;
}

void GameFlowObjective::ShowCounter(bool show) {
    if (GuiHUD* hud = GuiHUD::Instance()) hud->ShowCounter(show);
}

// Agents that no longer exist resolve to null and are passed over, as are dead ones still listed
// in the zone. Without a mission or a current zone the result is 0.
int GameFlowObjective::NumOfLiveEnemies() const {
    Mission* mission = Mission::Instance();
    GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    if (zone == nullptr) return 0;
    int living = 0;
    for (const Ref<Agent>& agent : zone->Enemies())
        if (const Agent* live = agent.Get(); live != nullptr && live->IsAlive()) ++living;
    return living;
}

void GameFlowObjective::Raise(std::string_view event) {
    if (NESController* controller = m_NESController.Get()) controller->SendGameEvent(this, event);
}

// Raised at most once per activation, which is why the checks may call it on every pass below
// their threshold. The flag is set before the event goes out, so a handler leading back here does
// not raise it again.
void GameFlowObjective::RaiseCloseToSuccess() {
    if (CloseToSuccessTriggered) return;
    CloseToSuccessTriggered = true;
    Raise("CloseToSuccess");
}

void GameFlowObjective::SetHudCounter(int counter) const {
    if (!UpdatesCounter()) return;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->SetCounter(counter);
}

void GameFlowObjective::SetHudCounterTime(float seconds) const {
    if (!UpdatesCounter()) return;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->SetCounterTime(seconds);
}

// Acts only on a change, because the protection check calls it every 0.2 s. Goals of other kinds
// usually have no audio source and return early, though one that is present is stopped by Reset().
void GameFlowObjective::SetWarningSound(bool on) {
    AudioSource* audio = GetComponent<AudioSource>();
    if (audio == nullptr) return;
    if (on && !audio->IsPlaying())
        audio->Play();
    else if (!on && audio->IsPlaying())
        audio->Stop();
}

// ----- Kills -----

void GameFlowObjective::StartKillGoal() {
    CancelInvoke("UpdateKilledZombies");
    KilledZombiesCounter = 0;
    // The mission total is not reset for a goal, so its value now is the base line: with 20 kills
    // at the start and a limit of 8, the goal is reached at a total of 28.
    KilledZombiesStart = MissionKills();
    // Drawn anew at every activation, so the same goal can ask for a different number each time.
    KilledZombiesLimit = Random::Range(m_KilledZombies, m_KilledZombies + m_KilledZombiesRandomAdd);
    InvokeRepeating("UpdateKilledZombies", KillCheckPeriod, KillCheckPeriod);
    SetHudCounter(KilledZombiesLimit);
}

void GameFlowObjective::UpdateKilledZombies() {
    if (m_Objective != ObjectiveType::KillAllZombies) return;
    const int kills = MissionKills();
    // Without a new kill since the last check, neither the HUD nor the events are touched.
    if (kills == KilledZombiesStart + KilledZombiesCounter) return;
    KilledZombiesCounter = kills - KilledZombiesStart;
    const int remaining = Remaining(KilledZombiesLimit, KilledZombiesCounter);
    SetHudCounter(remaining);
    // With a limit of 8 this happens at the second kill (8 - 2 = 6); with a limit of 6 or less, at
    // the first.
    if (remaining <= KillsCloseToSuccess) RaiseCloseToSuccess();
    if (remaining == 0) {
        KilledZombiesLimit = -1;
        Raise("Success");
        CancelInvoke("UpdateKilledZombies");
    }
}

// ----- Time -----

void GameFlowObjective::StartTimerGoal() {
    CancelInvoke("UpdateTimer");
    Timer = 0.f;
    TimerLimit = m_TimerSeconds;
    // The first step comes after 3 s and already counts one second, so step n runs at n + 2 s: a
    // 10 second timer succeeds at its tenth step, 12 s after the start.
    InvokeRepeating("UpdateTimer", TimerCheckDelay, TimerCheckPeriod);
    SetHudCounterTime(RemainingSeconds(TimerLimit, Timer));
}

void GameFlowObjective::UpdateTimer() {
    // Counts steps instead of measuring time, so the period of the repeated call must stay at one
    // second.
    Timer += 1.f;
    const float remaining = RemainingSeconds(TimerLimit, Timer);
    SetHudCounterTime(remaining);
    const SpawnManager* spawner = SpawnManager::Instance();
    const int living = spawner != nullptr ? spawner->EnemiesNum() : 0;
    // The warning comes earlier the more enemies live: 4 living ones give 2 * 4 + 3 = 11 seconds
    // left, none (or no spawn manager) gives 3.
    if (remaining <= static_cast<float>(2 * living + 3)) RaiseCloseToSuccess();
    // Not a test for equality, since the length may be a fraction: 2.5 seconds is reached at the
    // third step.
    if (Timer >= TimerLimit) {
        TimerLimit = -1.f;
        Raise("Success");
        CancelInvoke("UpdateTimer");
    }
}

// ----- Bosses -----

void GameFlowObjective::StartBossGoal() {
    CancelInvoke("UpdateKilledBosses");
    SubscribeEnemyDeaths();
    KilledBossesCounter = 0;
    // Set without any kill so that the first check runs in full: a goal of a single boss then
    // raises "CloseToSuccess" 0.2 s after its start.
    KilledBossesCounterUpdated = true;
    KilledBossesLimit = m_KilledBosses;
    InvokeRepeating("UpdateKilledBosses", KillCheckPeriod, KillCheckPeriod);
    SetHudCounter(KilledBossesLimit);
}

void GameFlowObjective::SubscribeEnemyDeaths() {
    // One subscription at a time: a goal activated again would otherwise count each boss twice.
    UnsubscribeEnemyDeaths();
    // Without a manager the goal still starts and its check keeps running, but the counter stays
    // at 0 and a goal of one or more bosses can then end only through ForceSuccess().
    SpawnManager* spawner = SpawnManager::Instance();
    if (spawner == nullptr) {
        Log::Warning(E_LogGroup::Quill, "GameFlowObjective::Activate() ... no spawn manager in " +
                                            FullName() + "; boss kills are not counted");
        return;
    }
    // The handler holds a Ref and not the bare pointer: an enemy dying after this component is
    // gone finds null and does nothing.
    Ref<GameFlowObjective> self(this);
    m_EnemyDeathToken = spawner->OnEnemyDead.Add([self](AgentHuman* enemy) {
        if (GameFlowObjective* live = self.Get()) live->OnEnemyDeath(enemy);
    });
    m_EnemyDeathSource = spawner;
}

void GameFlowObjective::UnsubscribeEnemyDeaths() {
    // A manager that went (with its event) took the subscription with it.
    if (SpawnManager* spawner = SpawnManager::Instance(); spawner != nullptr && spawner == m_EnemyDeathSource)
        spawner->OnEnemyDead.Remove(m_EnemyDeathToken);
    m_EnemyDeathToken = {};
    m_EnemyDeathSource = nullptr;
}

// Only counts and marks the change; the HUD and the events follow in the next
// UpdateKilledBosses(), up to 0.2 s later. Deaths of other agent types are ignored.
void GameFlowObjective::OnEnemyDeath(AgentHuman* enemy) {
    if (enemy == nullptr || enemy->AgentType() != E_AgentType::Boss1 ||
        m_Objective != ObjectiveType::KillBoss)
        return;
    ++KilledBossesCounter;
    KilledBossesCounterUpdated = true;
}

void GameFlowObjective::UpdateKilledBosses() {
    if (!KilledBossesCounterUpdated) return;
    // Cleared before the events go out, so that a kill counted while they are handled is picked up
    // by the next check.
    KilledBossesCounterUpdated = false;
    const int remaining = Remaining(KilledBossesLimit, KilledBossesCounter);
    SetHudCounter(remaining);
    if (remaining == 1 && !CloseToSuccessTriggered) {
        RaiseCloseToSuccess();
    } else if (remaining == 0) {
        KilledBossesLimit = -1;
        Raise("Success");
        CancelInvoke("UpdateKilledBosses");
        // The goal is done, so later boss deaths need not be counted; activating it again
        // subscribes anew.
        UnsubscribeEnemyDeaths();
    }
}

// ----- Protection -----

void GameFlowObjective::StartProtectionGoal() {
    CancelInvoke("UpdateProtectedObjects");
    if (GuiHUD* hud = GuiHUD::Instance()) {
        for (const Destructible& record : m_DestructibleObjects) {
            DestructibleObject* object = record.obj.Get();
            if (object == nullptr) continue;
            hud->RegisterRadarObject(&object->Owner(), E_RadarObjectType::ProtectObject);
            hud->RegisterObjectHP(&object->Owner());
        }
    }
    InvokeRepeating("UpdateProtectedObjects", KillCheckPeriod, KillCheckPeriod);
}

// Compares each object's health with the value last shown, updates the bars that changed and ends
// the mission when an object is destroyed. It raises neither "CloseToSuccess" nor "Success".
void GameFlowObjective::UpdateProtectedObjects() {
    GuiHUD* hud = GuiHUD::Instance();
    float sum = 0.f;
    bool highlighted = false;
    bool failed = false;
    for (Destructible& record : m_DestructibleObjects) {
        DestructibleObject* object = record.obj.Get();
        // An object that no longer exists counts as health 0, which is below DestroyedHealth and
        // so fails the mission like a destroyed one.
        const float coef = object != nullptr ? object->HealthCoef() : 0.f;
        // Added before the unchanged records are skipped, because the average needs every object:
        // ratios of 1, 0.5 and 0 give 0.5.
        sum += coef;
        if (Mathf::Approximately(coef, record.health)) continue;
        record.health = coef;
        const bool highlight = coef <= HighlightHealth;
        if (hud != nullptr && object != nullptr) {
            hud->SetObjectHP(&object->Owner(), coef, highlight);
            hud->HighlightRadarObject(&object->Owner(), highlight);
        }
        if (highlight) highlighted = true;
        // The mission ends once: later records of the same pass only update their bars.
        if (coef <= DestroyedHealth && !failed) {
            failed = true;
            if (Mission* mission = Mission::Instance()) mission->EndOfMission(false, nullptr);
            SetWarningSound(false);
            CancelInvoke("UpdateProtectedObjects");
        }
    }
    const size_t count = m_DestructibleObjects.size();
    if (Game* game = Game::Instance())
        game->MissionResultData.AverageProtectObjectsHP = count > 0 ? sum / static_cast<float>(count) : 0.f;
    // After a failure the warning stays off: no later check would ever stop it.
    if (!failed) SetWarningSound(highlighted);
}

// ----- Carrying -----

CarryFWObject* GameFlowObjective::CurrentCarryObject() const {
    // Also keeps the modulo below from dividing by zero. The index may run past the end of the
    // list: with 3 objects, index 3 is the first one again.
    if (m_CarryFWObjects.empty()) return nullptr;
    const int count = static_cast<int>(m_CarryFWObjects.size());
    const int index = CurrentFWObjectIndex < count ? CurrentFWObjectIndex : CurrentFWObjectIndex % count;
    return index >= 0 ? m_CarryFWObjects[static_cast<size_t>(index)].Get() : nullptr;
}

void GameFlowObjective::StartCarryObjects() {
    CurrentFWObjectIndex = 0;
    CarryFWObjectsCounter = -1;
    PreviousFWObject = nullptr;
    OfferNextCarryObject();
}

// Runs once at the start and once after every delivery, and each run adds one to the counter, from
// -1. With a limit of 3 the start makes it 0 and the HUD shows 3; the deliveries make it 1, 2 and
// 3, and at 3 the goal is reached.
void GameFlowObjective::OfferNextCarryObject() {
    GuiHUD* hud = GuiHUD::Instance();
    CarryFWObject* current = CurrentCarryObject();
    if (current == nullptr) {
        // Nothing to carry: the goal is reached at once.
        CarryFWObjectsCounter = -1;
        RaiseCloseToSuccess();
        Raise("Success");
        return;
    }
    // Remembered before the index can move on, so that PickUpObject() can switch this object off
    // once a different one is picked up.
    PreviousFWObject = current;
    // A counter of 0 or more means a delivery has just ended, whose target mark PickUpObject() had
    // set; at the start there is none. This must precede the index step, while `current` is still
    // the delivered object.
    if (CarryFWObjectsCounter >= 0 && hud != nullptr)
        hud->UnregisterRadarObject(current->Target(), E_RadarObjectType::CarryObjectTarget);
    ++CarryFWObjectsCounter;
    // An object is offered again until its instances are used up; only then is it the next one's
    // turn.
    if (current->UsableInstances() <= 0) ++CurrentFWObjectIndex;
    SetHudCounter(CarryFWObjectsLimit - CarryFWObjectsCounter);

    if (CarryFWObjectsCounter < CarryFWObjectsLimit) {
        // Looked up again because the index may have moved; it can be the same object as before.
        CarryFWObject* next = CurrentCarryObject();
        if (next == nullptr) return;
        Ref<GameFlowObjective> self(this);
        next->Activate(
            [self](CarryFWObject& object) {
                if (GameFlowObjective* live = self.Get()) live->PickUpObject(object);
            },
            [self](CarryFWObject& object) {
                if (GameFlowObjective* live = self.Get()) live->PutDownObject(object);
            });
        if (hud != nullptr) hud->RegisterRadarObject(next->Source(), E_RadarObjectType::CarryObjectSource);
        if (CarryFWObjectsCounter == 0)
            ShowObjective(m_ObjectiveText);
        else if (CarryFWObjectsCounter == 1)
            ShowObjective(m_ObjectiveText3);
    } else {
        // Back to idle. A carry goal raises "CloseToSuccess" only here, directly before "Success".
        CarryFWObjectsCounter = -1;
        RaiseCloseToSuccess();
        Raise("Success");
    }
}

void GameFlowObjective::PickUpObject(CarryFWObject& /*object*/) {
    // The index has not moved since the offer, so this is the object being picked up and the
    // argument is not needed.
    CarryFWObject* current = CurrentCarryObject();
    // The previous object is switched off only now, not when it was put down, and stays on if it
    // is the one offered again.
    if (CarryFWObject* previous = PreviousFWObject.Get(); previous != nullptr && previous != current)
        previous->Deactivate();
    if (GuiHUD* hud = GuiHUD::Instance()) {
        hud->ShowCarryObjectIcon(true);
        if (current != nullptr) {
            // The radar mark moves from where the object is fetched to where it must go;
            // OfferNextCarryObject() removes the target mark after delivery.
            hud->UnregisterRadarObject(current->Source(), E_RadarObjectType::CarryObjectSource);
            hud->RegisterRadarObject(current->Target(), E_RadarObjectType::CarryObjectTarget);
        }
    }
    if (CarryFWObjectsCounter == 0) ShowObjective(m_ObjectiveText2);
}

// Leads back to OfferNextCarryObject(), which counts this delivery and either offers the next
// object or ends the goal.
void GameFlowObjective::PutDownObject(CarryFWObject& /*object*/) {
    if (GuiHUD* hud = GuiHUD::Instance()) hud->ShowCarryObjectIcon(false);
    OfferNextCarryObject();
}

}  // namespace game
