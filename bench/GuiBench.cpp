// Cost of the own GUI's frame with 1,000 widgets shown in one layout (one batched renderer), of
// which as many as the argument move each frame (goal: the cost follows what changed; no
// allocation). The whole frame runs: the layout pass over the widgets, the renderer writing its
// changed quads into the mesh, the render pass on the null backend.
//
// FriendsScreenRefill: a frame of the city with the account menu open on the friends screen, its
// table of five lines refilled in that frame as a change of the friend list asks (argument 0: the
// same page again; 1: the two pages of ten friends in turn, so every label changes; 2: no refill,
// the city's own frame under the open menu, to tell its cost from the table's). Goal: 0.2 ms for
// the frame; no heap allocation once shown.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "HeadlessRun.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "game/city/CityManager.h"
#include "game/online/FriendList.h"
#include "game/online/FriendListView.h"
#include "game/online/FriendsScreen.h"
#include "game/online/GameCloudManager.h"
#include "game/online/SafeHaven.h"
#include "engine/anim/Animation.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceProfile.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Platform.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

SceneObject& Child(const std::string& name, SceneObject& parent) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
}

void GuiWidgets1000(benchmark::State& state) {
    const int moving = static_cast<int>(state.range(0));
    PlatformLog::SetStderrEnabled(false);
    std::optional<Runtime> runtime(std::in_place);
    DeviceProfile::SetCurrent(DeviceProfile{});
    Screen::SetResolution(960, 640);
    ScriptedInput::Install();
    std::optional<RenderSystem> render(std::in_place, std::make_unique<NullRenderBackend>());
    auto texture = Texture2D::Create(256, 256);
    auto atlas = Material::Create("Sprites/Default");
    atlas->SetMainTexture(texture);

    SceneObject& managerObject = SceneObject::Create("GuiManager");
    managerObject.SetActive(false);
    auto& manager = managerObject.AddComponent<game::QVGuiManager>();
    manager.UILayer = 1u << 27;
    managerObject.SetActive(true);
    SceneObject& platformObject = SceneObject::Create("Platform");
    auto& platform = platformObject.AddComponent<game::GUIBase_Platform>();
    platform.m_Width = 960;
    platform.m_Height = 640;
    SceneObject& pivotObject = Child("Pivot", platformObject);
    pivotObject.AddComponent<Animation>().m_PlayAutomatically = false;
    pivotObject.AddComponent<game::GUIBase_Pivot>();
    SceneObject& layoutObject = Child("Layout", pivotObject);
    layoutObject.AddComponent<Animation>().m_PlayAutomatically = false;
    auto& layout = layoutObject.AddComponent<game::GUIBase_Layout>();
    std::vector<Transform*> widgets;
    for (int i = 0; i < 1000; ++i) {  // a 40 x 25 grid of 20 x 20 squares
        SceneObject& object = Child("W", layoutObject);
        object.GetTransform().SetLocalPosition(Vector3((i % 40) * 24.f + 12.f, (i / 40) * 24.f + 12.f, 0.f));
        auto& widget = object.AddComponent<game::GUIBase_Widget>();
        widget.m_Material = atlas;
        widget.m_Width = 20.f;
        widget.m_Height = 20.f;
        widgets.push_back(&object.GetTransform());
    }
    runtime->StepFrames(2, kFrame);
    manager.ShowLayout(&layout, true);
    runtime->StepFrames(30, kFrame);

    float x = 0.f;
    const auto frame = [&] {
        x += 1.f;
        for (int i = 0; i < moving; ++i) {
            Transform& t = *widgets[static_cast<size_t>(i * 37 % 1000)];
            const Vector3 p = t.LocalPosition();
            t.SetLocalPosition(Vector3(p.x, p.y + (static_cast<int>(x) % 2 == 0 ? 1.f : -1.f), 0.f));
        }
        runtime->Step(kFrame);
    };
    for (int i = 0; i < 10; ++i) frame();  // the scratch lists reach their sizes
    const bench::AllocationCount allocations(state);
    for (auto _ : state) frame();
    allocations.Report();  // goal: 0
    render.reset();
    runtime.reset();
    Input::SetBackend(nullptr);
    Screen::Reset();
    PlatformLog::SetStderrEnabled(true);
}
BENCHMARK(GuiWidgets1000)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void FriendsScreenRefill(benchmark::State& state) {
    enum Refill { kSamePage = 0, kTurnPages = 1, kNone = 2 };
    const auto mode = static_cast<Refill>(state.range(0));
    {
        bench::HeadlessRun run;
        Preferences::SetInt("intro_video", 1);
        game::FriendListView* view = nullptr;
        if (SceneLoader::LoadSceneNow("City")) {
            run.runtime->StepFrames(60, kFrame);
            game::SafeHaven* menu = game::SafeHaven::Instance();
            game::FriendList* friends = game::GameCloudManager::friendList();
            if (menu != nullptr && friends != nullptr && game::CityManager::Instance() != nullptr) {
                game::CityManager::Instance()->HideoutActivated();
                run.runtime->StepFrames(3, kFrame);
                menu->ShowScreen("Friends", false);
                friends->RebuildFriendList(
                    R"(["annabel","bertram","carla","dominik","eleonora","florian","gwendolyn","hieronymus","ida","jaromir"])");
                run.runtime->StepFrames(10, kFrame);
                if (game::FriendsScreen* screen = menu->friendsScreen()) view = screen->friendsView();
            }
        }
        if (view == nullptr || view->lineCount() != 5) {
            state.SkipWithError("the friends screen did not open");
        } else {
            int frame = 0;
            const auto refill = [&] {
                if (mode == kTurnPages) {
                    if (frame++ % 2 == 0)
                        view->NextPage();
                    else
                        view->PrevPage();
                } else if (mode == kSamePage) {
                    view->SetUpdateNeeded();  // as the friend list's change event does
                }
                run.runtime->Step(kFrame);
            };
            for (int i = 0; i < 10; ++i) refill();  // every label has shown both texts once
            const bench::AllocationCount allocations(state);
            for (auto _ : state) refill();
            allocations.Report();  // goal: 0
        }
    }
    Screen::Reset();
}
BENCHMARK(FriendsScreenRefill)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
