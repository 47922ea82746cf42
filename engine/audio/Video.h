#pragma once
// Full-screen video (cut-scenes, intros). There is no video decoder in this engine yet: every call
// logs what would have played and the playback counts as finished one frame later, so the game's
// flow (start the movie, wait for it, go on) runs unchanged on every platform.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

enum class FullScreenMovieControlMode {
    Full,           // playback controls shown; a tap shows them
    Minimal,        // only a "done" control
    CancelOnInput,  // any touch or key ends it
    Hidden,         // no controls, cannot be skipped
};

enum class FullScreenMovieScalingMode { None, AspectFit, AspectFill, Fill };

class VideoPlayback {
public:
    explicit VideoPlayback(std::string path);
    const std::string& Path() const { return m_path; }
    // True from the first frame after the one that started it.
    bool IsDone() const;

private:
    std::string m_path;
    int m_startFrame;
};

class Video {
public:
    // `path`: the movie in the data folder. Keep the returned handle to wait for the end
    // (co_await WaitUntil([p] { return p->IsDone(); })).
    static std::shared_ptr<const VideoPlayback> PlayFullScreen(
        std::string_view path, Color background = Color::Black(),
        FullScreenMovieControlMode controls = FullScreenMovieControlMode::Full,
        FullScreenMovieScalingMode scaling = FullScreenMovieScalingMode::AspectFit);
};

}  // namespace engine
