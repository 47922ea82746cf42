#pragma once
// The options screen of the own GUI (pivot "MainOpt"): page 0 the controls (sensitivity, inverted
// look, left-handed aiming, the touch scheme, the layout editor, the game-pad configuration and, in
// the city, the help page), page 1 sound and graphics (the graphics group is the pivot
// "GraphicDetails_Pivot", hidden in a mission); back, previous, next and reset. It edits the options
// store (GuiOptions); back writes it to the preferences store.
//
// Its component also does work every scene relies on: when it starts it loads the store, and its
// initialisation (LateInitialize) shows the values and applies the stored graphics grade. A
// missing layout or widget is logged by the lookups and skipped wherever it is used.

#include <functional>
#include <string>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Button;
class GUIBase_Enum;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Slider;
class GUIBase_Switch;

class GuiOptionsMenu : public Component {
public:
    using OptionsHideDelegate = std::function<void()>;

    static constexpr int MAX_OPT_PAGE_IDX = 1;  // pages 0 (controls) and 1 (sound and graphics)
    static constexpr const char* s_PivotOptName = "MainOpt";
    static constexpr const char* s_LayoutOptButtonsName = "01Buttons_Layout";
    static constexpr const char* s_LayoutOptControlsName = "00Controls_Layout";
    static constexpr const char* s_LayoutOptSoundsName = "00Sounds_Layout";
    static constexpr const char* s_ButtonBackName = "Back_Button";
    static constexpr const char* s_ButtonOptPrevButtonName = "Prev_Button";
    static constexpr const char* s_ButtonOptNextButtonName = "Next_Button";
    static constexpr const char* s_ButtonOptResetButtonName = "Reset_Button";
    static constexpr const char* s_SliderMusicName = "Music_Slider";
    static constexpr const char* s_SliderSensitivityName = "Sensitivity_Slider";
    static constexpr const char* s_SwitchInvertYName = "InvertY_Switch";
    static constexpr const char* s_SwitchLefthandedName = "Lefthanded_Switch";
    static constexpr const char* s_ControlsSchemeName = "ControlScheme_Enum";
    static constexpr const char* s_CustomiseButtonName = "CustomiseButton";
    static constexpr const char* s_GamepadButtonName = "GamepadButton";
    static constexpr const char* s_GraphicPivotName = "GraphicDetails_Pivot";
    static constexpr const char* s_GraphicEnumName = "GraphDetails_Enum";
    static constexpr const char* s_DetectGraphicName = "DetectGraphic_Button";
    static constexpr const char* s_MusicOnSwitchName = "MusicOn_Switch";
    static constexpr const char* s_HelpButtonName = "Help_Button";
    static constexpr const char* s_PivotHelpName = "MainHelp";

    // Called once after the screen has gone (closed with back); set by whoever opens it.
    OptionsHideDelegate m_OnHideDelegate;
    // The screen serves the in-mission menu (no help, no graphics group).
    bool IsIngameMenu = false;
    // Page 0 offers the layout editor.
    bool CustomiseEnabled = true;

    static GuiOptionsMenu* Instance();
    static void ClearInstance();

    void Awake() override;
    // Loads the store; the layout editor's return becomes OnCustomizeHide.
    void Start() override;
    // After the back button: the hide callback once the pivot's out-animation has ended.
    void LateUpdate() override;
    void OnDestroy() override;

    // Finds the widgets, registers the handlers, shows the store's values, applies the graphics grade.
    void LateInitialize();
    // Opens the screen on its current page.
    void Show();
    bool Initialised() const { return m_IsInitialized; }
    int CurrentPage() const { return m_CurrentOptPage; }

    // ----- Handlers -----
    void OnTouchOptionsButtonBack();
    void OnTouchButtonOptPrev();
    void OnTouchButtonOptNext();
    void OnTouchButtonOptReset();
    void OnMusicSliderChange(float v);
    void OnSensitivitySliderChange(float v);
    void OnInvertYChange(bool v);
    void OnLefthandedChange(bool v);
    void OnControlSchemeChanged(int v);
    void OnGraphicChanged(int v);
    void OnDetectGraphicButton();
    void OnMusicOnChange(bool v);
    void CustomiseButtonDelegate();
    void GamepadButtonDelegate();
    void HelpButtonDelegate();
    void OnBackFromHelp();
    void OnCustomizeHide();
    void OnGamepadConfigHide();

private:
    void ShowCurrentPage();
    void ShowValues();

    static inline Ref<GuiOptionsMenu> s_Instance;

    Ref<GUIBase_Switch> m_SwitchYAxis, m_SwitchLefthanded, m_MusicOn_Switch;
    Ref<GUIBase_Slider> m_SliderSensitivity, m_SliderMusic;
    Ref<GUIBase_Enum> m_ControlSchemeEnum, m_GraphicEnum;
    int m_CurrentOptPage = 0;
    Ref<GUIBase_Button> m_CustomiseButton, m_GpadButton, m_HelpButton;
    Ref<GUIBase_Pivot> m_Graphic_Pivot;
    Ref<GUIBase_Layout> m_HelpLayout;
    bool m_IsInitialized = false;
    Ref<GUIBase_Layout> m_LayoutOptButtons, m_LayoutOptControls, m_LayoutOptSounds;
    Ref<GUIBase_Pivot> m_PivotOpt, m_PivotHelp;
    bool m_RunDelegateAfterPivotHide = false;
};

}  // namespace game
