#pragma once
// The city's own-GUI menu host over the shipped City scene, for the tests of its screens (headless
// or drawn): the shop service made afresh for each test and the host's map hooks cleared after
// it; the scene loaded on a fresh game with the default record; the host added; the errors a test
// should see none of. `OwnGuiMenuTest` opens a screen through the host headless.

#include <string>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "game/combat/E_WeaponID.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/playerdata/ShopItemId.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiMainMenu.h"
#include "game/playerdata/E_ItemID.h"
#include "game/playerdata/ShopDataBridge.h"

namespace test {

// Errors besides the host's two stock popups, whose pivots the city's own GUI does not carry.
inline int OwnGuiErrors(const engine::LogCapture& log) {
    return log.ErrorCount() - log.Count(engine::LogLevel::Error, "Can't find PIVOT 'ExitConfirm'") -
           log.Count(engine::LogLevel::Error, "Can't find PIVOT 'OkDialog'");
}

// The shop's id of a weapon and of an item.
inline game::ShopItemId ShopWeapon(game::E_WeaponID id) {
    return {static_cast<int>(id), game::GuiShop::E_ItemType::Weapon};
}
inline game::ShopItemId ShopItem(game::E_ItemID id) {
    return {static_cast<int>(id), game::GuiShop::E_ItemType::Item};
}

template <class Base>
class OwnGuiCityTest : public Base {
protected:
    static constexpr int kSettleFrames = 20;  // for the City scene to come up

    OwnGuiCityTest() { game::ShopDataBridge::DestroyInstance(); }
    ~OwnGuiCityTest() override {
        game::GuiMainMenu::m_OnCityMapSuspend = nullptr;
        game::GuiMainMenu::m_OnCityMapResume = nullptr;
        game::ShopDataBridge::DestroyInstance();
    }

    // The City scene on a fresh game with the default record (its intro seen), settled; whether
    // it loaded.
    bool LoadCity() {
        this->MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);
        const bool loaded = engine::SceneLoader::LoadSceneNow("City");
        EXPECT_TRUE(loaded) << this->log.Text();
        this->StepFrames(kSettleFrames);
        return loaded;
    }
    // The own-GUI menu host, three frames on.
    game::GuiMainMenu& AddMenuHost() {
        game::GuiMainMenu& menu = engine::SceneObject::Create("MainMenu").AddComponent<game::GuiMainMenu>();
        this->StepFrames(3);
        return menu;
    }
    int OwnErrors() const { return OwnGuiErrors(this->log); }
};

class OwnGuiMenuTest : public OwnGuiCityTest<CityTest> {
protected:
    // The city with its own-GUI menu host, which then shows `screen`; `prepare` changes the record
    // before it does.
    template <class Prepare>
    void OpenOnHost(const char* screen, Prepare prepare) {
        LoadCity();
        host = &AddMenuHost();
        record = &game::Game::Instance()->PlayerPersistentInfo();
        prepare(*record);
        host->ShowScreen(screen, false);
        StepFrames(3);
    }

    static bool Shown(const game::GUIBase_Widget* w) { return w != nullptr && w->IsVisible(); }
    static std::string Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }

    const std::string kRecordKey{game::GameSaveLoadUtl::PLAYER_DATA_KEY_ID};  // the record's preference

    game::GuiMainMenu* host = nullptr;
    game::PlayerPersistantInfo* record = nullptr;
};

}  // namespace test
