/*
 * Loads scenes either at once or from a queue that is drained when the frame ends. LoadScene
 * checks the name and the file, then queues a request with the current Runtime; the frame-end hook
 * passes it to LoadSceneNow, which checks again, reads and parses the file, and only then touches
 * the loaded scenes. The calls share one static LoaderState, whose depth counter turns a load
 * asked for from inside another load into a queued one.
 */
#include "engine/data/SceneLoader.h"

#include <memory>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/DataPath.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneDocument.h"

namespace engine {

namespace {

struct Request {
    std::string name;
    LoadSceneMode mode;
};

// The queue lives inside the frame-end handler: when the Runtime goes (tests make a new one per
// case), its hooks are destroyed with it, the queue too, and the next request hooks into the new
// Runtime. No stale pointer to a Runtime is ever kept.
struct Queue {
    std::vector<Request> requests;
};

struct LoaderState {
    // Weak, so the frame-end hook is the lasting owner: once the hook is destroyed, lock() gives
    // null and Enqueue makes a new queue.
    std::weak_ptr<Queue> queue;
    Event<std::string_view, const std::string&> loadFailed;
    std::string loadedLevel;
    int running = 0;  // depth of LoadSceneNow calls
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

std::string FileOf(std::string_view name) { return "Scenes/" + std::string(name) + ".json"; }

// Logs why `name` is not loaded and tells the listeners; false, for the caller to return.
bool Refuse(std::string_view name, const std::string& message, const std::string& reason) {
    PlatformLog::Error(message);
    State().loadFailed.Invoke(name, reason);
    return false;
}

// The name goes straight into a path, so separators, a NUL byte and '..' anywhere in it are
// refused: 'Level1' passes, 'a/b' and 'a..b' do not.
bool CheckName(std::string_view name, const char* caller) {
    const bool plain = !name.empty() && name.find('/') == std::string_view::npos &&
                       name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
                       name.find("..") == std::string_view::npos;
    if (plain) return true;
    const std::string reason = "'" + std::string(name) + "' is not a scene name: give the file name in data/Scenes without folders or '..'";
    return Refuse(name, std::string("SceneLoader::") + caller + "() ... " + reason, reason);
}

bool CheckExists(std::string_view name, const char* caller) {
    if (DataPath::Exists(FileOf(name))) return true;
    // The listing only changes the wording; an unlisted scene loads as long as its file exists.
    const bool listed = ProjectSettings::Current().SceneIndex(name) >= 0;
    const std::string reason = "no scene file '" + FileOf(name) + "'" +
                               (listed ? " (the scene is listed in ProjectSettings.json but its file is missing)" : "");
    return Refuse(name, std::string("SceneLoader::") + caller + "() ... " + reason, reason);
}

void RunQueue(Queue& queue) {
    std::vector<Request> requests;
    // Swapped out first, so a request queued during these loads lands in the emptied queue and
    // does not disturb the loop. With Single requests A then B, A is loaded in full and then
    // unloaded for B.
    requests.swap(queue.requests);
    for (const Request& request : requests) SceneLoader::LoadSceneNow(request.name, request.mode);
}

void Enqueue(std::string_view name, LoadSceneMode mode) {
    LoaderState& s = State();
    std::shared_ptr<Queue> queue = s.queue.lock();
    if (!queue) {
        queue = std::make_shared<Queue>();
        Runtime::Current()->FrameEndHooks().Add([queue] { RunQueue(*queue); });
        s.queue = queue;
    }
    queue->requests.push_back({std::string(name), mode});
}

}  // namespace

bool SceneLoader::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!CheckName(name, "LoadScene") || !CheckExists(name, "LoadScene")) return false;
    if (Runtime::Current() == nullptr) return LoadSceneNow(name, mode);
    Enqueue(name, mode);
    return true;
}

bool SceneLoader::LoadScene(int index, LoadSceneMode mode) {
    const auto& scenes = ProjectSettings::Current().Scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        PlatformLog::Error("SceneLoader::LoadScene() ... scene index " + std::to_string(index) +
                           " is outside the " + std::to_string(scenes.size()) + " scenes of ProjectSettings.json");
        return false;
    }
    return LoadScene(scenes[static_cast<size_t>(index)], mode);
}

bool SceneLoader::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    LoaderState& s = State();
    // A queued request was checked when it was made; the file may have gone since.
    if (!CheckName(name, "LoadSceneNow") || !CheckExists(name, "LoadSceneNow")) return false;
    // A Single load at this point would unload the scene still being instantiated. Without a
    // Runtime there is no queue to wait in, so the load nests and running reaches 2.
    if (s.running > 0 && Runtime::Current() != nullptr) {
        Enqueue(name, mode);
        return true;
    }
    std::optional<std::string> text = DataPath::ReadText(FileOf(name));
    if (!text) {  // DataPath logged why
        s.loadFailed.Invoke(name, "the file '" + FileOf(name) + "' could not be read");
        return false;
    }
    std::string error;
    std::unique_ptr<SceneDocument> document =
        SceneDocument::Parse(*text, FileOf(name), SceneDocument::Form::Scene, error);
    if (!document)
        return Refuse(name, "SceneLoader ... scene '" + std::string(name) + "' was not loaded: " + error, error);

    ++s.running;
    const bool additive = mode == LoadSceneMode::Additive;
    // The old scenes go here, so the steps that can refuse the load stand above this line.
    if (!additive) SceneManager::UnloadAllButPersistent();
    Scene& scene = SceneManager::CreateScene(std::string(name));
    // Done before Instantiate, so code that runs while the objects are created sees the new scene
    // as active and its name in LoadedLevelName.
    if (!additive) {
        SceneManager::SetActiveScene(scene);
        Time::MarkLevelLoaded();
        s.loadedLevel = std::string(name);
    }
    document->Instantiate(scene, {});
    // Lowered before the event, so a listener that calls LoadSceneNow gets an immediate load.
    --s.running;
    SceneManager::SceneLoaded().Invoke(scene, additive);
    return true;
}

Event<std::string_view, const std::string&>& SceneLoader::LoadFailed() { return State().loadFailed; }

const std::string& SceneLoader::LoadedLevelName() { return State().loadedLevel; }

bool SceneLoader::IsLoading() {
    const LoaderState& s = State();
    if (s.running > 0) return true;
    const std::shared_ptr<Queue> queue = s.queue.lock();
    return queue && !queue->requests.empty();
}

}  // namespace engine
