// A level script loaded from a scene file (tests/data/core/Scenes/LevelScripting.json): the flags
// and the wiring come from level data, run together, and the flags survive a checkpoint.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScriptProbe.h"
#include "engine/data/DataPath.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameBlackboard.h"
#include "game/core/NESController.h"
#include "game/core/NESLogicAnd.h"
#include "support/EngineFixture.h"

namespace {

using State = game::GameEvents::E_State;
using Strings = std::vector<std::string>;

class LevelScriptingSceneTest : public test::EngineTest {
protected:
    LevelScriptingSceneTest() : m_previousRoot(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/core");
        engine::Preferences::Install(nullptr);
    }
    ~LevelScriptingSceneTest() override {
        game::GameBlackboard::ClearInstance();
        if (!m_previousRoot.empty()) engine::DataPath::SetRoot(m_previousRoot);
    }

    template <class T>
    static T& Get(std::string_view path) {
        engine::SceneObject* object = engine::SceneObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object->GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

private:
    std::filesystem::path m_previousRoot;
};

TEST_F(LevelScriptingSceneTest, FlagsDriveTheWiringAndSurviveACheckpoint) {
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("LevelScripting"));
    ASSERT_EQ(log.ErrorCount(), 0) << log.Text();
    game::GameBlackboard* blackboard = game::GameBlackboard::Instance();
    ASSERT_NE(blackboard, nullptr);
    game::GameEvents& flags = blackboard->GameEvents();
    EXPECT_EQ(flags.Names(), (Strings{"RESET", "DoorOpen", "AlarmOn"}));
    EXPECT_EQ(flags.GetState("AlarmOn"), State::True);

    auto& controller = Get<game::NESController>("_GameZone");
    auto& switchProbe = Get<test::ScriptProbe>("_GameZone/Switch");
    auto& lamp = Get<test::ScriptProbe>("_GameZone/Lamp");
    auto& gate = Get<game::NESLogicAnd>("_GameZone/Gate");
    engine::SceneObject* door = engine::SceneObject::Find("_GameZone/Door");
    ASSERT_EQ(controller.m_GameLogicInteractions.size(), 2u);
    EXPECT_TRUE(gate.m_Controller == &controller);
    flags.AddEventChangeHandler("DoorOpen", {switchProbe, &test::ScriptProbe::OnFlag});

    // The flag change raises the switch's event: the gate is powered on the next frame and,
    // satisfied, raises its own event.
    flags.Update("DoorOpen", State::True);
    flags.Update("AlarmOn", State::False);
    EXPECT_EQ(switchProbe.flags, Strings{"DoorOpen=1"});
    EXPECT_EQ(controller.ActiveEvents(), 3);  // the disabled action does not wait
    Step(0.125f);
    EXPECT_TRUE(gate.m_Properties[0].m_ActualValue);
    EXPECT_EQ(controller.ActiveEvents(), 4);
    StepFrames(8, 0.125f);  // t = 1.125
    EXPECT_EQ(lamp.Methods(), (Strings{"TakeObject(Door)", "Pong", "TakeInt(2)"}));
    EXPECT_FLOAT_EQ(lamp.calls[0].time, 0.25f);
    EXPECT_FLOAT_EQ(lamp.calls[1].time, 0.375f);
    EXPECT_FLOAT_EQ(lamp.calls[2].time, 0.5f);
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_EQ(controller.ActiveEvents(), 0);

    // The checkpoint: flags saved, the level loaded again from its data, the flags read back
    // without calling handlers.
    blackboard->Save_Save();
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("LevelScripting"));
    blackboard = game::GameBlackboard::Instance();
    ASSERT_NE(blackboard, nullptr);
    game::GameEvents& reloaded = blackboard->GameEvents();
    EXPECT_EQ(reloaded.GetState("DoorOpen"), State::False);  // the level data's state
    auto& newSwitch = Get<test::ScriptProbe>("_GameZone/Switch");
    reloaded.AddEventChangeHandler("DoorOpen", {newSwitch, &test::ScriptProbe::OnFlag});
    blackboard->Save_Load();
    EXPECT_EQ(reloaded.States(), (std::vector<State>{State::False, State::True, State::False}));
    EXPECT_TRUE(newSwitch.flags.empty());
    EXPECT_EQ(Get<game::NESController>("_GameZone").ActiveEvents(), 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
