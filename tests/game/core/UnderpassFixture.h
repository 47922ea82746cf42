#pragma once
// The level "underpass" booted headless as `korvanth --scene underpass` boots it: the first scene
// makes the run-wide Game and its loader loads the level in place of the city. Controls written by
// the test each frame stand in for the player's touch scheme; Play() is one frame of a scripted
// player that turns its aim toward the nearest living zombie, pulls the trigger once it is on the
// zombie, reloads an empty clip and, unless a zombie is at arm's length, walks over the drops lying
// about while it shoots. Fixed frame
// step, fixed wall clock (the mission's seed), seeded random source.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MissionFixture.h"
#include "engine/core/SceneObjectTemplates.h"
#include "engine/data/SceneLoader.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerControlStates.h"
#include "game/combat/WeaponBase.h"
#include "game/core/Game.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Loader.h"
#include "game/core/Mission.h"
#include "game/core/Pickup.h"
#include "game/core/PickupManager.h"

namespace test {

constexpr float kUnderpassFrame = 1.f / 30.f;  // seconds
constexpr float kAimedDegrees = 2.5f;     // the trigger is pulled within this of the target
constexpr float kCloseRange = 3.f;       // metres: with a zombie this near the player stands and fights
constexpr float kShootRange = 35.f;       // metres

// Controls written by the test each frame into the player's control hub, as a scheme does.
class ScriptedControls : public game::PlayerControlScheme {
public:
    void Update(game::PlayerControlStates& states) override {
        states.Move.Direction = direction;
        states.Move.Force = direction == engine::Vector3::Zero() ? 0.f : 1.f;
        states.View.YawAdd = yaw;
        states.View.PitchAdd = pitch;
    }
    engine::Vector3 direction;    // world, unit or zero
    float yaw = 0.f;      // degrees this frame
    float pitch = 0.f;    // degrees this frame; positive looks down
};

inline float Wrap180(float degrees) {
    while (degrees > 180.f) degrees -= 360.f;
    while (degrees < -180.f) degrees += 360.f;
    return degrees;
}

// On the mission fixtures' game and stepping (MissionTest), over the shipped data folder.
class UnderpassTest : public MissionTest {
protected:
    UnderpassTest() {
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(1735689607));
    }
    ~UnderpassTest() override {
        engine::Time::SetWallClock(nullptr);
        game::Player::ClearInstance();
    }

    // Boots the first scene with the loader pointed at the level, and plays until the player is
    // spawned (at most 10 s). The gameplay is what the city sets before it loads a level.
    void Boot(const std::string& level = "underpass", game::GameplayType gameplay = game::GameplayType::Missions) {
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Start")) << log.Text();
        game::Loader* loader = engine::FindObjectOfType<game::Loader>(true);
        ASSERT_NE(loader, nullptr);
        loader->m_FirstLevel = level;
        if (game::Game* game = game::Game::Instance()) game->GameplayType = gameplay;
        ASSERT_TRUE(StepUntil([] { return game::Mission::Instance() != nullptr && game::Player::Instance() != nullptr; },
                              10.f))
            << log.Text();
        mission = game::Mission::Instance();
        player = game::Player::Instance();
        agent = player->Owner();
        ASSERT_NE(agent, nullptr);
        auto owned = std::make_unique<ScriptedControls>();
        controls = owned.get();
        player->Controls.TouchControls = std::move(owned);
    }

