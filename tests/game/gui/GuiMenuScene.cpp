/*
 * Builds the scene the menu tests run on and hands back the menu's host. Load starts from an empty
 * scene, adds the shipped GUI scene to it, switches off the HUD's canvas and then instantiates a
 * fixture document into the active scene. Host finds its object by name, so it has a result only
 * once Load has put that object there.
 */
#include "GuiMenuScene.h"

#include "engine/core/PlatformLog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneDocument.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Canvas.h"

#include <fstream>
#include <sstream>

namespace test {

bool GuiMenuScene::Load(const std::string& fixture) {
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    engine::Resources::Clear();
    {
        engine::LogCapture quiet;
        engine::ProjectSettings::Load();
    }
    engine::Screen::SetResolution(960, 540);
    if (!engine::SceneLoader::LoadSceneNow("empty")) return false;
    if (!engine::SceneLoader::LoadSceneNow("Gui_16_9", engine::LoadSceneMode::Additive)) return false;
    // The menu stands alone here: the HUD's views, which a mission shows, stay off.
    if (engine::SceneObject* hud = engine::SceneObject::Find("Hud"))
        if (auto* canvas = hud->GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
    const std::string path = std::string(KORVANTH_TEST_DATA_DIR) + "/gui/Scenes/" + fixture + ".json";
    // A file that cannot be opened leaves the text empty, so it reaches Parse as an empty document
    // instead of ending here.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const auto document = engine::SceneDocument::Parse(text.str(), "Scenes/" + fixture + ".json",
                                                       engine::SceneDocument::Form::Scene, error);
    if (!document) {
        engine::PlatformLog::Error("GuiMenuScene::Load(): " + error);
        return false;
    }
    // An additive load does not change the active scene, so the fixture's objects go into "empty",
    // not into Gui_16_9.
    document->Instantiate(engine::SceneManager::ActiveScene(), {});
    return true;
}

TestMenuHost* GuiMenuScene::Host() {
    engine::SceneObject* object = engine::SceneObject::Find("MenuHost");
    return object != nullptr ? object->GetComponent<TestMenuHost>() : nullptr;
}

}  // namespace test
