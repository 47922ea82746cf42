#pragma once
// The shop service's tests: a Game with the player's record over small settings tables (five
// weapons, four items, two upgrades, five fund packs), a fallback widget and the sale label text.

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"
#include "tests/game/playerdata/PlayerDataFixture.h"

namespace test {

class ShopTest : public PlayerDataTest {
public:  // the case tables set the player up through these
    using Kind = game::GuiShop::E_ItemType;

    ShopTest() : PlayerDataTest(std::filesystem::path(KORVANTH_TEST_DATA_DIR) / "shop") {
        ResetShop();
        game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);  // the service's information too
        game = &engine::SceneObject::Create("Game").AddComponent<game::Game>();
        Step();  // Game's first frame sets the record to its defaults
        ppi = &game->PlayerPersistentInfo();
        SetPlayer(1, 0, 0);
        ppi->InventoryList = {};
        ppi->EquipList = {};
        log.Clear();
    }
    ~ShopTest() override {
        game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
        ResetShop();
        runtime.reset();
        ResetShop();
    }

    static void ResetShop() {
        game::ShopDataBridge::DestroyInstance();
        game::WeaponSettingsManager::ResetInstance();
        game::TextDatabase::DestroyInstance();
    }

    // Rank 1..4 (the test level table), balances.
    void SetPlayer(int rank, int money, int gold) {
        static constexpr int kExperienceOfRank[] = {0, 0, 100, 300, 600};
        ppi->PlayerData.Params.Experience = kExperienceOfRank[rank];
        ppi->PlayerData.Params.Money = money;
        ppi->PlayerData.Params.Gold = gold;
    }
    void OwnWeapon(game::E_WeaponID id, game::E_UpgradeLevel level, bool equipped = false) {
        game::PPIWeaponData weapon{.ID = id, .UpgradeLevel = level, .EquipSlotIdx = equipped ? 0 : -1};
        ppi->InventoryList.Weapons.push_back(weapon);
        if (equipped) ppi->EquipList.Weapons.push_back(weapon);
    }
    void OwnItem(game::E_ItemID id, int count, bool equipped = false) {
        game::PPIItemData item{.ID = id, .EquipSlotIdx = equipped ? 0 : -1, .Count = count};
        ppi->InventoryList.Items.push_back(item);
        if (equipped) ppi->EquipList.Items.push_back(item);
    }

    static game::ShopDataBridge& Shop() { return game::ShopDataBridge::Instance(); }
    static game::ShopItemId Weapon(game::E_WeaponID id) { return {static_cast<int>(id), Kind::Weapon}; }
    static game::ShopItemId Item(game::E_ItemID id) { return {static_cast<int>(id), Kind::Item}; }
    static game::ShopItemId Upgrade(game::E_UpgradeID id) { return {static_cast<int>(id), Kind::Upgrade}; }
    static game::ShopItemId Fund(game::E_FundID id) { return {static_cast<int>(id), Kind::Fund}; }

    game::Game* game = nullptr;
    game::PlayerPersistantInfo* ppi = nullptr;
};

}  // namespace test
