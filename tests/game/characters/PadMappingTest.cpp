// The game pad's bindings: the defaults per pad name, the stored form per slot, the remap menu,
// the axis latches, damaged stored data, and the pad scheme's sticks and buttons.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ControlSchemesFixture.h"
#include "engine/imgui/ImmediateGui.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/prefs/SqlitePreferences.h"
#include "engine/render/RenderSystem.h"
#include "game/characters/PlayerControlsGamepad.h"
#include "game/characters/custom_inputs.h"

namespace {

using engine::ImmediateGui;
using engine::KeyCode;
using engine::Preferences;
using game::custom_inputs;
using JoyInput = custom_inputs::JoyInput;
using Axis = custom_inputs::E_JoystickAxis;
using E_Input = game::PlayerControlsGamepad::E_Input;

constexpr int kInputs = 11;

class PadMappingTest : public test::ControlSchemesTest {
protected:
    PadMappingTest() {
        engine::RenderSystem::ResetGlobals();
        gui.emplace();
    }
    ~PadMappingTest() override {
        gui.reset();
        engine::RenderSystem::ResetGlobals();
    }

    // Plugs in a pad of that name (unplugging the one before) and makes the bindings anew, as at
    // the start of a run.
    custom_inputs& Connect(const std::string& name) {
        Unplug();
        if (!name.empty()) pad = input->ConnectJoystick(name);
        Step();
        return Fresh();
    }
    void Unplug() {
        if (pad != 0) input->DisconnectJoystick(pad);
        pad = 0;
    }
    custom_inputs& Fresh() {
        if (custom_inputs* old = custom_inputs::Existing()) engine::DestroyImmediate(old->Owner());
        custom_inputs* made = custom_inputs::Instance();
        EXPECT_NE(made, nullptr);
        return *made;
    }
    static JoyInput B(int button) { return {static_cast<KeyCode>(350 + button), -1}; }
    // The remap menu's row button of input `i` clicked in the next pass.
    void ClickRow(const custom_inputs& inputs, int i) {
        ImmediateGui::ScriptClick(engine::Vector2(inputs.InputBox1_X + 5.f,
                                                  inputs.Boxes_Y + static_cast<float>(i + 1) * inputs.BoxesMargin_Y + 5.f));
    }

