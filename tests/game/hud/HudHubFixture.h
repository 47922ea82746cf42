#pragma once
// The hub of the mission's GUI scene (the shipped "Gui_16_9" over a null renderer) with its built
// controllers (crosshair, radar) and probe controllers in every other slot, initialised for a
// mission that never runs (its object stays inactive) and shown. Probes record what the hub asks of
// them; the clock of the refresh is the test's (Refresh(t, dt)).

#include <memory>
#include <vector>

#include "ContestButtonsFixture.h"
#include "engine/render/NullRenderBackend.h"
#include "game/core/Mission.h"
#include "game/hud/HudComponent.h"

namespace test {

class ProbeHudComponent : public game::HudComponent {
public:
    void Init() override { ++inits; }
    void LateUpdate(float deltaTime) override {
        ++frames;
        lastDelta = deltaTime;
    }
    void LateUpdate100ms() override { ticks100.push_back(clock != nullptr ? *clock : 0.f); }
    void LateUpdate200ms() override { ticks200.push_back(clock != nullptr ? *clock : 0.f); }
    void Reset() override { ++resets; }
    void ShowWidgets(bool on) override { shown = on; }
    bool VisibleOnStart() override { return visibleOnStart; }
    void HandleAction(game::AgentAction* /*action*/) override { ++actions; }

    const float* clock = nullptr;
    bool visibleOnStart = true;
    bool shown = false;  // the last ShowWidgets
    int inits = 0, frames = 0, resets = 0, actions = 0;
    float lastDelta = 0.f;
    std::vector<float> ticks100, ticks200;
};

class HudHubTest : public ContestButtonsTest {
protected:
    HudHubTest() {
        engine::RenderSystem::ResetGlobals();
        render.emplace(std::make_unique<engine::NullRenderBackend>());
        built = BuildScene(false);
        if (!built) return;
        for (int slot = 0; slot < game::GuiHUD::kHudComponentCount; ++slot) {
            if (hud->GetHudComponent(slot) != nullptr) continue;
            auto probe = std::make_unique<ProbeHudComponent>();
            probe->clock = &now;
            probes[static_cast<size_t>(slot)] = probe.get();
            hud->SetHudComponent(slot, std::move(probe));
        }
        engine::SceneObject& stub = engine::SceneObject::Create("MissionStub");
        stub.SetActive(false);
        mission = &stub.AddComponent<game::Mission>();
        hud->Init(*mission);
        hud->Show();
    }
    // One refresh `dt` seconds after the last.
    void Refresh(float dt) {
        now += dt;
        hud->Refresh(now, dt);
    }
    ProbeHudComponent* Probe(int slot) const { return probes[static_cast<size_t>(slot)]; }
    // A probe in place of the slot's controller (built or not), shown as after the hub's Init.
    ProbeHudComponent& PutProbe(int slot) {
        auto probe = std::make_unique<ProbeHudComponent>();
        probe->clock = &now;
        ProbeHudComponent& put = *probe;
        probes[static_cast<size_t>(slot)] = probe.get();
        hud->SetHudComponent(slot, std::move(probe));
        put.Show(true);
        return put;
    }
    // The probe of the first slot that has no built controller.
    ProbeHudComponent* FirstProbe() const {
        for (ProbeHudComponent* probe : probes)
            if (probe != nullptr) return probe;
        return nullptr;
    }
    game::HudComponent& Slot(int slot) const { return *hud->GetHudComponent(slot); }

    bool built = false;
    float now = 0.f;
    std::array<ProbeHudComponent*, game::GuiHUD::kHudComponentCount> probes{};
};

}  // namespace test
