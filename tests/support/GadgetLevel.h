#pragma once
// The small zombie level with what the gadgets need of a mission: the run-wide game object, a
// silent audio device, a mission switched off (its flow is not under test: only its zone and blast
// pools), the zone, blast pools of the given templates, the surface materials and the player
// standing at the origin. Gadgets come from their shipped templates, placed or thrown as an item
// does; zombies stand where they are put. For the runs through the player's gadget buttons the
// player is spawned again as a mission spawns it, with a loadout of gadgets, and uses one as its
// HUD button does.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/ZombieLevel.h"
#include "game/characters/ComponentGadgets.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/combat/ExplosionCache.h"
#include "game/core/Game.h"
#include "game/core/GameZone.h"
#include "game/core/Mission.h"
#include "game/core/TimeManager.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "support/ItemFromTemplate.h"

namespace test {

class GadgetLevel : public ZombieLevel {
protected:
    // A pool of one blast template, of `size` blasts.
    struct BlastPool {
        const char* path;
        int size;
    };
    enum class TimeManagerFirst { No, Yes };  // whether the level's time manager comes before the mission

    explicit GadgetLevel(std::initializer_list<BlastPool> pools, TimeManagerFirst timeFirst = TimeManagerFirst::No) {
        auto silent = std::make_unique<engine::SilentAudioDevice>();
        audio = silent.get();
        engine::AudioSystem::SetDevice(std::move(silent));
        engine::SceneObject::Create("Game").AddComponent<game::Game>();
        Step();
        if (timeFirst == TimeManagerFirst::Yes) AddTimeManager();
        engine::SceneObject& missionObject = engine::SceneObject::Create("Mission");
        mission = &missionObject.AddComponent<game::Mission>();
        missionObject.SetActive(false);
        zone = &engine::SceneObject::Create("Zone").AddComponent<game::GameZone>();
        mission->SetCurrentGameZone(zone);
        for (const BlastPool& pool : pools) {
            std::shared_ptr<engine::Prefab> blast = engine::Resources::Load<engine::Prefab>(pool.path);
            EXPECT_NE(blast, nullptr) << pool.path;
            mission->m_ExplosionCache.Definition.push_back({blast, pool.size});
            blasts.push_back(blast);
            blastPoolSizes.push_back(pool.size);
        }
        mission->m_ExplosionCache.Init();
        if (auto surfaces = engine::Resources::Load<engine::Prefab>("Effects/SurfaceMaterials")) engine::Instantiate(*surfaces);
        player = &SpawnPlayer();
        StepFrames(2, kLevelFrame);
        log.Clear();
    }
    ~GadgetLevel() override {
        if (respawned) game::ItemSettingsManager::ResetInstance();
        engine::AudioSystem::SetDevice(nullptr);
    }

    void AddTimeManager() { time = &engine::SceneObject::Create("Time").AddComponent<game::TimeManager>(); }

    // The blast template of the `index`th pool, and how many of its blasts are running.
    const std::shared_ptr<engine::Prefab>& Blast(size_t index) const { return blasts.at(index); }
    int RunningBlasts(const std::shared_ptr<engine::Prefab>& of) const {
        for (size_t i = 0; i < blasts.size(); ++i)
            if (blasts[i] == of) return blastPoolSizes[i] - mission->m_ExplosionCache.FreeCount(of);
        ADD_FAILURE() << "no pool of that blast";
        return 0;
    }

    using InitTo = test::InitTo;
    // An item from its shipped template at `at` along `dir`, the player's, as its item places or
    // throws it.
    engine::SceneObject& PlaceItem(const std::string& path, const engine::Vector3& at, const engine::Vector3& dir,
                                   InitTo to = InitTo::Root) {
        return test::PlaceItem(path, at, dir, player, to);
    }
    // A slow zombie that does not think: it stands where it is put.
    game::AgentHuman& StillZombie(const engine::Vector3& at) {
        game::AgentHuman& zombie =
            SpawnZombie(TemplateOf(game::E_AgentType::ZombieSlow1), game::E_AgentType::ZombieSlow1, at);
        zombie.BlackBoard.DontUpdate = true;
        return zombie;
    }
    // The same, two frames on (it has taken its place in the level).
    game::AgentHuman& StandingZombie(const engine::Vector3& at) {
        game::AgentHuman& zombie = StillZombie(at);
        StepFrames(2, kLevelFrame);
        return zombie;
    }
    static engine::SceneObject& Wall(const engine::Vector3& at, const engine::Vector3& size) {
        engine::SceneObject& object = engine::SceneObject::Create("Wall");
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        engine::Physics::SyncTransforms();
        return object;
    }

