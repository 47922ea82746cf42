#include "engine/audio/Video.h"

#include "engine/core/PlatformLog.h"
#include "engine/core/Time.h"

namespace engine {

VideoPlayback::VideoPlayback(std::string path) : m_path(std::move(path)), m_startFrame(Time::FrameCount()) {}

// Any change of the frame number (a later frame, or a new runtime) means the frame has passed.
bool VideoPlayback::IsDone() const {
    return Time::FrameCount() != m_startFrame;
}

std::shared_ptr<const VideoPlayback> Video::PlayFullScreen(std::string_view path, Color /*background*/,
                                                           FullScreenMovieControlMode /*controls*/,
                                                           FullScreenMovieScalingMode /*scaling*/) {
    PlatformLog::Info("Video::PlayFullScreen() ... '" + std::string(path) +
                      "' skipped: this build has no video playback");
    return std::make_shared<const VideoPlayback>(std::string(path));
}

}  // namespace engine
