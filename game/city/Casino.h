#pragma once
// The casino on the city object "City": a slot machine paid with casino chips. What is here is the
// part the city controller drives: initialisation, opening and closing (the casino screen shows
// itself while open; its close calls the handler given when it opened), the daily reward's better
// chance, and the casino's keys in the city document:
//   "CASINO_played"      1 while the player's first spin is still to come (a first-spin flag)
//   "CASINO_dailyBonus"  1 while the daily reward's better chance waits for a spin
//   "Casino_RewardId_" n, "Casino_RewardCooldown_" n  (n from 1) one pair per prize of the table
// The prize table is rebuilt at each opening, so its cooldowns run within one opening; until the
// first opening of a city scene the table is empty, no pairs are written and loaded pairs change
// nothing.
//
// A spin takes its chip, draws win or loss and the prize, and pays and saves the prize together with
// the chip at once: the prize dialog (after the reels) only shows it, so closing the casino during a
// spin or quitting before the dialog's tap loses nothing that was paid for.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class CasinoGui;
class CasinoSlotMachine;
class IDataFile;
class PlayerPersistantInfo;

class Casino : public Component {
public:
    using CloseDelegate = std::function<void()>;

    enum class PrizeType : int { Money = 0, Gold = 1, Chip = 2, Gadget = 3 };

    // One row of the prize table: the reel symbol that names it and its cooldown (spins during
    // which it cannot be drawn).
    struct Prize {
        int m_Id = 0;  // the reel symbol (CasinoSlotMachine::Symbols)
        PrizeType m_PrizeType = PrizeType::Money;
        int m_Amount = 0;
        E_ItemID m_Item = E_ItemID::None;
        int m_Name = 0;             // text id of the prize's name
        std::string m_IconImage;    // the item sprite of the prize's picture on the engine UI
        float m_Probability = 0.f;  // weight in the draw (the table's weights sum to 100.75)
        int coolDown = 0;

        // The weight, or 0 while cooling down.
        float GetProbability() const { return coolDown > 0 ? 0.f : m_Probability; }
        void DecreaseCollDown() {
            if (coolDown > 0) --coolDown;
        }
        // Pays the prize into the record; an unknown type logs "Unknown enum" and pays nothing.
        void ApplyReward(PlayerPersistantInfo& record) const;
    };

    // Spins added to a prize's cooldown when it is paid: Medium1, Medium2, Big1, Jackpot.
    static constexpr int kCooldownOnPayout[4] = {2, 2, 4, 8};
    static constexpr int kFirstCoolingSymbol = 5;  // Medium1
    static constexpr float kLoseThreshold = 0.75f;       // a spin loses below this draw
    static constexpr float kBonusLoseThreshold = 0.5f;   // the same after the daily reward
    static constexpr float kMinimumWeight = 0.00001f;
    static constexpr int kChipPackGold = 5;   // gold one purchase costs
    static constexpr int kChipPackChips = 5;  // chips one purchase adds
    static constexpr const char* kChipSprite = "GuiCasinoChip";  // when the chip template is missing
    static constexpr const char* kChipTemplate = "Items/GuiCasinoChip";

    // The casino of the loaded city; a new casino takes it when no live casino holds it.
    static Casino* Instance();
    static void ClearInstance();

    Casino();
    ~Casino() override;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    // Opens the casino; no effect while it is open. `onClose` runs when the player leaves it.
    void Show(CloseDelegate onClose);
    // Closes it; no effect while it is closed.
    void Hide();
    // The casino screen's close and back buttons: the handler given to Show.
    void Close();
    // The next spin that is not the player's first wins more often.
    void ActivateDailyReward() { m_DailyBonusActive = true; }

    void Update() override;

    // One spin: nothing without a chip or while the machine is busy.
    void Spin();
    // One pack of 5 chips for 5 gold; nothing with 4 gold or less. Does not save.
    void BuyChips();
    // The machine's reveal: the prize dialog for the prize of the last winning spin.
    void ShowReward();
    // The prize dialog closed: the prize was paid with its spin, so this only hides the dialog.
    void CloseReward();
    void CheckOutOfChips();
    bool SpinEnabled() const;
    // The symbol to show and whether the spin wins (the prize of a win is in m_Winning).
    int GenerateReward(bool& win);
    // A drawable prize by weight, or none (an index into m_Prizes, -1 for none).
    int GetRandomPrize();
    void InitializeRewards();
    float GetLoseLimit();
    // The random source of win, loss and prize; seeded from the wall clock when created.
    void SeedRandom(uint32_t seed) { m_Random.Seed(seed); }
    // [0, 1) from m_Random.
    float NextUnit();

    CasinoSlotMachine* slotMachine() const;
    // The screen state made by Init; null before it.
    CasinoGui* casinoGui() const { return m_CasinoGui.get(); }
    bool OutOfChips() const { return m_OutOfChips; }
    // The prize dialog is showing m_Winning.
    bool RewardShown() const { return m_RewardShown; }
    int jackpotIndex() const { return m_Jackpot; }

    void Save(IDataFile& file) const;
    void Load(const IDataFile& file);

    bool m_PlaysFirstTime = true;
    bool m_DailyBonusActive = false;
    bool m_IsVisible = false;
    bool m_IsInitialized = false;
    std::vector<Prize> m_Prizes;  // the current table, in draw order
    int m_Jackpot = -1;           // index of the last row, -1 while the table is empty
    // The prize of the last winning spin, already paid, until its dialog closes.
    std::optional<Prize> m_Winning;

private:
    void FindSlotMachine();
    void LoadChipImage();

    static inline Ref<Casino> s_Instance;
    CloseDelegate m_CloseDelegate;
    engine::RandomGenerator m_Random;
    Ref<CasinoSlotMachine> m_SlotMachine;
    std::unique_ptr<CasinoGui> m_CasinoGui;
    std::string m_ChipImage = kChipSprite;  // the chips prize's picture, from the chip template
    engine::EventToken m_RewardToken{};
    bool m_OutOfChips = false;
    bool m_Busy = false;
    bool m_RewardShown = false;
};

}  // namespace game
