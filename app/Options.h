#pragma once
// The command line of korvanth: what a run is asked to do, read and checked before anything starts.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    int frames = 0;                // 0: until the game quits
    float fixedStep = 1.f / 60.f;  // seconds per frame of a run with --frames, > 0
    std::string dataDir;
    std::string prefsFile;
    std::string device = "Desktop";
    std::string screenshot;  // PNG of the last frame; needs a window
    bool frameTimes = false; // log a frame-time line every 120 frames
    // A level of data/Scenes (a scene with a mission) or the demo level menu, booted in place of the
    // first level (the city): the first scene still makes the run-wide objects, then its loader goes
    // straight to this scene. A level is played as a standalone mission; from the demo menu the
    // levels it starts return to it. Empty: the city.
    std::string scene;
    // The advertising networks: "none" (nothing ever loads) or "local" (the project's own network,
    // whose ads show as a panel with a countdown).
    std::string ads = "none";
};

struct ParsedOptions {
    Options options;
    // -1: go on and run. Otherwise the process ends with this code: 0 after --help, else an error.
    int exitCode = -1;
    // The help text, or the error in words ("--frames: 'abc' is not a whole number").
    std::string message;
};

// `args` without the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The front end that --scene may boot besides the levels.
inline constexpr std::string_view kDemoMenuScene = "DemoMenu";

// Whether `scene` can be booted from the data folder `dataRoot`, whose first scene (the one every
// run boots) is `firstScene`: refused (exit code as a bad value, the message naming the levels and
// the demo menu there) when no file Scenes/<scene>.json exists, the scene is the first scene
// itself, or it is neither a level (no object of it has a "Mission" component) nor the demo menu.
ParsedOptions CheckScene(const std::string& scene, const std::filesystem::path& dataRoot, std::string_view firstScene);

}  // namespace app