    // The nearest living enemy of the current zone, or null.
    game::AgentHuman* NearestZombie(float& distance) const {
        distance = std::numeric_limits<float>::max();
        game::AgentHuman* nearest = nullptr;
        game::GameZoneBase* zone = mission->CurrentGameZone();
        if (zone == nullptr) return nullptr;
        for (const engine::Ref<game::Agent>& ref : zone->Enemies()) {
            auto* zombie = dynamic_cast<game::AgentHuman*>(ref.Get());
            if (zombie == nullptr || !zombie->IsAlive() || !zombie->Owner().ActiveInHierarchy()) continue;
            const float d = engine::Vector3::Distance(zombie->Position(), agent->Position());
            if (d < distance) {
                distance = d;
                nearest = zombie;
            }
        }
        return nearest;
    }
    // The nearest pickup lying in the level, or null.
    const game::Pickup* NearestPickup() const {
        const game::PickupManager* manager = game::PickupManager::Instance();
        if (manager == nullptr) return nullptr;
        const game::Pickup* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const engine::Ref<game::Pickup>& ref : manager->Pickups()) {
            const game::Pickup* pickup = ref.Get();
            if (pickup == nullptr || !pickup->Owner().ActiveInHierarchy()) continue;
            const float d = engine::Vector3::Distance(pickup->GetTransform().Position(), agent->Position());
            if (d < best) {
                best = d;
                nearest = pickup;
            }
        }
        return nearest;
    }

    // One frame of the scripted player.
    void Play() {
        controls->direction = engine::Vector3::Zero();
        controls->yaw = controls->pitch = 0.f;
        float distance = 0.f;
        game::AgentHuman* zombie = NearestZombie(distance);
        game::WeaponBase* weapon = agent->WeaponComponent() != nullptr ? agent->WeaponComponent()->GetCurrentWeapon() : nullptr;
        if (weapon != nullptr && weapon->ClipAmmo() == 0 && !weapon->IsBusy()) player->Controls.ReloadDelegate();
        bool aimed = false;
        if (zombie != nullptr && distance < kShootRange) {
            const engine::Transform* target = zombie->TransformTarget.Get();
            const engine::Vector3 at = target != nullptr ? target->Position() : zombie->ChestPosition();
            const engine::Vector3 to = at - agent->EyePosition();
            const engine::Vector3 view = agent->BlackBoard.Desires.Rotation.EulerAngles();
            const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
            const float pitch = -std::asin(std::clamp(to.y / to.Magnitude(), -1.f, 1.f)) * engine::Mathf::Rad2Deg;
            controls->yaw = Wrap180(yaw - view.y);
            controls->pitch = Wrap180(pitch - Wrap180(view.x));
            aimed = std::fabs(controls->yaw) < kAimedDegrees && std::fabs(controls->pitch) < kAimedDegrees;
        }
        if (aimed && !holdFire) {
            player->Controls.FireDownDelegate();
            ++trigger;
        } else {
            player->Controls.FireUpDelegate();
        }
        if (walkTarget != nullptr) {
            engine::Vector3 to = *walkTarget - agent->Position();
            to.y = 0.f;
            if (to.Magnitude() > kAtWalkTarget) controls->direction = to.Normalized();
        } else if (zombie == nullptr || distance > kCloseRange) {
            if (const game::Pickup* pickup = NearestPickup()) {
                engine::Vector3 to = pickup->GetTransform().Position() - agent->Position();
                to.y = 0.f;
                if (to.Magnitude() > 0.2f) controls->direction = to.Normalized();
            }
        }
        Step(kUnderpassFrame);
        CountDrops();
    }

    // Follows the dropped pickups: each one seen lying is a drop; an ammunition drop that goes
    // (ammunition never expires) and a money drop that goes before its 20 s are up were collected.
    void CountDrops() {
        const game::PickupManager* manager = game::PickupManager::Instance();
        if (manager == nullptr) return;
        for (const engine::Ref<game::Pickup>& ref : manager->Pickups()) {
            const game::Pickup* pickup = ref.Get();
            if (pickup == nullptr) continue;
            const bool lying = pickup->Status() == game::Pickup::E_Status::Activating ||
                               pickup->Status() == game::Pickup::E_Status::Active;
            auto found = std::find_if(m_Lying.begin(), m_Lying.end(), [&](const auto& entry) { return entry.first == pickup; });
            if (lying && found == m_Lying.end()) {
                m_Lying.emplace_back(pickup, engine::Time::CurrentTime());
                ++(pickup->GetID() == game::E_PickupID::Ammo ? ammoDropped : moneyDropped);
            }
        }
        for (size_t i = m_Lying.size(); i-- > 0;) {
            const game::Pickup* pickup = m_Lying[i].first;
            bool listed = false;
            for (const engine::Ref<game::Pickup>& ref : manager->Pickups()) listed = listed || ref.Get() == pickup;
            const bool lying = listed && (pickup->Status() == game::Pickup::E_Status::Activating ||
                                          pickup->Status() == game::Pickup::E_Status::Active);
            if (lying) continue;
            if (pickup->GetID() == game::E_PickupID::Ammo) ++ammoCollected;
            else if (engine::Time::CurrentTime() - m_Lying[i].second < kMoneyLies) ++moneyCollected;
            m_Lying.erase(m_Lying.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    game::ComponentPlayer* player = nullptr;
    game::AgentHuman* agent = nullptr;
    ScriptedControls* controls = nullptr;  // owned by the player's controls
    int trigger = 0;                       // frames the trigger was held
    // Where the scripted player walks instead of to the drops, or null.
    const engine::Vector3* walkTarget = nullptr;
    static constexpr float kAtWalkTarget = 0.3f;  // metres: near enough to stop
    bool holdFire = false;  // it aims but does not fire
    int ammoDropped = 0, ammoCollected = 0, moneyDropped = 0, moneyCollected = 0;

private:
    static constexpr float kMoneyLies = 19.5f;  // seconds: a money drop expires after 20
    std::vector<std::pair<const game::Pickup*, float>> m_Lying;  // pickups lying, with the time they were seen first
};

}  // namespace test
