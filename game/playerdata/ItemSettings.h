#pragma once
// The settings record of one consumable item (template "_Settings/_ItemSettings").

#include <memory>

#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemBehaviour.h"
#include "game/playerdata/E_ItemID.h"
#include "game/playerdata/E_ItemType.h"
#include "game/playerdata/E_ItemUse.h"
#include "game/playerdata/Settings.h"

namespace game {

class ItemSettings : public Settings<E_ItemID> {
public:
    int MoneyCost = 0;  // price in money; the gold price wins when it is 1 or more
    int GoldCost = 0;   // price in gold
    E_ItemType ItemType = E_ItemType::Defense;
    E_ItemUse ItemUse = E_ItemUse::Passive;
    E_ItemBehaviour ItemBehaviour = E_ItemBehaviour::None;
    std::shared_ptr<AudioClip> UseSound;  // played when the player uses the item; may be null
    std::shared_ptr<Prefab> SpawnObject;  // the gadget a Place or Throw item puts down; may be null
    int Count = 0;                    // how many one purchase adds to the inventory (>= 1 for buyable items)
    int MaxCountInMisson = 0;         // at most this many of the owned count are taken into a mission
    bool InfiniteUse = false;         // never used up; the screens show no count
    float Timer = 0.f;                // seconds: the item's time value (recharge, duration)
    float RechargeModificator = 0.f;  // recharge factor
    float PowerUpModifier = 1.f;      // factor of a power-up (money, experience, speed, damage)
    float HealHP = 0.f;               // health restored by a Heal item

    std::string GetSettingsClass() const override { return "item"; }
};

}  // namespace game
