/*
 * Decides at start-up whether the game's data is there and either loads the first level or holds
 * the player in a dialog. Start picks the state from the device profile; from then on Update moves
 * it by time and the back key, and OnGUI draws the dialog that belongs to it, whose buttons call
 * the Press methods. DataAvailable is the way out: DataDownloaded starts the FirstLoad routine and
 * disables the component, which ends both polling and drawing. The download flag, its check time
 * and oldState are what the methods share besides m_State.
 */
#include "game/core/Loader.h"

#include <system_error>

#include "engine/input/BackKey.h"
#include "game/core/Game.h"
#include "game/core/ObjectLayer.h"

namespace game {
namespace {

// These names repeat the ones in NameOf, so a new or renamed state has to be entered in both
// places.
const EnumType<Loader::E_State> s_state("Loader.E_State",
                                        {{"ConfirmDialog", Loader::E_State::ConfirmDialog},
                                         {"DataAvailable", Loader::E_State::DataAvailable},
                                         {"Downloading", Loader::E_State::Downloading},
                                         {"InvalidDataError", Loader::E_State::InvalidDataError},
                                         {"DataDownloadError", Loader::E_State::DataDownloadError},
                                         {"DeviceError", Loader::E_State::DeviceError},
                                         {"PlatformError", Loader::E_State::PlatformError},
                                         {"StorageError", Loader::E_State::StorageError},
                                         {"NetworkError", Loader::E_State::NetworkError},
                                         {"ExitDialog", Loader::E_State::ExitDialog}});

const auto s_type = ComponentType<Loader>("Loader")
                        .Field("m_FirstLevel", &Loader::m_FirstLevel)
                        .Method("DownloadData", &Loader::DownloadData);

constexpr float kFirstCheckDelay = 1.f;  // real seconds from "Begin download" to the check
constexpr float kNextCheckDelay = 0.5f;

// The line breaks move the text down from the top edge of the box, as the label style has no top
// padding.
std::string Framed(std::string_view text) {
    std::string framed(Loader::m_LineTextOffsetBegin);
    framed += text;
    framed += Loader::m_LineTextOffsetEnd;
    return framed;
}

}  // namespace

Loader::Loader() {
    m_LabelStyle.name = "LoaderLabel";
    m_LabelStyle.wordWrap = true;
    m_LabelStyle.alignment = engine::TextAnchor::UpperCenter;
    m_LabelStyle.padding = {12.f, 12.f, 0.f, 8.f};
    m_BackGroundStyle.name = "LoaderBackGround";
    m_BackGroundStyle.backgroundColor = Color(0.f, 0.f, 0.f, 0.75f);
}

void Loader::Start() {
    // FirstLoad runs on this component across two scene loads, so its object has to outlive the
    // scene it came from.
    SceneManager::DontDestroyOnLoad(Owner());
    ObjectLayer::Setup();
    m_ActiveScreen =
        Rect(0.f, 0.f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    SceneObject* background = SceneObject::Find("BackGroundImage");

    const DeviceProfile& device = DeviceProfile::Current();
    m_isRunningOnAndroid = device.isExpansionFilePlatform;
    if (!m_isRunningOnAndroid) {
        SetState(E_State::PlatformError);
        return;
    }
    // The tests run from the most basic need to the least, and the first one that fails decides
    // the dialog. A device without the folder therefore reports StorageError even when it has no
    // network either.
    if (!ExpansionFolder()) {
        SetState(E_State::StorageError);
        return;
    }
    if (device.expansionFilePresent) {
        // The background object is looked up by name and may be absent, in which case there is
        // nothing to hide.
        if (background != nullptr) background->SetActive(false);
        SetState(E_State::DataAvailable);
        DataDownloaded(true);
        return;
    }
    SetState(device.networkReachability == NetworkReachability::NotReachable ? E_State::NetworkError
                                                                             : E_State::ConfirmDialog);
}

void Loader::Update() {
    // Once the data is there the back key is ignored as well, so the exit dialog cannot open over
    // a load in progress.
    if (m_State == E_State::DataAvailable) return;
    // Runs before the back key, so when both fall in one frame the exit dialog remembers
    // StorageError rather than Downloading.
    CheckDownload(Time::RealtimeSinceStartup());
    if (Input::GetKeyDown(KeyCode::Escape)) {
        engine::BackKey::Take();
        OnBackKey();
    }
}

void Loader::OnGUI() {
    if (m_State == E_State::DataAvailable) return;
    DrawDialog();
}

void Loader::SetState(E_State state) {
    m_State = state;
    PlatformLog::Info("Loader.SetState " + std::string(NameOf(state)));
}

// The routine is started first and has to carry on while the component is disabled, because the
// disabling follows in the same call.
void Loader::DataDownloaded(bool inWithEmpty) {
    StartRoutine(FirstLoad(inWithEmpty), "FirstLoad");
    SetEnabled(false);
}

Routine Loader::FirstLoad(bool inWithEmpty) {
    if (inWithEmpty) {
        // Each load is preceded by two frame ends, so the frame in progress and one more are
        // completed before the scene changes.
        co_await EndOfFrame();
        co_await EndOfFrame();
        SceneLoader::LoadScene("empty");
    }
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Must be set before the load below, which brings in the level it describes. It is false when
    // the first level is the main menu and true for another level; without a Game instance it is
    // skipped.
    if (Game* game = Game::Instance()) game->LevelPicksMissionType = m_FirstLevel != Game::MainMenuLevelName();
    SceneLoader::LoadScene(m_FirstLevel);
    co_await EndOfFrame();
    co_await EndOfFrame();
}

void Loader::PressBeginDownload() {
    SetState(E_State::Downloading);
    // The time is real time, as in Update, which passes the same clock to CheckDownload. A press
    // at 10 s makes the check due at 11 s. Pressing again pushes the check back.
    NextDataCheckTime = Time::RealtimeSinceStartup() + kFirstCheckDelay;
    m_DownloadInProggres = true;
}

void Loader::PressExit() {
    Application::Quit();
}

void Loader::OnBackKey() {
    // The state is remembered only on opening. Storing it while the exit dialog is already up
    // would make ExitDialog its own previous state, and "No" could no longer leave it.
    if (m_State == E_State::ExitDialog) {
        SetState(oldState);
        return;
    }
    oldState = m_State;
    SetState(E_State::ExitDialog);
}

void Loader::CheckDownload(float now) {
    if (!m_DownloadInProggres || now < NextDataCheckTime) return;
    // Clearing the flag makes the check fire once for each request; later frames return at the
    // test above.
    m_DownloadInProggres = false;
    SetState(E_State::StorageError);
    NextDataCheckTime = now + kNextCheckDelay;
}

std::string Loader::DialogText(E_State state) {
    switch (state) {
        case E_State::ConfirmDialog:
            return Framed(m_IntroText);
        case E_State::InvalidDataError:
            return Framed(m_InvalidDataErrorText);
        case E_State::DataDownloadError:
            return Framed(m_DataDownloadErrorText);
        case E_State::DeviceError:
            return Framed(m_UnsupportedDeviceText);
        case E_State::PlatformError:
            return Framed(m_NoAndroidDeviceText);
        case E_State::StorageError:
            return Framed(m_NoStorageDeviceText);
        case E_State::NetworkError:
            return Framed(m_NoNetworkText);
        case E_State::ExitDialog:
            return Framed(m_ExitText);
        // These two states have no text of their own, and the empty result tells DrawDialog to
        // leave the label out.
        case E_State::DataAvailable:
        case E_State::Downloading:
            break;
    }
    return {};
}

std::string_view Loader::NameOf(E_State state) {
    // There is no default case, so a compiler that warns about unhandled enumerators will point
    // here when a state is added.
    switch (state) {
        case E_State::ConfirmDialog:
            return "ConfirmDialog";
        case E_State::DataAvailable:
            return "DataAvailable";
        case E_State::Downloading:
            return "Downloading";
        case E_State::InvalidDataError:
            return "InvalidDataError";
        case E_State::DataDownloadError:
            return "DataDownloadError";
        case E_State::DeviceError:
            return "DeviceError";
        case E_State::PlatformError:
            return "PlatformError";
        case E_State::StorageError:
            return "StorageError";
        case E_State::NetworkError:
            return "NetworkError";
        case E_State::ExitDialog:
            return "ExitDialog";
    }
    return {};
}

// Takes 48% of the width and 35% of the height, cut to whole pixels, with 6% of the spare width on
// the left and 15% of the height free below. For a 1280 x 768 screen at the origin that is a box
// of 614 x 268 at x 39.96 and y 384.8.
Rect Loader::DialogRect(const Rect& activeScreen) {
    const float w = static_cast<float>(static_cast<int>(activeScreen.width * 0.48f));
    const float h = static_cast<float>(static_cast<int>(activeScreen.height * 0.35f));
    return Rect(activeScreen.XMin() + (activeScreen.width - w) * 0.06f,
                activeScreen.YMin() + (activeScreen.height - h - 0.15f * activeScreen.height), w, h);
}

std::optional<std::filesystem::path> Loader::ExpansionFolder() {
    const std::string& configured = DeviceProfile::Current().expansionPath;
    const std::filesystem::path folder =
        configured.empty() ? DataPath::Root() : std::filesystem::path(configured);
    std::error_code error;
    // The error_code form reports a missing or unreadable path as false instead of throwing, so
    // such a path ends in nullopt like an empty one.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return std::nullopt;
    return folder;
}

void Loader::DrawDialog() {
    const Rect area = DialogRect(m_ActiveScreen);
    const float w = area.width;
    // Inside the group positions count from the box's corner, which is why the background starts
    // at 0, 0. Each case must fall through to EndGroup, so none may return early.
    ImmediateGui::BeginGroup(area);
    ImmediateGui::Box(Rect(0.f, 0.f, area.width, area.height), "", m_BackGroundStyle);
    const std::string text = DialogText(m_State);
    if (!text.empty()) GuiLayout::Label(text, m_LabelStyle, {GuiLayout::Width(w)});
    // The state is read once here. A button that changes it takes effect in the next OnGUI call,
    // so text and buttons within one call belong to the same state.
    switch (m_State) {
        case E_State::ConfirmDialog:
            GuiLayout::BeginHorizontal();
            GuiLayout::FlexibleSpace();
            if (GuiLayout::Button("Begin download", {GuiLayout::MaxWidth(w * 0.5f)})) PressBeginDownload();
            GuiLayout::FlexibleSpace();
            GuiLayout::EndHorizontal();
            break;
        case E_State::ExitDialog:
            GuiLayout::BeginHorizontal();
            GuiLayout::FlexibleSpace();
            if (GuiLayout::Button("Yes", {GuiLayout::MaxWidth(w * 0.25f)})) PressYes();
            if (GuiLayout::Button("No", {GuiLayout::MaxWidth(w * 0.25f)})) PressNo();
            GuiLayout::FlexibleSpace();
            GuiLayout::EndHorizontal();
            break;
        case E_State::InvalidDataError:
        case E_State::DataDownloadError:
        case E_State::DeviceError:
        case E_State::PlatformError:
        case E_State::StorageError:
        case E_State::NetworkError:
            GuiLayout::BeginHorizontal();
            GuiLayout::FlexibleSpace();
            if (GuiLayout::Button("Exit", {GuiLayout::MaxWidth(w * 0.25f)})) PressExit();
            GuiLayout::FlexibleSpace();
            GuiLayout::EndHorizontal();
            break;
        // Downloading shows the bare box, with neither text nor button.
        case E_State::Downloading:
        case E_State::DataAvailable:
            break;
    }
    ImmediateGui::EndGroup();
}

}  // namespace game
