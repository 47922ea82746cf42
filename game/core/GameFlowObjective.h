#pragma once
// One goal of a mission, a component of a gameplay variant that the level script activates: kill
// a number of zombies, hold out for a time, carry objects to their targets, protect objects, kill
// the bosses, or a scripted goal that only shows its text. It keeps the HUD's counter, objective
// message and radar marks up to date and reports to the level script through its events
// "CloseToSuccess" (shortly before the goal is reached) and "Success". A protected object that is
// destroyed ends the mission as a failure.
//
// The goals check their progress in repeated calls by name on game time: "UpdateKilledZombies"
// and "UpdateProtectedObjects" and "UpdateKilledBosses" every 0.2 s, "UpdateTimer" every second
// from 3 s after the start (so a timer succeeds 2 s after its nominal length).
//
// Level data:
//   {"type": "GameFlowObjective", "fields": {"m_Objective": "KillAllZombies", "m_KilledZombies": 8,
//    "m_KilledZombiesRandomAdd": 0, "m_SpawnExactNumberOfZombies": true, "m_CounterState": "Show",
//    "m_ObjectiveText": 0}}
// Actions "Activate" and "ForceSuccess".

#include <memory>
#include <string>
#include <vector>

#include "game/core/IGameZoneChild.h"
#include "game/core/NESController.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class CarryFWObject;
class DestructibleObject;
class SpawnManager;

class GameFlowObjective : public Component, public IGameZoneControledObject {
public:
    enum class ObjectiveType {
        KillAllZombies = 0,
        Timer = 1,
        CarryObject = 2,
        ProtectObjects = 3,
        Script = 4,
        KillBoss = 5
    };
    // Show: the HUD counter is shown and updated and the HUD's mission type set; Hide: hidden but
    // updated; Ignore: neither shown, hidden nor updated.
    enum class CounterState { Show = 0, Hide = 1, Ignore = 2 };

    struct Destructible {
        Ref<DestructibleObject> obj;
        float health = -1.f;  // the health ratio last shown; -1 before the first check
    };

    static constexpr float KillCheckPeriod = 0.2f;    // seconds
    static constexpr float TimerCheckDelay = 3.f;     // seconds before the first timer step
    static constexpr float TimerCheckPeriod = 1.f;    // seconds; each step counts one second
    static constexpr int KillsCloseToSuccess = 6;     // remaining kills that raise "CloseToSuccess"
    static constexpr float HighlightHealth = 0.3f;    // health ratio at or below which a bar is highlighted
    static constexpr float DestroyedHealth = 0.001f;  // health ratio at or below which the mission fails
    static constexpr float WarningVolume = 0.33f;
    static constexpr int CounterMax = 10000000;

    // Finds the dispatcher upward; a protect goal prepares its looping warning sound. Then Reset().
    void Awake() override;
    // Collects the objects to protect or to carry among the active components below the parent.
    void Start() override;
    // Drops the enemy-death subscription of a boss goal.
    void OnDestroy() override;

    // ----- Level-script actions -----
    void Activate();
    // "CloseToSuccess" (unless raised) and "Success"; a protect goal's marks and bars go; Reset().
    void ForceSuccess();

    // Idle again: the warning sound off, every repeated call of this component cancelled, limits
    // and the delivery counter -1. Radar marks, bars and the boss subscription stay.
    void Reset() override;
    void Enable() override {}
    void Disable() override {}

    // The text `messageId` as an objective message with the goal's number in it; nothing at all
    // when m_ObjectiveText is 0 or less.
    void ShowObjective(int messageId);
    void ShowCounter(bool show);
    // Living enemies of the mission's current zone.
    int NumOfLiveEnemies() const;

    // ----- The carry goal -----
    // The callbacks given to the current carried object.
    void PickUpObject(CarryFWObject& object);
    void PutDownObject(CarryFWObject& object);
    // The object at CurrentFWObjectIndex (taken modulo the list's length); null with nothing to carry.
    CarryFWObject* CurrentCarryObject() const;
    CarryFWObject* PreviousCarryObject() const { return PreviousFWObject.Get(); }
    void StartCarryObjects();

    // The spawn manager's enemy-death event: counts a boss kill of a boss goal.
    void OnEnemyDeath(AgentHuman* enemy);

    // ----- The repeated checks, called by name -----
    void UpdateKilledZombies();
    void UpdateTimer();
    void UpdateProtectedObjects();
    void UpdateKilledBosses();

    // Set on the component.
    ObjectiveType m_Objective = ObjectiveType::KillAllZombies;
    float m_TimerSeconds = 0.f;
    int m_KilledZombies = 0;
    int m_KilledZombiesRandomAdd = 0;  // the target is drawn from [m_KilledZombies, m_KilledZombies + this)
    bool m_SpawnExactNumberOfZombies = false;
    int m_KilledBosses = 0;
    CounterState m_CounterState = CounterState::Show;
    int m_ObjectiveText = 0;           // main message; 0 or less: the objective shows no messages
    int m_ObjectiveText2 = 0;          // at the first pick-up of a carry goal
    int m_ObjectiveText3 = 0;          // when the second delivery of a carry goal begins
    bool m_DontDisappearText = false;  // forced on at activation for every goal but Script
    std::shared_ptr<AudioClip> m_WarningSound;

    // Run time.
    Ref<NESController> m_NESController;
    int KilledZombiesStart = 0;
    int KilledZombiesLimit = -1;
    int KilledZombiesCounter = 0;
    float Timer = 0.f;
    float TimerLimit = -1.f;
    int KilledBossesLimit = -1;
    int KilledBossesCounter = 0;
    bool KilledBossesCounterUpdated = false;
    std::vector<Ref<CarryFWObject>> m_CarryFWObjects;
    int CarryFWObjectsLimit = 0;
    int CarryFWObjectsCounter = -1;
    int CurrentFWObjectIndex = 0;
    Ref<CarryFWObject> PreviousFWObject;
    std::vector<Destructible> m_DestructibleObjects;
    bool CloseToSuccessTriggered = false;

private:
    void Raise(std::string_view event);
    void RaiseCloseToSuccess();
    bool UpdatesCounter() const { return m_CounterState != CounterState::Ignore; }
    void SetHudCounter(int counter) const;
    void SetHudCounterTime(float seconds) const;
    void StartKillGoal();
    void StartTimerGoal();
    void StartProtectionGoal();
    void StartBossGoal();
    void OfferNextCarryObject();
    void SubscribeEnemyDeaths();
    void UnsubscribeEnemyDeaths();
    void SetWarningSound(bool on);
    std::string Substitute(std::string text) const;

    EventToken m_EnemyDeathToken;
    SpawnManager* m_EnemyDeathSource = nullptr;  // compared with SpawnManager::Instance() only
};

}  // namespace game
