#pragma once
// The options panel on the engine's UI layer: the one the player opens, in the city (the city root's
// panel) and in a mission (the in-mission root's panel). It edits the options store (GuiOptions) on
// two pages: page 0 the control scheme, the look sensitivity, inverted look, left-handed aiming, the
// help and the control layout editor; page 1 the music volume, music on or off and the graphics
// grade with its detection. Changes take effect in the store at once; closing writes the store to
// the preferences store. Each activation shows the store's values and the page last shown.
//
// The scene structure is a data contract read when the panel first starts: the scheme row's buttons
// are every button among the children of the parent of ControlSchemeVal's parent; the step buttons
// of the sensitivity row (under the parent of AimSensitivitySlider's parent), the volume row (under
// MusicVolumeSlider's parent) and the graphics row (under the parent of GraphicDetailsText's
// parent) are the buttons whose objects' names end with "-" and "+".
//
// The left-hand button goes through GuiOptions::SetNewLeftHandAiming, so the saved control offsets
// are mirrored with the flag; reset applies the default graphics grade it shows; the layout button
// opens the control layout editor in a mission (hidden in the city, where no HUD exists to edit);
// the help button, which opens the city's help page, is hidden in a mission.

#include <functional>
#include <utility>
#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MainOption : public Component {
public:
    enum class OptionType : int { MainOption = 0, IngameOption = 1 };

    static constexpr float MinSensitivity = 1.0f;
    static constexpr float MaxSensitivity = 10.0f;
    static constexpr float StepSensitivity = 0.1f;
    static constexpr float StepMusicVolume = 0.01f;  // of the volume's 0..1
    static constexpr int kLastPage = 1;

    // Texts of the text database.
    static constexpr int kCaptionPage0 = 2010001;
    static constexpr int kCaptionPage1 = 2010013;
    static constexpr int kScheme1Text = 2010003;
    static constexpr int kScheme2Text = 2010004;
    static constexpr int kOnText = 2010008;
    static constexpr int kOffText = 2010009;
    static constexpr int kGraphicsTexts[3] = {2010022, 2010023, 2010024};  // Low, Medium, High

    // ----- Data (set in the scene) -----
    int currentPage = 0;  // 0 or 1, kept while the component lives
    OptionType optionType = OptionType::MainOption;
    Ref<engine::Text> Caption;
    Ref<engine::Button> closeBtn;
    Ref<SceneObject> Index1;  // page 0
    Ref<engine::Text> ControlSchemeVal;
    Ref<engine::Slider> AimSensitivitySlider;  // 0..1
    Ref<engine::Button> InvertVerticalBtn;
    Ref<engine::Button> LeftHandAimBtn;
    Ref<engine::Button> HelpButton;
    Ref<engine::Button> CustomizeLayoutButton;
    Ref<engine::Button> AccountButton;  // city only: the account menu (may be unset)
    Ref<SceneObject> index2;                // page 1
    Ref<engine::Slider> MusicVolumeSlider;  // 0..1
    Ref<engine::Button> EnableMusicBtn;
    Ref<engine::Text> GraphicDetailsText;
    Ref<engine::Button> DetectGraphicButton;
    Ref<engine::Button> prevBtn;
    Ref<engine::Button> nextBtn;
    Ref<engine::Button> resetBtn;

    // Finds the three on/off texts (the first text under each of the three toggle buttons).
    void Awake() override;
    // Attaches the listeners (once).
    void Start() override;
    // Shows the values and the current page; in the city stops the city's fire effects.
    void OnEnable() override;
    void OnDestroy() override;

    // ----- What the buttons do (public for the tests and for scene buttons) -----
    void Close();
    void ChangePage();  // previous and next alike: 0 <-> 1
    void ResetOptions();
    void ToggleControlScheme();
    void StepSensitivityBy(float step);  // then clamped to 1..10
    void ChangeVolume(float volume);
    void StepVolumeBy(float step);  // then clamped to 0..1
    void ToggleInvert();
    void ToggleLeftHand();
    void ToggleMusic();
    void StepGraphicsBy(int step);  // wraps within Low..High
    void DetectGraphics();
    void OpenHelp();
    void OpenLayoutEditor();
    // The panel closes and the city opens its account menu.
    void OpenAccount();

    // Shows the store's values in the widgets, and page p.
    void ShowValues();
    void ShowPage(int page);
    bool IsIngame() const { return optionType == OptionType::IngameOption; }

private:
    // The graphics change: grade 3 only where the device can take it, then applied to the device.
    static void ChangeGraphics(int value);
    void ShowOnOff(const Ref<engine::Text>& text, bool on);
    void ShowText(const Ref<engine::Text>& text, int id);
    void ShowGraphicsText();
    void ShowSensitivity();
    void ShowVolume();
    // The help button in the city only, the layout button in a mission with an editor only.
    void ShowModeButtons();
    // Adds a click listener and keeps its token, so the listeners go with the panel.
    void Listen(engine::Button* button, void (MainOption::*action)());
    void Listen(engine::Button* button, std::function<void()> action);

    Ref<engine::Text> invertText, leftHandText, enableMusicText;
    bool m_Started = false;
    std::vector<std::pair<Ref<engine::Button>, EventToken>> m_Clicks;
    std::vector<std::pair<Ref<engine::Slider>, EventToken>> m_Changes;
};

}  // namespace game
