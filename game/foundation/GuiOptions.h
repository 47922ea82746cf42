#pragma once
// The player's options, one static store for the whole run: view sensitivity, music, subtitles,
// inverted look, the left-handed layout, the touch control scheme, the graphics detail and the
// player's offsets of the on-screen controls. Readers and the options screens use the fields
// directly; only Save() writes them to the preferences store, under keys that begin with "Options"
// (this store owns those keys), and Load() reads them back.
//
// The HUD, the player's touch controls and the music manager are built on top of this store and
// attach themselves through the hooks at the end of the class while they exist; with nothing
// attached every operation still works on the store alone.

#include <array>
#include <cstdint>
#include <functional>

#include "game/foundation/Engine.h"

namespace game {

class GuiOptions {
public:
    enum class E_ControlScheme : int32_t {
        Scheme1 = 0,  // the floating stick
        Scheme2 = 1,  // the fixed stick at MoveStick's position
    };
    // The half of the screen a control belongs to in the right-handed layout (LeftHand: the left
    // half); Neutral controls are never mirrored.
    enum class E_ControlSide : int32_t { Neutral = 0, LeftHand = 1, RightHand = 2 };

    // One movable on-screen control, shared by reference between this store and the HUD.
    class ControlPos {
    public:
        explicit ControlPos(E_ControlSide _side) : Side(_side) {}

        // Screen pixels: the position as laid out, written by the HUD when a mission's HUD starts.
        Vector2 OrigPos;
        // Pixels: the player's displacement of the control; the stored part.
        Vector2 Offset;
        const E_ControlSide Side;

        // Where the control is shown.
        Vector2 Positon() const { return OrigPos + Offset; }
    };

    // ----- The options, at the values in force before the first Load() of a run -----
    static inline float sensitivity = 1.0f;    // view rotation sensitivity of touch and pad aiming
    static inline float musicVolume = 1.0f;    // 0..1
    static inline bool subtitles = true;
    static inline bool invertYAxis = false;
    static inline bool leftHandAiming = false;  // sided controls mirrored
    static inline E_ControlScheme m_ControlScheme = E_ControlScheme::Scheme2;
    // A DeviceInfo::Performance value held as a number (Low 0 .. UltraHigh 3).
    static inline int graphicDetail = 0;
    static inline bool musicOn = true;
    // The volume a mission fades the sound in to, 0..1; never stored.
    static inline float ListenerVolume = 1.0f;
    // The layout changed while no HUD was ready; the HUD mirrors when it stores its controls'
    // laid-out positions.
    static inline bool leftHandControlsNeedUpdate = false;

    static inline ControlPos FireUseButton{E_ControlSide::RightHand};
    static inline ControlPos PauseButton{E_ControlSide::Neutral};
    static inline ControlPos WeaponButton{E_ControlSide::Neutral};
    static inline ControlPos MoveStick{E_ControlSide::LeftHand};
    static inline ControlPos ReloadButton{E_ControlSide::RightHand};
    static inline ControlPos AimButton{E_ControlSide::RightHand};
    static inline std::array<ControlPos, 5> GadgetButtons{
        ControlPos{E_ControlSide::RightHand}, ControlPos{E_ControlSide::RightHand},
        ControlPos{E_ControlSide::RightHand}, ControlPos{E_ControlSide::RightHand},
        ControlPos{E_ControlSide::RightHand}};

    // ----- Defaults -----
    static constexpr float DefaultMusicVolume = 0.7f;
    static constexpr bool DefaultSubtitles = true;
    static constexpr bool DefaultInvertYAxis = false;
    static constexpr bool DefaultLeftHandAiming = false;
    // The default on a touch screen; DefaultControlScheme() gives the one for this device.
    static constexpr E_ControlScheme DefaultScheme = E_ControlScheme::Scheme2;
    static constexpr bool DefaultMusicOn = true;
    // 4.0 on a high-definition screen (the shorter side above 640 pixels or the longer side above
    // 960), else 1.8.
    static float DefaultSensitivity();
    // The fixed stick (DefaultScheme) on a touch screen; where the mouse is the finger (a desktop),
    // the floating stick, which comes up under a drag anywhere on the move half.
    static E_ControlScheme DefaultControlScheme();
    // The detected performance grade as a number: 3 (UltraHigh) on a Tegra 3 device, else 0 (Low).
    static int GetDefaultGraphics();

    // ----- Operations -----
    // Reads every stored option and control offset (the default of each where its key is absent or
    // holds another kind of value; nothing is range-checked), then raises MusicOptionsLoaded.
    // Sets leftHandAiming directly: the stored offsets are already the mirrored ones.
    static void Load();
    // Writes every stored option and control offset; the preferences store decides when they reach
    // the disk.
    static void Save();
    // Sensitivity, music volume, subtitles, invert, scheme, layout (through SetNewLeftHandAiming),
    // music on and graphics detail back to their defaults; the control offsets stay. Neither saves
    // nor applies the music.
    static void ResetToDefaults();
    // No change for the current value. Otherwise stores it and mirrors the sided controls at once
    // when the HUD is ready, else sets leftHandControlsNeedUpdate.
    static void SetNewLeftHandAiming(bool newVal);
    // Moves each sided control that sits on the wrong half of the screen for the current layout to
    // the mirrored position (W - X, W the screen width; y unchanged); a control exactly on the
    // centre column (W / 2 in whole pixels) stays. Then raises ControlsMirrored and
    // TouchControlsChanged and clears leftHandControlsNeedUpdate.
    static void SwitchLeftHandAimingControls();

    // The values in force before the first Load() of a run, offsets and laid-out positions zero, no
    // hooks attached. For a new run in the same process (tests).
    static void ResetToStartupValues();

    // ----- Hooks of the HUD, the player's touch controls and the music manager -----
    // Raised at the end of Load(); the music manager, while one exists, applies the music options.
    static Event<>& MusicOptionsLoaded();
    // Raised first after mirroring; the HUD moves its controls to their new positions.
    static Event<>& ControlsMirrored();
    // Raised after ControlsMirrored; the player's touch controls rebuild their sticks for the
    // scheme and layout.
    static Event<>& TouchControlsChanged();
    // Whether a HUD exists and has set up its controls; the HUD installs it while it exists (null:
    // no HUD, the answer is false).
    static void SetHudReadyQuery(std::function<bool()> query);
    static bool IsHudReady();
};

}  // namespace game
