/*
 * Runs a spawn zone from its start to the loss of its last zombie, with m_State deciding which
 * part is at work. StartSpawn launches one of two routines, which fill EnemiesAlive through
 * SpawnEnemy and then set E_IN_PROGRESS; from there FixedUpdate trims that list and sends the
 * level-flag changes. The camera routine notes its changes in m_Sequence, and RestoreSequence
 * reads those notes both at the routine's normal end and when Disable or Reset cuts it short.
 */
#include "game/ai/SpawnZoneBase.h"

#include <algorithm>
#include <string>

#include "game/ai/SpawnManager.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/GameZone.h"
#include "game/core/Mission.h"
#include "game/foundation/Log.h"
#include "game/foundation/Mathfx.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

using Base = SpawnZoneBase;

const EnumType<Base::E_ShowFirstTimeEnemy> s_showFirst("SpawnZoneBase.E_ShowFirstTimeEnemy",
                                                       {{"No", Base::E_ShowFirstTimeEnemy::No},
                                                        {"Yes", Base::E_ShowFirstTimeEnemy::Yes}});

const auto s_showFirstEnemy = RecordType<Base::ShowFirstEnemy>("SpawnZoneBase.ShowFirstEnemy")
                                  .Field("Delay", &Base::ShowFirstEnemy::Delay)
                                  .Field("Camera", &Base::ShowFirstEnemy::Camera)
                                  .Field("CameraAnim", &Base::ShowFirstEnemy::CameraAnim)
                                  .Field("FadeOutTime", &Base::ShowFirstEnemy::FadeOutTime)
                                  .Field("FadeInTime", &Base::ShowFirstEnemy::FadeInTime)
                                  .Field("PlayerFinalPos", &Base::ShowFirstEnemy::PlayerFinalPos)
                                  .Field("Enemy", &Base::ShowFirstEnemy::Enemy);

const auto s_type = ComponentType<Base>("SpawnZoneBase")
                        .Field("ShowFirstTimeEnemy", &Base::ShowFirstTimeEnemy)
                        .Field("FirstEnemyShow", &Base::FirstEnemyShow)
                        .Field("SpawnPoints", &Base::SpawnPoints)
                        .Field("SendEventWhenNumberOfEnemiesLeft", &Base::SendEventWhenNumberOfEnemiesLeft)
                        .Field("GameEventsToSend", &Base::GameEventsToSend)
                        .Field("GameEventsToSendWhenDone", &Base::GameEventsToSendWhenDone);

constexpr float kBestDistance = 7.f;      // metres: the Hermite's unit
constexpr float kFarthestCounted = 14.f;  // metres

ComponentPlayer* PlayerComponent() {
    return Player::Instance();
}

}  // namespace

void SpawnZoneBase::Awake() {
    m_State = E_State::E_WAITING_FOR_START;
    SendEvents = true;
    SendEventsWhenDone = true;
    m_GameObject = &Owner();
    // Only the direct parent is asked; without a GameZone there the reference stays null and
    // GetAvailableSpawnPoint skips its test for nearby zombies.
    const Transform* parent = GetTransform().Parent();
    m_MyGameZone = parent != nullptr ? parent->Owner().GetComponent<GameZone>() : nullptr;
}

GameZone* SpawnZoneBase::MyGameZone() const {
    return m_MyGameZone.Get();
}

void SpawnZoneBase::Disable() {
    // The routine is stopped before the undo, as it could otherwise resume and change camera or
    // screen again. m_State and EnemiesAlive are kept; Reset is what clears them.
    StopAllRoutines();
    RestoreSequence();
    Owner().SetActiveRecursively(false);
}

void SpawnZoneBase::Enable() {
    if (ShowFirstTimeEnemy == E_ShowFirstTimeEnemy::Yes) {
        if (SceneObject* camera = FirstEnemyShow.Camera.Get()) camera->SetActive(false);
        if (SceneObject* enemy = FirstEnemyShow.Enemy.Get()) enemy->SetActive(false);
    }
    Owner().SetActiveRecursively(true);
}

void SpawnZoneBase::Reset() {
    StopAllRoutines();
    RestoreSequence();
    m_State = E_State::E_WAITING_FOR_START;
    SendEvents = true;
    SendEventsWhenDone = true;
    EnemiesAlive.clear();
}

