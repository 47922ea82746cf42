#pragma once
// Text ids that game code names directly; the texts are in the text files (TextDatabase).

namespace game {

struct GameTexts {
    static constexpr int Objective = 1010060;          // the city objective line's lead word
    static constexpr int NonStoryObjective = 1010065;  // the city objective outside a story chapter
    static constexpr int Gold = 1010145;
    static constexpr int StoryDlgPage = 1010270;       // "%d1": the page, "%d2": the page count
    static constexpr int Day = 1010290;
    static constexpr int SafeHavenUnlocked = 1010300;
    static constexpr int EquipUnlocked = 1010310;
    static constexpr int ShopUnlocked = 1010320;
    static constexpr int BankUnlocked = 1010330;
    static constexpr int PostUnlocked = 1010340;
    static constexpr int ArenaUnlocked = 1010350;
    static constexpr int CasinoUnlocked = 1010360;
    static constexpr int SupplyChopper = 1010400;
    static constexpr int PopupOk = 1020000;            // the popups' buttons
    static constexpr int PopupCancel = 1020010;
    static constexpr int ExitCaption = 1020020;        // the exit question
    static constexpr int ExitQuestion = 1020030;
    static constexpr int InfoCaption = 1020040;        // the message box
    static constexpr int RadarLowRange = 3000100;
    static constexpr int RadarHighRange = 3000110;
    static constexpr int AmmoBoxPicked = 3001030;
    static constexpr int Money_Briefcase = 3001050;    // "%d": the money picked up
    static constexpr int Money_Pickup = 3001060;       // "%d": the money picked up

    // The shop
    static constexpr int ShopEmptySlot = 210000;        // the name of the empty key's article
    static constexpr int ShopBuyCaption = 2030025;      // the buy dialog's caption, before the name
    static constexpr int ShopUpgradeCaption = 2030026;  // the upgrade dialog's caption, before the level
    static constexpr int ShopUpgradeOf = 2030029;       // between the next level and the number of levels
    static constexpr int ShopMissingFunds = 2030037;    // the missing-funds caption, before the name
    static constexpr int ShopNew = 2030063;             // the mark of a just unlocked article
    static constexpr int ShopSale = 2030064;            // a fund pack's sale label; "%d1": the percentage

    // The loadout screens
    static constexpr int EquipEquip = 2050001;         // the equip button
    static constexpr int EquipUnequip = 2050002;       // the equip button over the held article
    static constexpr int EquipHealthLevel = 2050024;   // before the health line's level
    static constexpr int EquipAmmoLevel = 2050025;     // before the ammunition line's level
    static constexpr int EquipRadarLevel = 2050026;    // before the radar line's level
    static constexpr int EquipRadarUnit = 2050029;     // after the radar's range figure
    static constexpr int EquipAutohealOn = 2050032;
    static constexpr int EquipAutohealOff = 2050033;
    static constexpr int EquipBuyMore = 2050035;       // the equip button over an item held 0 times
};

}  // namespace game
