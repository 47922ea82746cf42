#pragma once
// Loading scenes from "data/Scenes/<name>.json" (the form of SceneDocument.h).
//
// Game code asks with LoadScene: the load happens at the end of the current frame (after the
// frame's destructions), since the object asking may be one that a single load destroys. Boot code
// and tests use LoadSceneNow. Requests made while a frame-end load runs wait for the next frame.
//
// Single: every scene but the persistent one is unloaded, the new scene is created and made active,
// and the time since level load restarts. Additive: the new scene joins the loaded ones; the active
// scene stays. Either way SceneManager::SceneLoaded() is raised afterwards with (scene, additive).
// A missing or damaged file logs one error and changes nothing.
//
// A name is a plain file name without folders or "..": a scene listed in ProjectSettings, or any
// file in data/Scenes.

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneLoader {
public:
    // Queues the load for the end of the frame (at once when no Runtime exists). False (error
    // logged) when the name is refused or no such scene file exists.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // The scene at `index` of ProjectSettings' scene list.
    static bool LoadScene(int index, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once. False (error logged, nothing unloaded) for a refused name or a missing or
    // damaged file. Called while another load runs (from an Awake of the scene being loaded), it
    // queues instead, as LoadScene does.
    static bool LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    // Raised with the scene's name and why, each time a scene is refused or its file cannot be read
    // or parsed (after the error is logged), whether the load was asked now or queued.
    static Event<std::string_view, const std::string&>& LoadFailed();

    // The name of the last scene loaded in single mode; empty before the first.
    static const std::string& LoadedLevelName();
    // True while a load is queued or running.
    static bool IsLoading();
};

}  // namespace engine
