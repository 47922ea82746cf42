/*
 * Loads, saves, resets and mirrors the options kept in the static fields of GuiOptions. Load and
 * Save walk the same list of controls, so offsets are read from the keys they were written to. A
 * change of hand goes through SetNewLeftHandAiming, which mirrors at once or leaves a flag,
 * depending on the installed HUD query. Mirroring changes offsets in memory, so Save has to follow
 * if the new layout is to last.
 */
#include "game/foundation/GuiOptions.h"

#include <string>
#include <utility>

#include "game/foundation/DeviceInfo.h"

namespace game {

namespace {

// Beyond either of these the screen counts as high-definition (pixels).
constexpr int kHDShorterSide = 640;
constexpr int kHDLongerSide = 960;
constexpr float kHDSensitivity = 4.0f;
constexpr float kSDSensitivity = 1.8f;

// Built on first use, so a static initialiser elsewhere can already install a query.
std::function<bool()>& HudReadyQuery() {
    static std::function<bool()> query;
    return query;
}

// Sorting the sides first makes the answer the same in portrait and landscape. 960x640 exceeds
// neither limit and is not HD; 1024x600 is, by its longer side alone.
bool IsHDScreen() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    const int shorter = width < height ? width : height;
    const int longer = width < height ? height : width;
    return shorter > kHDShorterSide || longer > kHDLongerSide;
}

bool ReadBool(const std::string& key, bool defaultValue) {
    return Preferences::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void WriteBool(const std::string& key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }

// An absent key gives 0, which leaves the control at its laid-out position.
void ReadOffset(GuiOptions::ControlPos& control, const std::string& keyX, const std::string& keyY) {
    control.Offset.x = Preferences::GetFloat(keyX, 0.0f);
    control.Offset.y = Preferences::GetFloat(keyY, 0.0f);
}

void WriteOffset(const GuiOptions::ControlPos& control, const std::string& keyX, const std::string& keyY) {
    Preferences::SetFloat(keyX, control.Offset.x);
    Preferences::SetFloat(keyY, control.Offset.y);
}

// Calls `visit(control, keyX, keyY)` for every stored control in the order of the stored keys. The
// fire button's keys say "Fire", not "FireUse"; the gadget keys append the index.
template <class Visit>
void ForEachStoredControl(Visit&& visit) {
    visit(GuiOptions::FireUseButton, "OptionsFireButtonX", "OptionsFireButtonY");
    visit(GuiOptions::PauseButton, "OptionsPauseButtonX", "OptionsPauseButtonY");
    visit(GuiOptions::WeaponButton, "OptionsWeaponButtonX", "OptionsWeaponButtonY");
    // The array position is part of the key (OptionsGadgetButtonX0 to X4), so reordering
    // GadgetButtons would hand stored offsets to other buttons.
    for (size_t i = 0; i < GuiOptions::GadgetButtons.size(); ++i) {
        const std::string index = std::to_string(i);
        visit(GuiOptions::GadgetButtons[i], "OptionsGadgetButtonX" + index, "OptionsGadgetButtonY" + index);
    }
    visit(GuiOptions::MoveStick, "OptionsMoveStickX", "OptionsMoveStickY");
    visit(GuiOptions::ReloadButton, "OptionsReloadButtonX", "OptionsReloadButtonY");
    visit(GuiOptions::AimButton, "OptionsAimButtonX", "OptionsAimButtonY");
}

// Mirroring order.
template <class Visit>
void ForEachControl(Visit&& visit) {
    visit(GuiOptions::FireUseButton);
    visit(GuiOptions::PauseButton);
    visit(GuiOptions::WeaponButton);
    visit(GuiOptions::MoveStick);
    visit(GuiOptions::ReloadButton);
    visit(GuiOptions::AimButton);
    for (GuiOptions::ControlPos& gadget : GuiOptions::GadgetButtons) visit(gadget);
}

}  // namespace

float GuiOptions::DefaultSensitivity() { return IsHDScreen() ? kHDSensitivity : kSDSensitivity; }

int GuiOptions::GetDefaultGraphics() { return static_cast<int>(DeviceInfo::GetDetectedPerformanceLevel()); }

GuiOptions::E_ControlScheme GuiOptions::DefaultControlScheme() {
    return Input::MouseIsFinger() ? E_ControlScheme::Scheme1 : DefaultScheme;
}

void GuiOptions::Load() {
    // The default is worked out before the call even when the key exists, from the screen size at
    // this moment.
    sensitivity = Preferences::GetFloat("OptionsSensitivity", DefaultSensitivity());
    musicVolume = Preferences::GetFloat("OptionsMusicVolume", DefaultMusicVolume);
    subtitles = ReadBool("OptionsSubtitles", DefaultSubtitles);
    invertYAxis = ReadBool("OptionsInvertYAxis", DefaultInvertYAxis);
    leftHandAiming = ReadBool("OptionsLeftHandAiming", DefaultLeftHandAiming);
    m_ControlScheme = static_cast<E_ControlScheme>(
        Preferences::GetInt("OptionsControlScheme", static_cast<int>(DefaultControlScheme())));
    ForEachStoredControl([](ControlPos& control, const std::string& keyX, const std::string& keyY) {
        ReadOffset(control, keyX, keyY);
    });
    graphicDetail = Preferences::GetInt("OptionsGraphicDetail", GetDefaultGraphics());
    musicOn = ReadBool("OptionsMusicOn", DefaultMusicOn);

    // Raised last, so that handlers find the volume and the on/off switch both loaded.
    MusicOptionsLoaded().Invoke();
}

void GuiOptions::Save() {
    Preferences::SetFloat("OptionsSensitivity", sensitivity);
    Preferences::SetFloat("OptionsMusicVolume", musicVolume);
    WriteBool("OptionsSubtitles", subtitles);
    WriteBool("OptionsInvertYAxis", invertYAxis);
    // The layout and the offsets belong together: Load restores both without mirroring, so storing
    // one without the other would show controls on the wrong half.
    WriteBool("OptionsLeftHandAiming", leftHandAiming);
    Preferences::SetInt("OptionsControlScheme", static_cast<int>(m_ControlScheme));
    ForEachStoredControl([](const ControlPos& control, const std::string& keyX, const std::string& keyY) {
        WriteOffset(control, keyX, keyY);
    });
    Preferences::SetInt("OptionsGraphicDetail", graphicDetail);
    WriteBool("OptionsMusicOn", musicOn);
}

void GuiOptions::ResetToDefaults() {
    sensitivity = DefaultSensitivity();
    musicVolume = DefaultMusicVolume;
    subtitles = DefaultSubtitles;
    invertYAxis = DefaultInvertYAxis;
    m_ControlScheme = DefaultControlScheme();
    // Comes after the control scheme because it may raise TouchControlsChanged at once, and
    // handlers that rebuild the sticks need the new scheme.
    SetNewLeftHandAiming(DefaultLeftHandAiming);
    musicOn = DefaultMusicOn;
    graphicDetail = GetDefaultGraphics();
}

void GuiOptions::SetNewLeftHandAiming(bool newVal) {
    // Two changes before the HUD is ready restore the old layout but leave the flag set; the later
    // mirroring then moves just the controls it finds on the wrong half.
    if (newVal == leftHandAiming) return;
    leftHandAiming = newVal;
    if (IsHudReady())
        SwitchLeftHandAimingControls();
    else
        leftHandControlsNeedUpdate = true;
}

void GuiOptions::SwitchLeftHandAimingControls() {
    const int width = Screen::Width();
    // Integer division: a width of 1001 gives 500.
    const float half = static_cast<float>(width / 2);
    const bool left = leftHandAiming;
    ForEachControl([&](ControlPos& control) {
        const float x = control.Positon().x;
        bool wrongHalf = false;
        // Both comparisons are strict, and a control already on its proper half fails them, so a
        // second call for the same layout moves nothing. Neutral controls match neither test.
        if (control.Side == E_ControlSide::RightHand) wrongHalf = left ? x > half : x < half;
        if (control.Side == E_ControlSide::LeftHand) wrongHalf = left ? x < half : x > half;
        // OrigPos stays as laid out, so the offset must absorb the whole move. With width 1000,
        // OrigPos.x 800 and Offset.x 50, x is 850; the new offset is 1000 - 850 - 800 = -650,
        // which shows the control at 150.
        if (wrongHalf) control.Offset.x = static_cast<float>(width) - x - control.OrigPos.x;
    });
    // The controls have their final offsets by now, so handlers of either event can read
    // Positon().
    ControlsMirrored().Invoke();
    TouchControlsChanged().Invoke();
    leftHandControlsNeedUpdate = false;
}

void GuiOptions::ResetToStartupValues() {
    // These repeat the field initialisers, not the Default constants: the volume is 1.0 here but
    // 0.7 after ResetToDefaults. A changed initialiser must be changed here too.
    sensitivity = 1.0f;
    musicVolume = 1.0f;
    subtitles = true;
    invertYAxis = false;
    // Set directly rather than through SetNewLeftHandAiming, so nothing is mirrored and no event
    // is raised.
    leftHandAiming = false;
    m_ControlScheme = E_ControlScheme::Scheme2;
    graphicDetail = 0;
    musicOn = true;
    ListenerVolume = 1.0f;
    leftHandControlsNeedUpdate = false;
    ForEachControl([](ControlPos& control) {
        control.OrigPos = Vector2::Zero();
        control.Offset = Vector2::Zero();
    });
    MusicOptionsLoaded().Clear();
    ControlsMirrored().Clear();
    TouchControlsChanged().Clear();
    HudReadyQuery() = nullptr;
}

Event<>& GuiOptions::MusicOptionsLoaded() {
    static Event<> event;
    return event;
}

Event<>& GuiOptions::ControlsMirrored() {
    static Event<> event;
    return event;
}

Event<>& GuiOptions::TouchControlsChanged() {
    static Event<> event;
    return event;
}

void GuiOptions::SetHudReadyQuery(std::function<bool()> query) { HudReadyQuery() = std::move(query); }

bool GuiOptions::IsHudReady() {
    const std::function<bool()>& query = HudReadyQuery();
    // Calling an empty std::function throws, so emptiness is tested first.
    return query && query();
}

}  // namespace game
