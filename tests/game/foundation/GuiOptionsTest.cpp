/*
 * Drives the static GuiOptions through Load, Save, ResetToDefaults and the left-hand switch,
 * against a Preferences store that starts empty. Load fills the fields from the store, or from
 * defaults that partly depend on the current DeviceProfile, and Save writes them back. The
 * left-hand switch rewrites control offsets, so the shown position, OrigPos plus Offset, crosses
 * the screen. Since all this state is static, the fixture begins every test as a new run on a
 * 1280x720 device. Mirroring needs a HUD that reports ready; until then it stays pending in a
 * flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Screen.h"
#include "game/foundation/DeviceInfo.h"
#include "game/foundation/GuiOptions.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Scheme = GuiOptions::E_ControlScheme;

// The default arguments describe a device whose default graphic detail is 0, so a row names only
// what it varies.
DeviceProfile Device(int width, int height, const char* vendor = "Qualcomm", const char* name = "Adreno 320",
                     int processors = 4) {
    DeviceProfile device;
    device.screenWidth = width;
    device.screenHeight = height;
    device.graphicsDeviceVendor = vendor;
    device.graphicsDeviceName = name;
    device.processorCount = processors;
    return device;
}

// Every control in mirroring order.
std::vector<GuiOptions::ControlPos*> AllControls() {
    // Pointers to the static controls, so a list taken once stays valid across
    // ResetToStartupValues. The order also numbers the controls in the save test: the fire button
    // is 0 and the first gadget is 6.
    std::vector<GuiOptions::ControlPos*> all{&GuiOptions::FireUseButton, &GuiOptions::PauseButton,
                                             &GuiOptions::WeaponButton,  &GuiOptions::MoveStick,
                                             &GuiOptions::ReloadButton,  &GuiOptions::AimButton};
    for (auto& gadget : GuiOptions::GadgetButtons) all.push_back(&gadget);
    return all;
}

class GuiOptionsTest : public test::EngineTest {
protected:
    GuiOptionsTest() { Fresh(Device(1280, 720)); }
    // Leaves the static options, profile, screen and preferences as a following test expects to
    // find them, whichever fixture that test uses.
    ~GuiOptionsTest() override {
        GuiOptions::ResetToStartupValues();
        DeviceProfile::SetCurrent(DeviceProfile{});
        Screen::Reset();
        Preferences::DeleteAll();
    }

    // A new run on `device` with an empty preferences store.
    static void Fresh(const DeviceProfile& device) {
        DeviceProfile::SetCurrent(device);
        Screen::Reset();
        Preferences::DeleteAll();
        GuiOptions::ResetToStartupValues();
        // Puts the grade back to Auto, which the first-run test relies on in its last check.
        DeviceInfo::Reset();
    }

    // A HUD that is ready and records the hooks in the order they are raised.
    void AttachHud() {
        // Without a query that answers true, SetNewLeftHandAiming would only mark the mirroring as
        // pending and neither hook would be recorded.
        GuiOptions::SetHudReadyQuery([] { return true; });
        GuiOptions::ControlsMirrored().Add([this] { calls.push_back("UpdateControlsPosition"); });
        GuiOptions::TouchControlsChanged().Add([this] { calls.push_back("OnControlSchemeChange"); });
    }

    std::vector<std::string_view> calls;  // the names are literals
};

TEST_F(GuiOptionsTest, FirstRunUsesDefaultsForEveryAbsentKey) {
    struct Case {
        DeviceProfile device;
        float sensitivity;
        int graphicDetail;
    };
    // The higher sensitivity applies when the longer side exceeds 960 or the shorter exceeds 640.
    // So 960x640 gets 1.8, while one more pixel on either side gives 4.0.
    const Case cases[] = {
        {Device(1280, 720), 4.0f, 0},
        {Device(800, 480), 1.8f, 0},
        {Device(960, 640), 1.8f, 0},   // neither side beyond the high-definition limits
        {Device(961, 640), 4.0f, 0},
        {Device(960, 641), 4.0f, 0},
        {Device(640, 961), 4.0f, 0},   // portrait: the sides count, not width and height
        {Device(1280, 752, "NVIDIA Corporation", "NVIDIA Tegra 3"), 4.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device.screenWidth << "x" << c.device.screenHeight << " "
                                        << c.device.graphicsDeviceName);
        Fresh(c.device);
        // The startup value 1.0 differs from both defaults, so the checks after Load can't pass on
        // values left by the reset.
        EXPECT_FLOAT_EQ(GuiOptions::sensitivity, 1.0f);  // before the first Load
        EXPECT_FLOAT_EQ(GuiOptions::musicVolume, 1.0f);

        GuiOptions::Load();
        EXPECT_FLOAT_EQ(GuiOptions::sensitivity, c.sensitivity);
        // Load and DefaultSensitivity must agree, or resetting the options would give another
        // value than a first run.
        EXPECT_FLOAT_EQ(GuiOptions::DefaultSensitivity(), c.sensitivity);
        EXPECT_FLOAT_EQ(GuiOptions::musicVolume, 0.7f);
        EXPECT_TRUE(GuiOptions::subtitles);
        EXPECT_FALSE(GuiOptions::invertYAxis);
        EXPECT_FALSE(GuiOptions::leftHandAiming);
        EXPECT_EQ(GuiOptions::m_ControlScheme, Scheme::Scheme2);
        EXPECT_EQ(GuiOptions::graphicDetail, c.graphicDetail);
        EXPECT_TRUE(GuiOptions::musicOn);
        for (const GuiOptions::ControlPos* control : AllControls()) {
            EXPECT_FLOAT_EQ(control->Offset.x, 0.f);
            EXPECT_FLOAT_EQ(control->Offset.y, 0.f);
        }
    }
    // Detection for the default graphics changes nothing on the device.
    EXPECT_EQ(DeviceInfo::PerformanceGrade(), DeviceInfo::Performance::Auto);
}

TEST_F(GuiOptionsTest, SaveWritesEveryKeyAndLoadReadsItBack) {
    // Each stored option gets a value other than its Load default, so a key that Save or Load
    // misses shows up below.
    GuiOptions::sensitivity = 2.5f;
    GuiOptions::musicVolume = 0.25f;
    GuiOptions::subtitles = false;
    GuiOptions::invertYAxis = true;
    GuiOptions::leftHandAiming = true;
    GuiOptions::m_ControlScheme = Scheme::Scheme1;
    GuiOptions::graphicDetail = 2;
    GuiOptions::musicOn = false;
    GuiOptions::ListenerVolume = 0.5f;
    const std::vector<GuiOptions::ControlPos*> controls = AllControls();
    for (size_t i = 0; i < controls.size(); ++i) {
        // Distinct offsets expose swapped keys: control 7, the second gadget, gets (17, -27) and
        // must appear under OptionsGadgetButtonX1 and Y1.
        controls[i]->Offset = Vector2(10.f + static_cast<float>(i), -20.f - static_cast<float>(i));
        // Set only to show that it is not saved: it reads 0 again after the new run's Load.
        controls[i]->OrigPos = Vector2(500.f, 300.f);
    }
    GuiOptions::Save();

    struct FloatKey {
        const char* key;
        float value;
    };
    // The key names are the stored format. The fire button's key leaves out the "Use" of its field
    // name, which the absent-key check further down confirms.
    const FloatKey floats[] = {
        {"OptionsSensitivity", 2.5f},     {"OptionsMusicVolume", 0.25f},
        {"OptionsFireButtonX", 10.f},     {"OptionsFireButtonY", -20.f},
        {"OptionsPauseButtonX", 11.f},    {"OptionsPauseButtonY", -21.f},
        {"OptionsWeaponButtonX", 12.f},   {"OptionsWeaponButtonY", -22.f},
        {"OptionsMoveStickX", 13.f},      {"OptionsMoveStickY", -23.f},
        {"OptionsReloadButtonX", 14.f},   {"OptionsReloadButtonY", -24.f},
        {"OptionsAimButtonX", 15.f},      {"OptionsAimButtonY", -25.f},
        {"OptionsGadgetButtonX0", 16.f},  {"OptionsGadgetButtonY0", -26.f},
        {"OptionsGadgetButtonX1", 17.f},  {"OptionsGadgetButtonY1", -27.f},
        {"OptionsGadgetButtonX2", 18.f},  {"OptionsGadgetButtonY2", -28.f},
        {"OptionsGadgetButtonX3", 19.f},  {"OptionsGadgetButtonY3", -29.f},
        {"OptionsGadgetButtonX4", 20.f},  {"OptionsGadgetButtonY4", -30.f},
    };
    for (const FloatKey& k : floats) {
        SCOPED_TRACE(k.key);
        // Presence is asserted first; the 999 fallback then shows up if the value was stored as
        // another kind.
        ASSERT_TRUE(Preferences::HasKey(k.key));
        EXPECT_FLOAT_EQ(Preferences::GetFloat(k.key, 999.f), k.value);  // stored as a float
    }
    struct IntKey {
        const char* key;
        int value;
    };
    // Booleans are stored as 0 or 1 and the scheme as its enumerator's number, so Scheme1 is 0.
    const IntKey ints[] = {
        {"OptionsSubtitles", 0},     {"OptionsInvertYAxis", 1}, {"OptionsLeftHandAiming", 1},
        {"OptionsControlScheme", 0}, {"OptionsGraphicDetail", 2}, {"OptionsMusicOn", 0},
    };
    for (const IntKey& k : ints) {
        SCOPED_TRACE(k.key);
        ASSERT_TRUE(Preferences::HasKey(k.key));
        EXPECT_EQ(Preferences::GetInt(k.key, 999), k.value);  // stored as an int
    }
    EXPECT_FALSE(Preferences::HasKey("OptionsFireUseButtonX"));
    EXPECT_FALSE(Preferences::HasKey("OptionsListenerVolume"));

    // A new run reads everything back; laid-out positions and the listener volume are not stored.
    GuiOptions::ResetToStartupValues();
    // The reset just before matters: without it the fields would still hold the values set above,
    // and the checks would pass even if Load read nothing.
    GuiOptions::Load();
    EXPECT_FLOAT_EQ(GuiOptions::sensitivity, 2.5f);
    EXPECT_FLOAT_EQ(GuiOptions::musicVolume, 0.25f);
    EXPECT_FALSE(GuiOptions::subtitles);
    EXPECT_TRUE(GuiOptions::invertYAxis);
    EXPECT_TRUE(GuiOptions::leftHandAiming);
    // A pending flag here would have the HUD mirror the offsets again. A fire button laid out at
    // 1100 and stored with offset -920 should show at 180 as it is.
    EXPECT_FALSE(GuiOptions::leftHandControlsNeedUpdate);  // stored offsets are already mirrored
    EXPECT_EQ(GuiOptions::m_ControlScheme, Scheme::Scheme1);
    EXPECT_EQ(GuiOptions::graphicDetail, 2);
    EXPECT_FALSE(GuiOptions::musicOn);
    EXPECT_FLOAT_EQ(GuiOptions::ListenerVolume, 1.0f);
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_FLOAT_EQ(controls[i]->Offset.x, 10.f + static_cast<float>(i));
        EXPECT_FLOAT_EQ(controls[i]->Offset.y, -20.f - static_cast<float>(i));
        EXPECT_FLOAT_EQ(controls[i]->OrigPos.x, 0.f);
    }
}

TEST_F(GuiOptionsTest, LoadTakesStoredValuesAsTheyAre) {
    Preferences::SetInt("OptionsSubtitles", 0);
    Preferences::SetInt("OptionsInvertYAxis", 7);        // any non-zero int is true
    Preferences::SetInt("OptionsControlScheme", 5);      // outside the enumeration, kept
    Preferences::SetInt("OptionsGraphicDetail", 9);      // likewise
    // Converting the string would give 2 and converting the float below would give false; the
    // expected 4.0 and true show that neither is converted.
    Preferences::SetString("OptionsSensitivity", "2");   // another kind of value: the default
    Preferences::SetFloat("OptionsMusicOn", 0.f);        // likewise
    GuiOptions::Load();
    EXPECT_FALSE(GuiOptions::subtitles);
    EXPECT_TRUE(GuiOptions::invertYAxis);
    EXPECT_EQ(static_cast<int>(GuiOptions::m_ControlScheme), 5);
    EXPECT_EQ(GuiOptions::graphicDetail, 9);
    EXPECT_FLOAT_EQ(GuiOptions::sensitivity, 4.0f);
    EXPECT_TRUE(GuiOptions::musicOn);
    // Odd values and wrong kinds are accepted silently, without an error in the log.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GuiOptionsTest, LoadLetsTheMusicManagerApplyTheLoadedOptions) {
    Preferences::SetFloat("OptionsMusicVolume", 0.4f);
    // The handler can't produce -1 from the values used here, so -1 means that it has not run.
    float applied = -1.f;
    const auto token = GuiOptions::MusicOptionsLoaded().Add([&] {
        // Reads the fields when the hook is raised. Getting 0.4 rather than the startup 1.0 proves
        // that Load fills them before raising it; musicOn has no key and defaults to true.
        applied = GuiOptions::musicOn ? GuiOptions::musicVolume : 0.f;
    });
    GuiOptions::Load();
    EXPECT_FLOAT_EQ(applied, 0.4f);

    // Save and ResetToDefaults do not apply the music.
    applied = -1.f;
    GuiOptions::Save();
    GuiOptions::ResetToDefaults();
    EXPECT_FLOAT_EQ(applied, -1.f);
    // The handler refers to the local variable applied, so it must be gone before this test
    // returns.
    GuiOptions::MusicOptionsLoaded().Remove(token);
}

TEST_F(GuiOptionsTest, LeftHandSwitchMirrorsSidedControls) {
    AttachHud();
    // A sided control on the wrong half for the current hand is reflected to 1280 - x by changing
    // its Offset, while OrigPos stays. Fire at 1100 goes to 180, an offset of -920; the stick,
    // shown at 100 + 50 = 150, goes to 1130.
    GuiOptions::FireUseButton.OrigPos = Vector2(1100.f, 120.f);  // RightHand
    GuiOptions::MoveStick.OrigPos = Vector2(100.f, 150.f);       // LeftHand, shown at x 150
    GuiOptions::MoveStick.Offset = Vector2(50.f, 30.f);
    GuiOptions::PauseButton.OrigPos = Vector2(1200.f, 680.f);    // Neutral
    GuiOptions::WeaponButton.OrigPos = Vector2(100.f, 680.f);    // Neutral
    GuiOptions::ReloadButton.OrigPos = Vector2(640.f, 100.f);    // RightHand on the centre column
    GuiOptions::AimButton.OrigPos = Vector2(300.f, 100.f);       // RightHand already on the left
    GuiOptions::AimButton.Offset = Vector2(-50.f, 0.f);
    for (auto& gadget : GuiOptions::GadgetButtons) gadget.OrigPos = Vector2(1000.f, 400.f);

    // Inside this test the name Step means this row type and hides the fixture's Step().
    struct Step {
        bool leftHand;
        float fire, stick, pause, weapon, reload, aim, gadget;  // Positon().x afterwards
    };
    // The rows run in sequence, each starting from the positions the one before left. Aim is
    // already on the left at 250 and stays there in row one, crosses to 1280 - 250 = 1030 in row
    // two, and returns to 250 in row three. Reload reflects onto itself at 640, and the neutral
    // pause and weapon buttons never move.
    const Step steps[] = {
        {true, 180.f, 1130.f, 1200.f, 100.f, 640.f, 250.f, 280.f},
        {false, 1100.f, 150.f, 1200.f, 100.f, 640.f, 1030.f, 1000.f},
        {true, 180.f, 1130.f, 1200.f, 100.f, 640.f, 250.f, 280.f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "left hand " << s.leftHand);
        calls.clear();
        GuiOptions::SetNewLeftHandAiming(s.leftHand);
        EXPECT_EQ(GuiOptions::leftHandAiming, s.leftHand);
        EXPECT_FLOAT_EQ(GuiOptions::FireUseButton.Positon().x, s.fire);
        EXPECT_FLOAT_EQ(GuiOptions::MoveStick.Positon().x, s.stick);
        EXPECT_FLOAT_EQ(GuiOptions::PauseButton.Positon().x, s.pause);
        EXPECT_FLOAT_EQ(GuiOptions::WeaponButton.Positon().x, s.weapon);
        EXPECT_FLOAT_EQ(GuiOptions::ReloadButton.Positon().x, s.reload);
        EXPECT_FLOAT_EQ(GuiOptions::AimButton.Positon().x, s.aim);
        for (const auto& gadget : GuiOptions::GadgetButtons) EXPECT_FLOAT_EQ(gadget.Positon().x, s.gadget);
        EXPECT_FLOAT_EQ(GuiOptions::MoveStick.Offset.y, 30.f);  // y never changes
        EXPECT_FLOAT_EQ(GuiOptions::FireUseButton.Offset.y, 0.f);
        // The order is part of the check: control positions are updated before the touch controls
        // hear of the change.
        EXPECT_EQ(calls, (std::vector<std::string_view>{"UpdateControlsPosition", "OnControlSchemeChange"}));
        EXPECT_FALSE(GuiOptions::leftHandControlsNeedUpdate);
    }

    // The current value changes nothing.
    calls.clear();
    // The last row left the option true, so this call must return without raising a hook or moving
    // a control.
    GuiOptions::SetNewLeftHandAiming(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(GuiOptions::FireUseButton.Positon().x, 180.f);
}

TEST_F(GuiOptionsTest, LeftHandSwitchWithoutHudWaitsForIt) {
    // Only this hook is recorded here, so the single entry expected at the end says nothing about
    // TouchControlsChanged.
    GuiOptions::ControlsMirrored().Add([this] { calls.push_back("UpdateControlsPosition"); });
    GuiOptions::FireUseButton.OrigPos = Vector2(1100.f, 120.f);
    GuiOptions::SetNewLeftHandAiming(true);
    EXPECT_TRUE(GuiOptions::leftHandAiming);
    EXPECT_TRUE(GuiOptions::leftHandControlsNeedUpdate);
    // The option itself changes at once; only the offsets wait, because mirroring depends on the
    // laid-out position in OrigPos.
    EXPECT_FLOAT_EQ(GuiOptions::FireUseButton.Offset.x, 0.f);
    EXPECT_TRUE(calls.empty());

    // A HUD that exists but has not set up its controls does not count either.
    GuiOptions::SetHudReadyQuery([] { return false; });
    // Two calls, because setting the current value is ignored: going to false and back makes both
    // of them real changes.
    GuiOptions::SetNewLeftHandAiming(false);
    GuiOptions::SetNewLeftHandAiming(true);
    EXPECT_TRUE(calls.empty());

    // What the HUD does once it has stored the laid-out positions.
    ASSERT_TRUE(GuiOptions::leftHandControlsNeedUpdate);
    // Mirrors for the hand already chosen in leftHandAiming, moving fire from 1100 to 180, and
    // clears the flag so that the move is not made twice.
    GuiOptions::SwitchLeftHandAimingControls();
    EXPECT_FLOAT_EQ(GuiOptions::FireUseButton.Positon().x, 180.f);
    EXPECT_FALSE(GuiOptions::leftHandControlsNeedUpdate);
    EXPECT_EQ(calls, std::vector<std::string_view>{"UpdateControlsPosition"});
}

TEST_F(GuiOptionsTest, ResetToDefaultsKeepsOffsetsAndStoresNothing) {
    // Needed for the reset to mirror at once; without a ready HUD the fire button would keep its
    // offset.
    AttachHud();
    GuiOptions::Load();
    GuiOptions::FireUseButton.OrigPos = Vector2(1100.f, 120.f);
    GuiOptions::SetNewLeftHandAiming(true);
    // Set after the switch, on a neutral control, so that neither mirroring nor the reset has a
    // reason to change it.
    GuiOptions::WeaponButton.Offset = Vector2(33.f, 44.f);
    GuiOptions::sensitivity = 9.f;
    GuiOptions::musicVolume = 0.1f;
    GuiOptions::subtitles = false;
    GuiOptions::invertYAxis = true;
    GuiOptions::m_ControlScheme = Scheme::Scheme1;
    GuiOptions::musicOn = false;
    GuiOptions::graphicDetail = 2;
    // Drops the two calls from the switch above, so those counted later come from ResetToDefaults.
    calls.clear();

    GuiOptions::ResetToDefaults();
    // The device default for 1280x720, not the startup 1.0.
    EXPECT_FLOAT_EQ(GuiOptions::sensitivity, 4.0f);
    EXPECT_FLOAT_EQ(GuiOptions::musicVolume, 0.7f);
    EXPECT_TRUE(GuiOptions::subtitles);
    EXPECT_FALSE(GuiOptions::invertYAxis);
    EXPECT_EQ(GuiOptions::m_ControlScheme, Scheme::Scheme2);
    EXPECT_FALSE(GuiOptions::leftHandAiming);
    EXPECT_TRUE(GuiOptions::musicOn);
    EXPECT_EQ(GuiOptions::graphicDetail, 0);
    // The layout went back through the switch, which mirrored the fire button home.
    EXPECT_FLOAT_EQ(GuiOptions::FireUseButton.Positon().x, 1100.f);
    // One hook of each kind, so the reset made a single switch back to the right hand.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(GuiOptions::WeaponButton.Offset.x, 33.f);
    EXPECT_FLOAT_EQ(GuiOptions::WeaponButton.Offset.y, 44.f);
    // Neither the earlier Load, which filled in defaults for absent keys, nor the reset writes to
    // the store; that takes a Save.
    EXPECT_FALSE(Preferences::HasKey("OptionsSensitivity"));
}

}  // namespace
}  // namespace game