void SpawnZoneBase::StartSpawn() {
    if (ShowFirstTimeEnemy == E_ShowFirstTimeEnemy::Yes)
        StartRoutine(SpawnEnemiesEx(), "SpawnEnemiesEx");
    else
        StartRoutine(SpawnEnemies(), "SpawnEnemies");
}

Routine SpawnZoneBase::SpawnEnemies() {
    // Leaving E_WAITING_FOR_START keeps the event and trigger zones from starting a second
    // routine, and FixedUpdate stays idle until E_IN_PROGRESS.
    m_State = E_State::E_SPAWNING_ENEMIES;
    co_await EndOfFrame();
    for (size_t i = 0; i < SpawnPoints.size(); ++i) {
        SpawnEnemy(SpawnPoints[i].Get());
        co_await WaitSeconds(SpawnStepWait);
    }
    // Zombies that die during this wait stay listed and are counted off in the first physics step
    // after it. With five markers that is at least 5 * 0.01 + 4 = 4.05 seconds after the first
    // spawn.
    co_await WaitSeconds(AfterSpawnWait);
    m_State = E_State::E_IN_PROGRESS;
}

Routine SpawnZoneBase::SpawnEnemiesEx() {
    const ShowFirstEnemy& show = FirstEnemyShow;
    m_State = E_State::E_SPAWNING_ENEMIES;
    co_await WaitSeconds(show.Delay);

    if (ComponentPlayer* player = PlayerComponent()) {
        player->StopMove(true);
        // Each flag is set together with its change and before the next wait, so a stop at any
        // co_await undoes what was done so far and nothing more.
        m_Sequence.playerStopped = true;
    }
    const float halfIn = show.FadeInTime * 0.5f;
    const float halfOut = show.FadeOutTime * 0.5f;
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeOut(halfIn);
    m_Sequence.fadedOut = true;
    co_await WaitSeconds(halfIn);

    Camera* main = Camera::Main();
    m_Sequence.mainCamera = main != nullptr ? &main->Owner() : nullptr;
    if (SceneObject* camera = m_Sequence.mainCamera.Get()) camera->SetActive(false);
    m_Sequence.camerasSwapped = true;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->Hide();
    m_Sequence.hudHidden = true;
    // Stays 0 without a camera object, an animation, a clip or a state for it; the wait for the
    // clip then lasts zero seconds.
    float clipLength = 0.f;
    if (SceneObject* camera = show.Camera.Get()) {
        camera->SetActive(true);
        Animation* animation = camera->GetComponent<Animation>();
        if (animation != nullptr && show.CameraAnim != nullptr) {
            animation->Play(show.CameraAnim->Name());
            if (const AnimationState* state = animation->State(show.CameraAnim->Name()))
                clipLength = state->Length();
        }
    }
    if (SceneObject* enemy = show.Enemy.Get()) enemy->SetActive(true);
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeIn(halfIn);
    m_Sequence.fadedOut = false;
    co_await WaitSeconds(halfIn);

    co_await WaitSeconds(clipLength);

    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeOut(halfIn);
    m_Sequence.fadedOut = true;
    co_await WaitSeconds(halfOut);

    // The player is moved while the screen is still faded out, before RestoreSequence fades it in
    // and lets him move.
    if (Transform* final = show.PlayerFinalPos.Get()) {
        ComponentPlayer* player = PlayerComponent();
        if (AgentHuman* owner = player != nullptr ? player->Owner() : nullptr) owner->Teleport(*final);
    }
    // This is also the normal end of the sequence; it clears the notes, so a later Disable or
    // Reset finds nothing left to undo.
    RestoreSequence();
    for (size_t i = 0; i < SpawnPoints.size(); ++i) SpawnEnemy(SpawnPoints[i].Get());
    co_await WaitSeconds(AfterSpawnWait);
    m_State = E_State::E_IN_PROGRESS;
}