    std::optional<engine::ImmediateGuiContext> gui;
    int pad = 0;
};

TEST_F(PadMappingTest, DefaultsFollowTheExactPadName) {
    struct Row {
        std::string name;
        std::vector<JoyInput> expected;
    };
    const std::vector<Row> rows = {
        {"Microsoft X-Box 360 pad", custom_inputs::X360Default},
        {"Microsoft X-Box 360 pad ", custom_inputs::EmptyDefaults},
        {"Logitech Logitech Dual Action", custom_inputs::LogitechDualDefault},
        {"Sony PLAYSTATION(R)3 Controller", custom_inputs::PS3Default},
        {"Generic X-Box pad", custom_inputs::LogitechF710Default},
        {"", custom_inputs::EmptyDefaults},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("'" + row.name + "'");
        custom_inputs& inputs = Connect(row.name);
        EXPECT_EQ(inputs.inputK, row.expected);
        EXPECT_EQ(inputs.HasDefaultConfig(row.name), row.expected != custom_inputs::EmptyDefaults);
    }
    // The stored form of the Dual Action's table.
    const auto [keys, axes] = custom_inputs::ToTexts(custom_inputs::LogitechDualDefault, kInputs);
    EXPECT_EQ(keys, "357*355*359*0*0*356*351*352*353*350*0*");
    EXPECT_EQ(axes, "-1*-1*-1*8*9*-1*-1*-1*-1*-1*11*");
}

// A binding remapped in the menu is saved when the menu closes and comes back for the same pad.
TEST_F(PadMappingTest, RemappedBindingIsSavedAndReloadedByPadName) {
    custom_inputs& inputs = Connect("Logitech Logitech Dual Action");
    bool hidden = false;
    inputs.m_OnHideDelegate = [&] { hidden = true; };
    inputs.ShowConfig();
    Step();
    EXPECT_NE(ImmediateGui::FindWidget("Game pad buttons"), nullptr);
    EXPECT_NE(ImmediateGui::FindWidget("Joystick Axis 5 +"), nullptr);  // the previous-weapon row
    ClickRow(inputs, static_cast<int>(E_Input::Reload));
    Step();
    ASSERT_EQ(inputs.inputButtonIndex, static_cast<int>(E_Input::Reload));
    input->KeyDown(KeyCode::Joystick1Button7);  // the fire button's
    Step();
    EXPECT_EQ(inputs.inputButtonIndex, -1);
    EXPECT_EQ(inputs.inputK[static_cast<size_t>(E_Input::Reload)], B(7));
    EXPECT_EQ(inputs.inputK[static_cast<size_t>(E_Input::Fire)], JoyInput{});  // no duplicates
    input->KeyUp(KeyCode::Joystick1Button7);
    ImmediateGui::ScriptClick("Done");
    Step();
    EXPECT_FALSE(inputs.IsMenuOn());
    EXPECT_TRUE(hidden);
    EXPECT_EQ(Preferences::GetString("GamepadName0"), "Logitech Logitech Dual Action");
    EXPECT_EQ(Preferences::GetString("GamepadKeys0"), "0*357*359*0*0*356*351*352*353*350*0*");
    EXPECT_EQ(Preferences::GetString("GamepadAxis0"), "-1*-1*-1*8*9*-1*-1*-1*-1*-1*11*");
    EXPECT_EQ(Preferences::GetInt("GamepadLength0"), kInputs);
    EXPECT_EQ(Preferences::GetInt("ConfigLastSaveSlot", -1), 0);

    // Another pad keeps its defaults; the first one gets its own binding back.
    EXPECT_EQ(Connect("Generic X-Box pad").inputK, custom_inputs::LogitechF710Default);
    custom_inputs& again = Connect("Logitech Logitech Dual Action");
    EXPECT_EQ(again.inputK[static_cast<size_t>(E_Input::Reload)], B(7));
    EXPECT_TRUE(again.HasStoredConfig("Logitech Logitech Dual Action"));

    // Defaults: every slot forgotten, the pad's own defaults back.
    again.ResetToDefaults();
    EXPECT_EQ(again.inputK, custom_inputs::LogitechDualDefault);
    EXPECT_FALSE(Preferences::HasKey("GamepadName0"));
    EXPECT_FALSE(Preferences::HasKey("ConfigLastSaveSlot"));
}

TEST_F(PadMappingTest, CaptureIgnoresEscapeAndTakesAxesPastTheirThreshold) {
    custom_inputs& inputs = Connect("Some Pad");
    inputs.ShowConfig();
    Step();
    ClickRow(inputs, static_cast<int>(E_Input::Fire));
    Step();
    ASSERT_EQ(inputs.inputButtonIndex, 0);
    ImmediateGui::ScriptKey(KeyCode::Escape);
    Step();
    EXPECT_EQ(inputs.inputButtonIndex, 0);  // still capturing, nothing bound
    EXPECT_EQ(inputs.inputK[0], JoyInput{});
    input->SetJoystickAxis(pad, 7, -0.7f);  // "Joystick_8b" at 0.7: below the 0.8 a trigger needs
    Step();
    EXPECT_EQ(inputs.inputButtonIndex, 0);
    input->SetJoystickAxis(pad, 7, -0.9f);
    Step();
    EXPECT_EQ(inputs.inputK[0], (JoyInput{KeyCode::None, static_cast<int>(Axis::Joystick_8b)}));
    EXPECT_EQ(inputs.GetButtonLabel(0), "Joystick Axis 8 -");
    EXPECT_EQ(inputs.GetButtonLabel(1), "None");
    input->SetJoystickAxis(pad, 7, 0.f);
    // A key typed on a keyboard-like pad is taken as it is.
    ClickRow(inputs, static_cast<int>(E_Input::Aim));
    Step();
    ImmediateGui::ScriptKey(KeyCode::Alpha6);
    Step();
    EXPECT_EQ(inputs.inputK[static_cast<size_t>(E_Input::Aim)], (JoyInput{KeyCode::Alpha6, -1}));
}

// Each new pad name takes the slot after the last written; the eleventh overwrites the oldest.
TEST_F(PadMappingTest, SlotsAreUsedInTurnAndWrapAfterTheTenth) {
    for (int i = 0; i <= custom_inputs::MaxSaveSlots; ++i) {
        custom_inputs& inputs = Connect("Pad " + std::to_string(i));
        EXPECT_EQ(custom_inputs::FindSaveSlot("Pad " + std::to_string(i)), i % custom_inputs::MaxSaveSlots);
        inputs.CloseAndSaveConfig();
    }
    EXPECT_EQ(Preferences::GetString("GamepadName0"), "Pad 10");
    EXPECT_EQ(Preferences::GetString("GamepadName9"), "Pad 9");
    EXPECT_EQ(custom_inputs::StoredConfigIndex("Pad 0"), -1);
    EXPECT_EQ(custom_inputs::FindSaveSlot("Pad 5"), 5);  // a stored name keeps its slot
    EXPECT_EQ(custom_inputs::FindSaveSlot("Pad 11"), 1);
}

// Closing the menu with no pad connected stores nothing and leaves other pads' slots alone.
TEST_F(PadMappingTest, NoPadConnectedSavesNothing) {
    Connect("Pad A").CloseAndSaveConfig();
    Preferences::SetInt("ConfigLastSaveSlot", 9);  // the next new name would go to slot 0
    custom_inputs& inputs = Connect("");
    inputs.ShowConfig();
    inputs.CloseAndSaveConfig();
    EXPECT_EQ(Preferences::GetString("GamepadName0"), "Pad A");
    EXPECT_FALSE(Preferences::HasKey("GamepadName1"));
    EXPECT_EQ(Preferences::GetInt("ConfigLastSaveSlot"), 9);
}

// Stored slots that do not load are deleted and the pad starts unbound; parts that do not parse or
// name no axis read as unbound.
TEST_F(PadMappingTest, DamagedStoredBindingsLoadAsUnbound) {
    const std::string name = "Logitech Logitech Dual Action";
    const auto [goodKeys, goodAxes] = custom_inputs::ToTexts(custom_inputs::LogitechDualDefault, kInputs);
    struct Row {
        std::string what;
        std::string keys, axes;
        int length;
        bool slotKept;
        std::string error;
    };
    const std::vector<Row> rows = {
        {"wrong length", goodKeys, goodAxes, 9, false, "savedLength (9) do not match DescriptionString.Length (11)"},
        {"empty texts", "", "", kInputs, false, "Load failed - empty strings"},
        {"too few parts", "1*2*3*", goodAxes, kInputs, false, "lengt of parset strings do not match:11,4,12"},
        {"bad parts", "x*355*359*0*0*356*351*352*353*350*0*", "-1*-1*-1*8*banana*16*-2*99*-1*-1*11*", kInputs, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Preferences::DeleteAll();
        custom_inputs::Save(3, name, row.keys, row.axes, row.length);
        log.Clear();
        custom_inputs& inputs = Connect(name);
        EXPECT_EQ(Preferences::HasKey("GamepadName3"), row.slotKept);
        if (!row.error.empty()) {
            EXPECT_TRUE(log.Contains(row.error));
            EXPECT_TRUE(log.Contains("Load from slot3 failed, deleting saved data"));
            EXPECT_EQ(inputs.inputK, custom_inputs::EmptyDefaults);
        } else {
            EXPECT_EQ(inputs.inputK[0], JoyInput{});  // "x": no key
            EXPECT_EQ(inputs.inputK[4].joyAxis, -1);  // "banana": no axis, not the stick's "up"
            EXPECT_EQ(inputs.inputK[5].joyAxis, -1);  // 16: past the table
            EXPECT_EQ(inputs.inputK[6].joyAxis, -1);
            EXPECT_EQ(inputs.inputK[7].joyAxis, -1);
            EXPECT_EQ(inputs.inputK[3].joyAxis, static_cast<int>(Axis::Joystick_5a));
            EXPECT_EQ(inputs.inputK[1], B(5));
        }
    }
}

// An axis-bound input goes down on the first frame above 0.95 and up on the first below 0.1.
TEST_F(PadMappingTest, AxisBindingsLatchTheirPressAndRelease) {
    custom_inputs& inputs = Connect("Microsoft X-Box 360 pad");  // fire on "Joystick_8b"
    struct FrameRow {
        float value;  // of "Joystick_8b" (axis 8 pulled negative)
        bool held, down, up;
    };
    const std::vector<FrameRow> frames = {
        {0.5f, false, false, false}, {0.5f, false, false, false}, {0.97f, true, true, false},
        {1.f, true, false, false},   {0.5f, false, false, false}, {0.05f, false, false, true},
        {0.f, false, false, false},  {0.99f, true, true, false},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        input->SetJoystickAxis(pad, 7, -frames[i].value);
        Step();
        EXPECT_EQ(inputs.IsInput(0), frames[i].held);
        EXPECT_EQ(inputs.IsInputDown(0), frames[i].down);
        EXPECT_EQ(inputs.IsInputUp(0), frames[i].up);
    }
}

// A scripted pad moves, looks and fires through the scheme while the HUD is shown.
TEST_F(PadMappingTest, PadSchemeWritesMoveLookAndButtons) {
    Connect("Logitech Logitech Dual Action");
    StartStates();
    ASSERT_NE(states->GamepadControls, nullptr);
    input->SetJoystickAxis(pad, 0, 0.6f);   // HorizontalMove
    input->SetJoystickAxis(pad, 1, -0.8f);  // VerticalMove (up the stick)
    input->SetJoystickAxis(pad, 3, 0.5f);   // HorizontalView
    Frame();
    EXPECT_NEAR((states->Move.Direction - engine::Vector3(0.6f, 0.f, 0.8f)).Magnitude(), 0.f, 1e-4f);
    EXPECT_NEAR(states->Move.Force, 1.f, 1e-4f);
    EXPECT_NEAR(states->View.YawAdd, 0.5f * 2.f, 1e-4f);
    // The look turns at most 360 degrees a second.
    game::GuiOptions::sensitivity = 10.f;
    input->SetJoystickAxis(pad, 3, 1.f);
    Frame();
    EXPECT_NEAR(states->View.YawAdd, 6.f, 1e-3f);

    input->KeyDown(KeyCode::Joystick1Button7);  // fire
    input->KeyDown(KeyCode::Joystick1Button5);  // reload
    Frame();
    input->KeyUp(KeyCode::Joystick1Button7);
    input->KeyUp(KeyCode::Joystick1Button5);
    Frame();
    EXPECT_EQ(counts.fireDown, 1);
    EXPECT_EQ(counts.fireUp, 1);
    EXPECT_EQ(counts.reload, 1);
    hud->SetGadgets({game::E_ItemID::None, game::E_ItemID::Mine});
    input->KeyDown(KeyCode::Joystick1Button2);  // item 2: slot 1
    input->SetJoystickAxis(pad, 5, -1.f);      // action: "Joystick_6b" (axis 6 pulled negative)
    Frame();
    EXPECT_EQ(counts.gadgets, std::vector<game::E_ItemID>{game::E_ItemID::Mine});
    EXPECT_EQ(hud->SimulatedActions(), 1);

    hud->Hide();  // a hidden HUD: nothing is read
    input->SetJoystickAxis(pad, 0, 1.f);
    Frame();
    EXPECT_EQ(states->Move.Force, 0.f);
}

// The binding survives a restart of the run that keeps the preferences file.
TEST_F(PadMappingTest, RemappedBindingSurvivesARestartOverTheSamePreferencesFile) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("korvanth-pad-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    const auto run = [&](const std::function<void(custom_inputs&)>& body) {
        gui.reset();
        Restart();
        engine::Preferences::Install(std::make_unique<engine::SqlitePreferences>(file.string()));
        input = &engine::ScriptedInput::Install();
        gui.emplace();
        pad = 0;
        engine::SceneObject::Create("Game").AddComponent<game::Game>();
        body(Connect("Microsoft X-Box 360 pad"));
        engine::Preferences::Save();
    };
    run([&](custom_inputs& inputs) {
        inputs.ShowConfig();
        Step();
        ClickRow(inputs, static_cast<int>(E_Input::Aim));
        Step();
        input->KeyDown(KeyCode::Joystick1Button9);
        Step();
        ImmediateGui::ScriptClick("Done");
        Step();
    });
    run([&](custom_inputs& inputs) {
        EXPECT_EQ(inputs.inputK[static_cast<size_t>(E_Input::Aim)], B(9));
        EXPECT_EQ(inputs.inputK[static_cast<size_t>(E_Input::Fire)], custom_inputs::X360Default[0]);
    });
    engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
    std::filesystem::remove(file);
}

}  // namespace
