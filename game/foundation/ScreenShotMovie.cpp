/*
 * Records the screen as numbered pictures while animations play at a fixed capture rate. Start
 * sets the rate, picks an unused folder, stops the animations it will drive and hooks the end of
 * the frame. The space key then flips m_Capture through ToggleCapture, which restarts those
 * animations, and the hook calls SaveFrame on each frame while the flag is set. An empty
 * m_RealFolder means there is nowhere to save, and SaveFrame then does nothing. OnDestroy undoes
 * the hook and the rate.
 */
#include "game/foundation/ScreenShotMovie.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/window/Screenshot.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const auto s_type = ComponentType<ScreenShotMovie>("ScreenShotMovie")
                        .Field("m_FolderName", &ScreenShotMovie::m_FolderName)
                        .Field("m_FrameRate", &ScreenShotMovie::m_FrameRate)
                        .Field("m_SuperSize", &ScreenShotMovie::m_SuperSize)
                        .Field("m_CaptureCamera", &ScreenShotMovie::m_CaptureCamera);

constexpr int kMaxFolderNumber = 9999;  // the numbering gives up past this many recordings
const Rect kPromptRect(20.f, 20.f, 550.f, 100.f);  // GUI pixels

// A name that cannot leave the working directory: relative, without a root and without "..".
bool StaysInside(const std::string& name) {
    if (name.empty()) return false;
    const fs::path path(name);
    // Root name and root directory are tested apart from is_absolute because on Windows "C:movie"
    // and "\movie" are not absolute, yet both leave the working directory.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" is accepted.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

bool Exists(const std::string& name) {
    // The error_code form reports trouble without throwing; a path that cannot be examined counts
    // as not existing.
    std::error_code error;
    return fs::exists(name, error);
}

}  // namespace

void ScreenShotMovie::Start() {
    // Must be read before the next line overwrites it, because OnDestroy puts this value back.
    m_PreviousFrameRate = Time::CaptureFrameRate();
    Time::SetCaptureFrameRate(m_FrameRate);
    m_RateSet = true;

    std::string base = m_FolderName;
    if (!StaysInside(base)) {
        PlatformLog::Error("ScreenShotMovie::Start(): folder name '" + base + "' on " + Owner().Name() +
                           " leaves the working directory; using '" + DefaultFolderName + "'");
        base = DefaultFolderName;
    }
    m_RealFolder = base;
    // With "Movie" and "Movie1" present this settles on "Movie2". When the numbers run out, the
    // loop ends on a name that is still taken, which the next check detects.
    for (int n = 1; Exists(m_RealFolder) && n <= kMaxFolderNumber; ++n) m_RealFolder = base + std::to_string(n);
    std::error_code error;
    if (Exists(m_RealFolder)) {
        PlatformLog::Error("ScreenShotMovie::Start(): every folder name from '" + base + "1' to '" + base +
                           std::to_string(kMaxFolderNumber) + "' is taken; frames are not saved");
        m_RealFolder.clear();
    } else if (!fs::create_directories(m_RealFolder, error)) {
        PlatformLog::Error("ScreenShotMovie::Start(): cannot make the folder '" + m_RealFolder + "' (" +
                           error.message() + "); frames are not saved");
        m_RealFolder.clear();
    }

    m_AnimTargets.clear();
    for (Animation* animation : Owner().GetComponentsInChildren<Animation>(true)) TakeAnimation(*animation);
    if (m_AnimTargets.empty())
        PlatformLog::Error("Can't find game objects with animation component for movie capture !!!");

    if (m_CaptureCamera.IsNull()) m_CaptureCamera = Owner().GetComponentInChildren<Camera>(true);
    if (Camera* camera = m_CaptureCamera.Get(); camera == nullptr) {
        PlatformLog::Warning("Can't find camera for movie capture !!!");
    } else if (Animation* animation = camera->Owner().GetComponent<Animation>(); animation == nullptr) {
        PlatformLog::Warning("movie capture camera dosn't have animation component assigned !!!");
    } else if (animation->m_Animation == nullptr) {
        PlatformLog::Warning("movie capture camera animation component doesn't have animClip assigned !!!");
    } else {
        // The camera may sit outside this object's hierarchy, so its animation is added
        // separately; TakeAnimation ignores it if the search above already found it.
        TakeAnimation(*animation);
    }

    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        // The hook captures this, so it must be removed before the component goes away; the token
        // is kept for that. It stays registered between recordings and checks the flag each time.
        m_FrameEndToken = runtime->FrameEndHooks().Add([this] {
            if (m_Capture && IsActiveAndEnabled()) SaveFrame();
        });
        m_Hooked = true;
    }
}

void ScreenShotMovie::TakeAnimation(Animation& animation) {
    for (const Ref<Animation>& known : m_AnimTargets)
        if (known.Get() == &animation) return;
    // Stopped and kept from starting by itself, so that the animation waits for ToggleCapture.
    animation.Stop();
    animation.m_PlayAutomatically = false;
    m_AnimTargets.emplace_back(&animation);
}

void ScreenShotMovie::Update() {
    if (Input::GetKeyDown(KeyCode::Space)) ToggleCapture();
}

void ScreenShotMovie::ToggleCapture() {
    m_Capture = !m_Capture;
    // Ending a recording leaves the animations running; they are rewound only when the next one
    // begins.
    if (!m_Capture) return;
    for (const Ref<Animation>& ref : m_AnimTargets) {
        Animation* animation = ref.Get();
        // The animation may have been destroyed since Start collected it.
        if (animation == nullptr) continue;
        animation->Rewind();
        animation->Play();
    }
}

std::string ScreenShotMovie::FramePath(int frame) const {
    char number[16];
    // Frame 57 gives "0057 shot.png". Padding keeps names in order up to 9999; longer numbers are
    // written in full.
    std::snprintf(number, sizeof number, "%04d", frame);
    return m_RealFolder + "/" + number + " shot.png";
}

void ScreenShotMovie::SaveFrame() {
    if (m_RealFolder.empty()) return;  // the folder could not be made (logged at the start)
    if (!engine::Screenshot::ScreenAvailable()) {
        if (!m_NoScreenLogged)
            PlatformLog::Warning("ScreenShotMovie::SaveFrame(): this run draws no picture (no window); frames of '" +
                                 m_RealFolder + "' are not saved");
        // Set so the warning appears once, not on every captured frame.
        m_NoScreenLogged = true;
        return;
    }
    if (engine::Screenshot::CaptureScreen(FramePath(Time::FrameCount()), m_SuperSize)) ++m_SavedFrames;
}

void ScreenShotMovie::OnGUI() {
    // Hidden during capture, which also keeps the prompt out of the saved pictures.
    if (!m_Capture) ImmediateGui::Label(kPromptRect, Prompt);
}

void ScreenShotMovie::OnDestroy() {
    // The flags limit the clean-up to what Start really did, so a component destroyed before it
    // started does not overwrite the capture rate with an unset value.
    if (m_Hooked) {
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->FrameEndHooks().Remove(m_FrameEndToken);
        m_Hooked = false;
    }
    if (m_RateSet) {
        Time::SetCaptureFrameRate(m_PreviousFrameRate);
        m_RateSet = false;
    }
}

}  // namespace game