    // ----- Through the player's gadget buttons -----

    // The player as a mission spawns it, with `count` of each gadget in its loadout (slots in
    // order); `prepare` sees it before its first frames.
    template <class Prepare>
    void RespawnWithGadgets(std::initializer_list<game::E_ItemID> ids, int count, Prepare prepare) {
        auto& equipped = game::Game::Instance()->PlayerPersistentInfo().EquipList.Items;
        equipped.clear();
        int slot = 0;
        for (game::E_ItemID id : ids) {
            game::PPIItemData entry;
            entry.ID = id;
            entry.EquipSlotIdx = slot++;
            entry.Count = count;
            equipped.push_back(entry);
        }
        respawned = true;
        engine::Destroy(player->Owner());
        Step(kLevelFrame);
        player = &FromTemplate("Player/PlayerFPV");
        engine::SceneObject& object = player->Owner();
        object.SetActiveRecursively(true);
        game::Player::SetInstance(object.GetComponent<game::ComponentPlayer>());
        object.SendMessage("Activate", &SpawnAt<game::SpawnPointPlayer>({}, engine::Vector3::Forward()));
        prepare(*player);
        gadgets = object.GetComponent<game::ComponentGadgets>();
        controls = object.GetComponent<game::ComponentPlayer>();
        StepFrames(5, kLevelFrame);
    }
    void RespawnWithGadgets(std::initializer_list<game::E_ItemID> ids, int count) {
        RespawnWithGadgets(ids, count, [](game::AgentHuman&) {});
    }
    // How the player faces while it uses a gadget.
    enum class Body { Still, TurnedToo };
    // The player looks along `dir` (its body turned that way too, or left) and uses the gadget as
    // its HUD button does; steps until the gadget has been used (bounded). Whether it was.
    bool UseGadgetAlong(game::E_ItemID id, const engine::Vector3& dir, Body body = Body::Still) {
        player->BlackBoard.Desires.Rotation = engine::Quaternion::LookRotation(dir);
        if (body == Body::TurnedToo) player->GetTransform().SetRotation(engine::Quaternion::LookRotation({dir.x, 0.f, dir.z}));
        player->BlackBoard.FireDir = dir;
        const game::Item* item = gadgets != nullptr ? gadgets->GetGadget(id) : nullptr;
        if (item == nullptr) return false;
        const int before = item->Count();
        controls->Controls.UseGadgetDelegate(id);
        for (int frame = 0; frame < 5 * 30 && item->Count() == before; ++frame) {
            player->BlackBoard.FireDir = dir;
            Step(kLevelFrame);
        }
        return item->Count() == before - 1;
    }
    // The same, the player turned to look at `target`.
    bool UseGadgetAt(game::E_ItemID id, const engine::Vector3& target) {
        return UseGadgetAlong(id, (target - player->EyePosition()).Normalized(), Body::TurnedToo);
    }

    engine::SilentAudioDevice* audio = nullptr;
    game::TimeManager* time = nullptr;
    game::Mission* mission = nullptr;
    game::GameZone* zone = nullptr;
    game::AgentHuman* player = nullptr;
    game::ComponentGadgets* gadgets = nullptr;  // after RespawnWithGadgets
    game::ComponentPlayer* controls = nullptr;

private:
    static constexpr float kLevelFrame = 1.f / 30.f;  // seconds

    std::vector<std::shared_ptr<engine::Prefab>> blasts;
    std::vector<int> blastPoolSizes;
    bool respawned = false;
};

}  // namespace test
