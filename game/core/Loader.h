#pragma once
// The component of the first scene. On its first frame it fills the physics layer tables, makes sure
// the platform's main expansion data file is present, and then loads the scene "empty" followed by
// the first level "City" (the main menu and city map at once). Where the data is missing it shows a
// dialog instead and stays there: only "Exit" (or "Yes" in the exit dialog, opened and closed with
// the back key) leaves, by quitting. The loader's object survives the loads it makes and stays,
// disabled, for the rest of the run.
//
// The state machine is driven by the entry points below and by the dialog's buttons, which call
// PressBeginDownload, PressExit, PressYes and PressNo; tests call those directly.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/Engine.h"

namespace game {

class Loader : public Component {
public:
    enum class E_State : int32_t {
        ConfirmDialog = 0,
        DataAvailable = 1,
        Downloading = 2,
        InvalidDataError = 3,
        DataDownloadError = 4,
        DeviceError = 5,
        PlatformError = 6,
        StorageError = 7,
        NetworkError = 8,
        ExitDialog = 9,
    };

    static constexpr std::string_view m_LineTextOffsetBegin = "\n\n";
    static constexpr std::string_view m_LineTextOffsetEnd = "\n";
    static constexpr std::string_view m_IntroText =
        "Application is going to download data for KORVANTH.\nYou may want to wait with download until you "
        "are on "
        "wi-fi network.\nExpect aproximatly 90 MB of data.";
    static constexpr std::string_view m_InvalidDataErrorText =
        "Data file is broken or in invalid version. \nPlease try reinstall application";
    static constexpr std::string_view m_DataDownloadErrorText =
        "Failed to download KORVANTH data. \nCheck your internet connectivity and try again latter";
    static constexpr std::string_view m_UnsupportedDeviceText =
        "Unable to start KORVANTH. \nYOUR DEVICE IS NOT SUPPORTED.";
    static constexpr std::string_view m_NoAndroidDeviceText =
        "OBB files downloader works only on Android devices! \nApplication is not able to download data!";
    static constexpr std::string_view m_NoStorageDeviceText =
        "External storage is not available! \nApplication is not able to download data!";
    static constexpr std::string_view m_NoNetworkText =
        "Network is not reachable! \nApplication is not able to download data!";
    static constexpr std::string_view m_ExitText = "Do you really want to exit application?";

    Loader();

    // Keeps the object alive, fills ObjectLayer and ObjectLayerMask, then asks the platform:
    // not an expansion-file platform: PlatformError; no expansion folder: StorageError; the main
    // expansion file present: "BackGroundImage" hidden, DataAvailable and the first load; missing:
    // NetworkError without a network, else ConfirmDialog.
    void Start() override;
    // Outside DataAvailable: the pending download check, then the back key (Escape).
    void Update() override;
    // Outside DataAvailable: the dialog of the state.
    void OnGUI() override;

    E_State State() const { return m_State; }
    // Stores the state and logs "Loader.SetState <name>".
    void SetState(E_State state);

    // Starts the first load (with "empty" first when `inWithEmpty`) and disables this component.
    void DataDownloaded(bool inWithEmpty);
    // As the "Begin download" button.
    void DownloadData() { PressBeginDownload(); }
    int GetDataFileStatus() const { return 0; }

    // ----- The dialog's buttons and the back key -----
    // Downloading, with a check due 1 s of real time later. No data is ever fetched: the check
    // reports StorageError.
    void PressBeginDownload();
    // "Exit" and "Yes": quit the application.
    void PressExit();
    void PressYes() { PressExit(); }
    // "No": back to the state before the exit dialog.
    void PressNo() { SetState(oldState); }
    // Opens the exit dialog from any state, or closes it back to the state it was opened from.
    void OnBackKey();
    // A requested download whose check time (real seconds since start-up) has passed ends in
    // StorageError, with the next check 0.5 s later.
    void CheckDownload(float now);

    // The text a state's dialog shows (framed by the line offsets); empty for Downloading and
    // DataAvailable.
    static std::string DialogText(E_State state);
    static std::string_view NameOf(E_State state);
    // The area of the dialog box inside `activeScreen` (GUI pixels).
    static Rect DialogRect(const Rect& activeScreen);
    // The platform's folder of expansion files: the profile's expansion path, or the data folder
    // when the profile gives none; nullopt when that folder does not exist.
    static std::optional<std::filesystem::path> ExpansionFolder();

    // Set on the component.
    GuiStyle m_LabelStyle;
    GuiStyle m_BackGroundStyle;

    float NextDataCheckTime = 0.f;  // real seconds since start-up
    Rect m_ActiveScreen;            // where the dialog box is placed, GUI pixels
    bool m_isRunningOnAndroid = false;
    std::string m_FirstLevel = "City";
    bool m_DownloadInProggres = false;
    E_State oldState = E_State::ConfirmDialog;

private:
    Routine FirstLoad(bool inWithEmpty);
    void DrawDialog();

    E_State m_State = E_State::ConfirmDialog;
};

}  // namespace game
