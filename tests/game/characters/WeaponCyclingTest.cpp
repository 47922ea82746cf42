// The pad schemes' weapon cycling: the next (or previous) carried weapon with ammunition in clip or
// reserve, tried through the identifiers in turn and wrapping, changed through the hub and told to
// the HUD; nothing when none qualifies or the player cannot change now.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "game/hud/GuiHUD.h"

namespace {

using game::E_WeaponID;
using game::PlayerControlScheme;

class WeaponCyclingTest : public test::PlayerTest {
protected:
    WeaponCyclingTest() {
        hud = &engine::SceneObject::Create("Hud").AddComponent<game::GuiHUD>();
        changes.clear();
    }
    game::GuiHUD* hud = nullptr;
    std::vector<E_WeaponID> changes;
};

TEST_F(WeaponCyclingTest, NextAndPreviousSkipEmptyAndMissingWeapons) {
    Weapon(E_WeaponID::Colt1911, 8, 16);
    Weapon(E_WeaponID::Uzi, 0, 0);  // carried but empty
    Weapon(E_WeaponID::M4, 0, 30);  // empty clip, rounds in reserve
    Weapon(E_WeaponID::Lewis, 20, game::WeaponBase::kUnlimited);
    Spawn(E_WeaponID::Colt1911);
    player->Controls.ChangeWeaponDelegate.Bind([this](E_WeaponID id) { changes.push_back(id); });
    struct Row {
        std::string name;
        bool next;
        E_WeaponID expected;
    };
    const std::vector<Row> rows = {
        {"next passes the empty Uzi", true, E_WeaponID::M4},
        {"previous wraps below None to the top", false, E_WeaponID::Lewis},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        changes.clear();
        if (row.next)
            PlayerControlScheme::NextWeapon(player->Controls);
        else
            PlayerControlScheme::PrevWeapon(player->Controls);
        EXPECT_EQ(changes, std::vector<E_WeaponID>{row.expected});
        EXPECT_EQ(hud->CurrentWeapon(), row.expected);
    }
}

TEST_F(WeaponCyclingTest, NothingChangesWithoutACandidateOrWhileStopped) {
    Weapon(E_WeaponID::Colt1911, 8, 16);
    Weapon(E_WeaponID::Uzi, 0, 0);
    Spawn(E_WeaponID::Colt1911);
    player->Controls.ChangeWeaponDelegate.Bind([this](E_WeaponID id) { changes.push_back(id); });
    PlayerControlScheme::NextWeapon(player->Controls);
    PlayerControlScheme::PrevWeapon(player->Controls);
    EXPECT_TRUE(changes.empty());  // only the current weapon has rounds

    Weapon(E_WeaponID::M4, 30, 60);
    player->StopMove(true);  // a stopped player cannot change weapons
    PlayerControlScheme::NextWeapon(player->Controls);
    EXPECT_TRUE(changes.empty());
    player->StopMove(false);
    PlayerControlScheme::NextWeapon(player->Controls);
    EXPECT_EQ(changes, std::vector<E_WeaponID>{E_WeaponID::M4});
}

}  // namespace
