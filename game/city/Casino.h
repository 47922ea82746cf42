#pragma once
// The casino on the city object "City": a slot machine paid with casino chips. What is here is the
// part the city controller drives: initialisation, opening and closing (the casino screen shows
// itself while open; its close calls the handler given when it opened), the daily reward's better
// chance, and the casino's keys in the city document:
//   "CASINO_played"      1 while the player's first spin is still to come (a first-spin flag)
//   "CASINO_dailyBonus"  1 while the daily reward's better chance waits for a spin
//   "Casino_RewardId_" n, "Casino_RewardCooldown_" n  (n from 1) one pair per prize of the table
// The prize table, the spins and the payouts come with the casino's screens; until then the table
// is empty, so no pairs are written and loaded pairs change nothing.

#include <functional>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class IDataFile;

class Casino : public Component {
public:
    using CloseDelegate = std::function<void()>;

    // One row of the prize table: the reel symbol that names it and its cooldown (spins during
    // which it cannot be drawn).
    struct Prize {
        int m_Id = 0;
        int coolDown = 0;
    };

    // The casino of the loaded city; a new casino takes it when no live casino holds it.
    static Casino* Instance();
    static void ClearInstance();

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

    void Save(IDataFile& file) const;
    void Load(const IDataFile& file);

    bool m_PlaysFirstTime = true;
    bool m_DailyBonusActive = false;
    bool m_IsVisible = false;
    bool m_IsInitialized = false;
    std::vector<Prize> m_Prizes;  // the current table, in draw order

private:
    static inline Ref<Casino> s_Instance;
    CloseDelegate m_CloseDelegate;
};

}  // namespace game
