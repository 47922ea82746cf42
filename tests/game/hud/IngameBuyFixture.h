#pragma once
// A buy station in front of the player built in code (PlayerTest), with the mission's GUI scene
// "Gui_16_9" loaded beside it on a 1280 x 720 screen and its HUD initialised for a mission that
// never runs, and shown. One money bag is worth 10 money (the player level row is set so); the
// player's record holds 5 money and the mission's money is 100. The station stands 3 m ahead of
// the camera, outside its zone until Enter().

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/SceneLoader.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/characters/PlayerFixture.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/HudIngameBuy.h"
#include "game/hud/IngameBuy.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace test {

class IngameBuyTest : public PlayerTest {
protected:
    static constexpr int kMoneyPerBag = 10;
    static constexpr int kRecordMoney = 5;
    static constexpr int kMissionMoney = 100;

    // The render system is the test's: a null one unless a screenshot test starts OpenGL and then
    // calls Build() itself.
    void SetUp() override {
        engine::RenderSystem::ResetGlobals();
        render.emplace(std::make_unique<engine::NullRenderBackend>());
        Build();
    }
    void Build() {
        engine::Screen::SetResolution(1280, 720);
        Spawn();
        built = engine::SceneLoader::LoadSceneNow("Gui_16_9", engine::LoadSceneMode::Additive);
        if (!built) return;
        engine::SceneObject* shipped = engine::SceneObject::Find("Hud");
        hud = shipped != nullptr ? shipped->GetComponent<game::GuiHUD>() : nullptr;
        built = hud != nullptr;
        if (!built) return;
        StepFrames(3);  // the GUI platform and its layouts initialise
        engine::SceneObject& stub = engine::SceneObject::Create("MissionStub");
        stub.SetActive(false);
        hud->Init(stub.AddComponent<game::Mission>());
        hud->Show();
        SetMoneyPerBag(kMoneyPerBag);
        game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
        record.PlayerData.Params.Money = kRecordMoney;
        record.AddRoundMoney(kMissionMoney - record.roundMoney());
        Step();
    }
    ~IngameBuyTest() override {
        runtime.reset();
        render.reset();
        engine::RenderSystem::ResetGlobals();
    }

    // The player level row's money per zombie such that one bag is worth `money`.
    static void SetMoneyPerBag(int money) {
        auto* row = const_cast<game::PlayerLevelData::PlayerLevelInfo*>(game::GameplayData::Instance().CurrentRow());
        if (row == nullptr) return;
        for (int perZombie = 1; perZombie < 10 * money; ++perZombie) {
            row->moneyPerZombie = perZombie;
            if (game::GameplayData::Instance().MoneyPerZombie() >= money) return;
        }
    }

    // A station of the type 3 m ahead of the camera (set up by its first frame).
    game::IngameBuy& Station(game::IngameBuyType type, int bags = 2, float cooldownWaves = 2.f, int firstWaves = 0,
                             const std::string& name = "Station") {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.SetActive(false);
        auto& station = object.AddComponent<game::IngameBuy>();
        station.m_Type = type;
        station.m_BaseCostInMoneyBags = bags;
        station.m_ColldownWaves = cooldownWaves;
        station.m_WavesToEnableFirstTime = firstWaves;
        station.m_Enabled = true;
        object.SetActive(true);
        LookAt(station, true);
        Step();
        return station;
    }
    // Puts the station straight ahead of the camera (3 m) or beside it (3 m to the right).
    void LookAt(game::IngameBuy& station, bool ahead) const {
        const engine::Transform& eye = engine::Camera::Main()->Owner().GetTransform();
        engine::Vector3 forward = eye.Forward();
        forward.y = 0.f;
        forward = forward.Normalized();
        const engine::Vector3 right(forward.z, 0.f, -forward.x);
        station.GetTransform().SetPosition(eye.Position() + (ahead ? forward : right) * 3.f);
    }
    void Enter(game::IngameBuy& station) { station.OnTriggerEnter(*agent->CharacterController()); }
    void Leave(game::IngameBuy& station) { station.OnTriggerExit(*agent->CharacterController()); }
    void SetKills(int kills) { game->MissionResultData.KilledZombies = kills; }
    game::HudIngameBuy& Panel() const { return *game::GuiHUD::hudIngameBuy(); }
    float MaxHealth() const { return agent->BlackBoard.RealMaxHealth(); }

    std::optional<engine::RenderSystem> render;
    bool built = false;
    game::GuiHUD* hud = nullptr;
};

}  // namespace test