// Works from the flags in m_Sequence and not from m_State, so it may be called at any time.
// Objects and managers are looked up again here, since they may be gone by now.
void SpawnZoneBase::RestoreSequence() {
    const ShowFirstEnemy& show = FirstEnemyShow;
    if (m_Sequence.camerasSwapped) {
        if (SceneObject* camera = m_Sequence.mainCamera.Get()) camera->SetActive(true);
        if (SceneObject* camera = show.Camera.Get()) camera->SetActive(false);
        if (SceneObject* enemy = show.Enemy.Get()) enemy->SetActive(false);
    }
    if (m_Sequence.hudHidden)
        if (GuiHUD* hud = GuiHUD::Instance()) hud->Show();
    if (m_Sequence.fadedOut)
        if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeIn(show.FadeOutTime * 0.5f);
    if (m_Sequence.playerStopped)
        if (ComponentPlayer* player = PlayerComponent()) player->StopMove(false);
    m_Sequence = Sequence{};
}

void SpawnZoneBase::SpawnEnemy(SpawnPointEnemy* spawnpoint) {
    SpawnManager* manager = SpawnManager::Instance();
    // Only a zombie that really came is listed, so the count-down runs from the number spawned and
    // not from the number of markers.
    if (AgentHuman* agent = manager != nullptr ? manager->SpawnDrawnEnemyAt(spawnpoint) : nullptr)
        EnemiesAlive.emplace_back(agent);
}

void SpawnZoneBase::FixedUpdate() {
    if (m_State != E_State::E_IN_PROGRESS) return;
    // Walks backwards, so that an erase shifts only entries already looked at.
    for (int i = static_cast<int>(EnemiesAlive.size()) - 1; i >= 0; --i) {
        const Agent* agent = EnemiesAlive[static_cast<size_t>(i)].Get();
        if (agent != nullptr && agent->IsAlive()) continue;
        EnemiesAlive.erase(EnemiesAlive.begin() + i);
        // The count is tested after each single removal, so several deaths in one step still pass
        // through every number: with 3 listed, 2 of them dead and a threshold of 2, it goes 2,
        // then 1, and the first list is sent at 2.
        const int left = static_cast<int>(EnemiesAlive.size());
        if (SendEvents && left == SendEventWhenNumberOfEnemiesLeft) {
            SendList(GameEventsToSend);
            SendEvents = false;
        }
        if (SendEventsWhenDone && left == 0) {
            SendList(GameEventsToSendWhenDone);
            SendEventsWhenDone = false;
        }
    }
}

void SpawnZoneBase::SendList(const std::vector<GameEvent>& list) const {
    Mission* mission = Mission::Instance();
    if (mission == nullptr) return;
    for (const GameEvent& event : list) mission->SendGameEvent(event.Name, event.State, event.Delay);
}

Agent* SpawnZoneBase::GetEnemy(int index) const {
    if (index < 0 || index >= GetEnemyCount()) return nullptr;
    // Can be null for a valid index too: a zombie destroyed since the last FixedUpdate is still
    // listed.
    return EnemiesAlive[static_cast<size_t>(index)].Get();
}

SpawnPointEnemy* SpawnZoneBase::GetAvailableSpawnPoint(
    const std::vector<Ref<SpawnPointEnemy>>& spawnPoints) const {
    if (spawnPoints.empty()) return nullptr;
    const GameZone* zone = m_MyGameZone.Get();
    const Vector3 player = Player::Pos();
    SpawnPointEnemy* best = nullptr;
    float bestValue = 0.f;
    for (const Ref<SpawnPointEnemy>& ref : spawnPoints) {
        SpawnPointEnemy* point = ref.Get();
        if (point == nullptr) continue;
        const Vector3 position = point->GetTransform().Position();
        if (zone != nullptr && zone->IsEnemyInRange(position, FreeRadius)) continue;
        const float d = Vector3::Distance(position, player);
        // The ratio is 0.5 at 3.5 m, 1 at 7 m and 2 from 14 m on, so all markers beyond 14 m rate
        // the same.
        const float value =
            Mathfx::Hermite(0.f, kBestDistance, std::min(kFarthestCounted, d) / kBestDistance);
        // The first free marker is taken whatever its value; after that only a strictly higher one
        // wins, so on a tie the earlier marker stays.
        if (best == nullptr || value > bestValue) {
            best = point;
            bestValue = value;
        }
    }
    if (best != nullptr) return best;
    // Reached when every marker is unset or has a zombie near it. The draw is over the whole list,
    // so it can return such a marker or null.
    return spawnPoints[static_cast<size_t>(Random::Range(0, static_cast<int>(spawnPoints.size())))].Get();
}

}  // namespace game
