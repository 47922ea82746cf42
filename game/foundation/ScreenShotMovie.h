#pragma once
// Records the frames of an animated scene as numbered pictures, for making films of the game.
// When it starts it fixes the game's capture frame rate at m_FrameRate (each frame then counts
// exactly 1 / m_FrameRate seconds, however long saving took), makes a fresh folder for the
// pictures, and stops the animations of its children and of the capture camera so that they wait
// for the recording. Space switches recording on (every animation plays from its start) and off.
// While recording, each frame's picture is saved as "<folder>/<frame, four digits> shot.png" once
// the frame is drawn; a run without a screen image (headless) logs that once and saves nothing.
//
// The folder lies in the working directory: m_FolderName, or when that exists m_FolderName
// followed by 1, 2, ... up to the first free name. m_FolderName must be a relative path that stays
// inside the working directory; any other name is refused with an error and the default is used.
// When the component goes, the capture frame rate it replaced is put back.
//
// Level data: {"type": "ScreenShotMovie", "fields": {"m_FolderName": "ScreenshotFolder",
// "m_FrameRate": 25, "m_SuperSize": 1, "m_CaptureCamera": {"ref": ..., "component": "Camera"}}}.

#include <string>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class ScreenShotMovie : public Component {
public:
    static constexpr const char* DefaultFolderName = "ScreenshotFolder";
    static constexpr const char* Prompt = "Press [SPACE] for Start/Stop capture...";

    // ----- Set in the scene -----
    std::string m_FolderName = DefaultFolderName;
    int m_FrameRate = 25;   // frames per second of the recording
    int m_SuperSize = 1;    // each saved pixel becomes m_SuperSize x m_SuperSize (1..8)
    Ref<Camera> m_CaptureCamera;  // none: the first camera among the children

    // ----- State -----
    std::vector<Ref<Animation>> m_AnimTargets;  // the children's animations and the camera's
    bool m_Capture = false;
    std::string m_RealFolder;  // the folder made for this recording, relative to the working directory

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Switches recording on (every animation replays from its start) or off, as Space does.
    void ToggleCapture();
    // The file a frame is saved to.
    std::string FramePath(int frame) const;
    // Pictures saved so far.
    int SavedFrames() const { return m_SavedFrames; }

private:
    void TakeAnimation(Animation& animation);
    void SaveFrame();

    int m_PreviousFrameRate = 0;
    bool m_RateSet = false;
    bool m_NoScreenLogged = false;
    int m_SavedFrames = 0;
    EventToken m_FrameEndToken;
    bool m_Hooked = false;
};

}  // namespace game
