/*
 * Runs the city's casino: sells chips, takes one per spin, decides the outcome and pays the prize.
 * Show() builds the prize table m_Prizes; Spin() has GenerateReward() choose a row into m_Winning,
 * pays it at once and only then starts the slot machine. The machine's reward callback leads to
 * ShowReward(), which just displays what was paid, and CloseReward() clears it. Cooldowns kept in
 * the table bar a row from being drawn until they have run down.
 */
#include "game/city/Casino.h"

#include <string>

#include "engine/core/Time.h"
#include "game/city/CasinoGui.h"
#include "game/city/CasinoRewardDialog.h"
#include "game/city/CasinoSlotMachine.h"
#include "game/city/CityManager.h"
#include "game/city/EUICasino.h"
#include "game/core/Game.h"
#include "game/core/GameplayData.h"
#include "game/core/IDataFile.h"
#include "game/foundation/Log.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/EUIManager.h"
#include "game/playerdata/FundSettings.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettings.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<Casino>("Casino")
                        .Method("Init", &Casino::Init)
                        .Method("Hide", &Casino::Hide)
                        .Method("Close", &Casino::Close)
                        .Method("ActivateDailyReward", &Casino::ActivateDailyReward)
                        .Method("Spin", &Casino::Spin)
                        .Method("BuyChips", &Casino::BuyChips)
                        .Method("ShowReward", &Casino::ShowReward)
                        .Method("CloseReward", &Casino::CloseReward);

constexpr const char* kSlotMachineObject = "slot_machine";
constexpr float kFlipAbove = 0.5f;  // a row's coin flip picks its first choice strictly above this

// Null while there is no game; the callers treat that like a player without chips or gold.
PlayerPersistantInfo* Record() {
    Game* game = Game::Instance();
    return game != nullptr ? &game->PlayerPersistentInfo() : nullptr;
}

void SaveCity() {
    if (CityManager* city = CityManager::Instance()) city->Save();
}

std::string FundImage(E_FundID id) {
    const FundSettings* fund = FundSettingsManager::Instance().Get(id);
    return fund != nullptr ? fund->ImageName : std::string();
}

// A gadget prize takes the item's own name and picture.
Casino::Prize GadgetPrize(int symbol, int amount, E_ItemID item, float weight) {
    Casino::Prize prize;
    prize.m_Id = symbol;
    prize.m_PrizeType = Casino::PrizeType::Gadget;
    prize.m_Amount = amount;
    prize.m_Item = item;
    prize.m_Probability = weight;
    if (const ItemSettings* settings = ItemSettingsManager::Instance().Get(item)) {
        prize.m_Name = settings->Name;
        prize.m_IconImage = settings->ImageName;
    }
    return prize;
}

// The name is a text id. While coolDown is above 0, GetRandomPrize() does not pick the row.
Casino::Prize PlainPrize(int symbol, Casino::PrizeType type, int amount, int name, std::string image,
                         float weight, int coolDown) {
    Casino::Prize prize;
    prize.m_Id = symbol;
    prize.m_PrizeType = type;
    prize.m_Amount = amount;
    prize.m_Name = name;
    prize.m_IconImage = std::move(image);
    prize.m_Probability = weight;
    prize.coolDown = coolDown;
    return prize;
}

}  // namespace

Casino::Casino() = default;
Casino::~Casino() = default;

Casino* Casino::Instance() {
    return s_Instance.Get();
}

void Casino::ClearInstance() {
    s_Instance = nullptr;
}

void Casino::Awake() {
    // As the city controller: each city scene's casino is the current one.
    s_Instance = this;
    // This generator decides win or loss and the prize; the coin flips of the table and the symbol
    // of a lost spin come from engine::Random.
    m_Random.Seed(static_cast<uint32_t>(engine::Time::WallClockSeconds()));
    FindSlotMachine();
}

// Runs from Awake() and again from Init(); the early return keeps the reward callback from being
// added twice.
void Casino::FindSlotMachine() {
    if (m_SlotMachine) return;
    if (SceneObject* machine = SceneObject::Find(kSlotMachineObject)) {
        m_SlotMachine = machine->GetComponentInChildren<CasinoSlotMachine>(true);
        if (CasinoSlotMachine* slots = m_SlotMachine.Get()) {
            // The callback looks the casino up through a Ref when it is called, so it does nothing
            // once the casino is gone.
            const Ref<Casino> self = this;
            m_RewardToken = slots->m_RewardCallback.Add([self] {
                if (Casino* casino = self.Get()) casino->ShowReward();
            });
        }
    }
}

// Another scene's casino may already be the current one, so the pointer is cleared only if it is
// this one.
void Casino::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
    if (CasinoSlotMachine* slots = m_SlotMachine.Get()) slots->m_RewardCallback.Remove(m_RewardToken);
}

void Casino::Init() {
    FindSlotMachine();  // a machine made after the casino
    LoadChipImage();
    m_CasinoGui = std::make_unique<CasinoGui>();
    m_CasinoGui->Init();
    m_IsInitialized = true;
}

// The sprite's name is read from the template's widget, which takes a short-lived copy in the
// scene. If the template, its widget or the name is missing, m_ChipImage keeps its earlier value.
void Casino::LoadChipImage() {
    const std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(kChipTemplate);
    if (prefab == nullptr) {
        Log::Warning(E_LogGroup::Quill, std::string("Casino::Init(): can't load '") + kChipTemplate +
                                            "'; the chips prize shows the sprite " + kChipSprite);
        return;
    }
    SceneObject& copy = Instantiate(*prefab);
    if (const GUIBase_Widget* widget = copy.GetComponent<GUIBase_Widget>(); widget != nullptr && !widget->ImageName.empty())
        m_ChipImage = widget->ImageName;
    engine::DestroyImmediate(copy);
}

CasinoSlotMachine* Casino::slotMachine() const {
    return m_SlotMachine.Get();
}

// The busy state is polled each frame while the casino is open, so the controls follow the machine
// when it finishes.
void Casino::Update() {
    if (!m_IsInitialized || !m_IsVisible) return;
    m_Busy = !SpinEnabled();
    if (m_CasinoGui) m_CasinoGui->SetBusy(m_Busy);
}

// Uniform in [0, 1), with 16777215/16777216 as the highest result; this suits the strict
// comparisons with the lose limit and the prize ranges.
float Casino::NextUnit() {
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<float>(m_Random.NextUInt() >> 8) * (1.f / 16777216.f);
}

// Builds the nine prizes afresh, with new coin flips and starting cooldowns. The weights are
// relative: they are drawn against their sum, not against 100.
void Casino::InitializeRewards() {
    using S = CasinoSlotMachine::Symbols;
    m_Prizes.clear();
    const int perZombie = GameplayData::Instance().MoneyPerZombie();
    // One flip per row, rows 3, 4 and 5 first and row 2 last.
    const bool small3 = engine::Random::Value() > kFlipAbove;
    const bool small4 = engine::Random::Value() > kFlipAbove;
    const bool small5 = engine::Random::Value() > kFlipAbove;
    const bool small2 = engine::Random::Value() > kFlipAbove;
    const std::string money = FundImage(E_FundID::Money299);
    const std::string gold = FundImage(E_FundID::Gold099);
    // The chips prize shows the item sprite its template names.
    const std::string& chip = m_ChipImage;
    m_Prizes.push_back(PlainPrize(static_cast<int>(S::Small1), PrizeType::Chip, 3, 1010103, chip, 15.f, 0));
    // With 10 money per zombie this row pays 250 or 200, and Medium1 pays 500.
    m_Prizes.push_back(PlainPrize(static_cast<int>(S::Small2), PrizeType::Money, perZombie * (small2 ? 25 : 20),
                                  1010140, money, 22.f, 0));
    // The flip changes the amount along with the item: two MedKits or four Bandages.
    m_Prizes.push_back(GadgetPrize(static_cast<int>(S::Small3), small3 ? 2 : 4,
                                   small3 ? E_ItemID::MedKit : E_ItemID::Bandage, 15.f));
    m_Prizes.push_back(GadgetPrize(static_cast<int>(S::Small4), 2,
                                   small4 ? E_ItemID::CutterMechanical : E_ItemID::CutterLaser, 10.f));
    m_Prizes.push_back(
        GadgetPrize(static_cast<int>(S::Small5), 2, small5 ? E_ItemID::Turret : E_ItemID::ReviveKit, 10.f));
    m_Prizes.push_back(PlainPrize(static_cast<int>(S::Medium1), PrizeType::Money, perZombie * 50, 1010140, money, 16.f, 0));
    // The last argument holds the gold rows back at the start: 1 for Medium2, 3 for Big1 and 5 for
    // Jackpot.
    m_Prizes.push_back(PlainPrize(static_cast<int>(S::Medium2), PrizeType::Gold, 5, 1010145, gold, 10.f, 1));
    m_Prizes.push_back(PlainPrize(static_cast<int>(S::Big1), PrizeType::Gold, 10, 1010145, gold, 2.5f, 3));
    m_Prizes.push_back(PlainPrize(static_cast<int>(S::Jackpot), PrizeType::Gold, 200, 1010145, gold, 0.25f, 5));
    // Show() presents this row as the jackpot, so Jackpot has to stay the last row added.
    m_Jackpot = static_cast<int>(m_Prizes.size()) - 1;
}

void Casino::Prize::ApplyReward(PlayerPersistantInfo& record) const {
    switch (m_PrizeType) {
        case PrizeType::Money:
            record.AddMoney(m_Amount);
            break;
        case PrizeType::Gold:
            record.AddGold(m_Amount);
            break;
        case PrizeType::Chip:
            record.AddTicket(m_Amount);
            break;
        case PrizeType::Gadget:
            record.InventoryAddItem(m_Item, m_Amount);
            break;
        default:
            Log::Warning(E_LogGroup::Quill, "Unknown enum");
            break;
    }
}

// A missing machine counts as ready; Spin() then shows the prize itself.
bool Casino::SpinEnabled() const {
    const CasinoSlotMachine* slots = m_SlotMachine.Get();
    return slots == nullptr || !slots->IsBusy();
}

void Casino::CheckOutOfChips() {
    const PlayerPersistantInfo* record = Record();
    m_OutOfChips = record == nullptr || record->numTickets() <= 0;
    if (m_CasinoGui) m_CasinoGui->OutOfChips(m_OutOfChips);
}

// Asking for the limit uses up the daily bonus, so it may be called only once per spin.
float Casino::GetLoseLimit() {
    if (!m_DailyBonusActive) return kLoseThreshold;
    m_DailyBonusActive = false;
    return kBonusLoseThreshold;
}

// Lays the rows' probabilities end to end and picks the row whose stretch holds x. If the first
// two rows give 15 and 22, x = 20 misses [0, 15) and falls in [15, 37), index 1. The result is -1
// when x falls on a row that is cooling down or too light, or when the table is empty.
int Casino::GetRandomPrize() {
    float sum = 0.f;
    for (const Prize& prize : m_Prizes) sum += prize.GetProbability();
    const float x = sum * NextUnit();
    float lower = 0.f;
    for (size_t i = 0; i < m_Prizes.size(); ++i) {
        const Prize& prize = m_Prizes[i];
        const float width = prize.GetProbability();
        if (prize.coolDown <= 0 && prize.m_Probability > kMinimumWeight && lower <= x && x < lower + width)
            return static_cast<int>(i);
        // Added for rows that cannot be picked too, so the stretches still line up with the sum
        // above.
        lower += width;
    }
    return -1;
}

int Casino::GenerateReward(bool& win) {
    const float r = NextUnit();
    // The first play wins without asking for the limit; since && stops there, a daily bonus is
    // kept for a later spin.
    if (!m_PlaysFirstTime && r < GetLoseLimit()) {
        win = false;
        return engine::Random::Range(0, CasinoSlotMachine::kSymbolCount);
    }
    win = true;
    m_PlaysFirstTime = false;
    const int index = GetRandomPrize();
    // Cleared before the choice, so that an earlier prize is not paid again when no row is
    // available.
    m_Winning.reset();
    if (index < 0) return 0;
    m_Winning = m_Prizes[static_cast<size_t>(index)];
    return m_Winning->m_Id;
}

void Casino::Spin() {
    PlayerPersistantInfo* record = Record();
    if (record == nullptr || record->numTickets() <= 0 || !SpinEnabled()) return;
    m_Busy = true;
    if (m_CasinoGui) m_CasinoGui->SetBusy(true);
    bool win = false;
    const int symbol = GenerateReward(win);
    // Comes after the draw, so a row still at 1 cannot be won in this spin. Lost spins count as
    // well.
    for (Prize& prize : m_Prizes) prize.DecreaseCollDown();
    record->RemoveTicket(1);
    if (win && m_Winning) {
        // Paid now, with the chip, so that no later step (closing the casino, quitting before the
        // dialog's tap) can lose it; its cooldown grows after this spin's cooldown step.
        m_Winning->ApplyReward(*record);
        // Index into kCooldownOnPayout; a symbol below kFirstCoolingSymbol gives a negative step
        // and adds no cooldown.
        const int step = m_Winning->m_Id - kFirstCoolingSymbol;
        if (step >= 0 && step < 4) {
            // m_Winning is a copy, so the cooldown has to be written to the row in the table.
            for (Prize& prize : m_Prizes) {
                if (prize.m_Id != m_Winning->m_Id) continue;
                prize.coolDown += kCooldownOnPayout[step];
                break;
            }
        }
    }
    CheckOutOfChips();
    SaveCity();
    if (CasinoSlotMachine* slots = m_SlotMachine.Get()) {
        slots->Spin(symbol, win);
    } else if (win) {
        ShowReward();  // no machine to wait for
    }
}

// With too little gold nothing is taken or given. The out-of-chips state is worked out after the
// record has changed.
void Casino::BuyChips() {
    PlayerPersistantInfo* record = Record();
    if (record == nullptr || record->gold() < kChipPackGold) return;
    record->RemoveGold(kChipPackGold);
    record->AddTicket(kChipPackChips);
    CheckOutOfChips();
    if (m_CasinoGui) m_CasinoGui->RefreshChipsBuyState();
}

// Display only, since Spin() has already paid; without a winning prize it does nothing.
void Casino::ShowReward() {
    if (!m_Winning) return;
    m_RewardShown = true;
    if (m_CasinoGui) {
        m_CasinoGui->DisableHudControls(true);
        m_CasinoGui->ShowSpecialReward(m_Winning->m_Name, m_Winning->m_Amount, m_Winning->m_IconImage);
    }
}

void Casino::CloseReward() {
    m_RewardShown = false;
    if (m_CasinoGui) {
        m_CasinoGui->HideSpecialReward();
        m_CasinoGui->DisableHudControls(false);
    }
    CheckOutOfChips();
    SaveCity();
    // From here on another ShowReward() has nothing to display until a new prize is won.
    m_Winning.reset();
}

void Casino::Show(CloseDelegate onClose) {
    if (m_IsVisible) return;
    m_IsVisible = true;
    m_CloseDelegate = std::move(onClose);
    // Has to run before the HUD is shown, as it fills the table and sets m_Jackpot, which the HUD
    // call reads.
    InitializeRewards();
    m_Busy = false;
    if (m_CasinoGui && m_Jackpot >= 0) {
        const Prize& jackpot = m_Prizes[static_cast<size_t>(m_Jackpot)];
        m_CasinoGui->ShowMainHud(jackpot.m_Name, jackpot.m_Amount, jackpot.m_IconImage);
    }
    CheckOutOfChips();
}

void Casino::Hide() {
    if (!m_IsVisible) return;
    m_IsVisible = false;
    if (m_CasinoGui) m_CasinoGui->HideMainHud();
    // A prize on show was paid with its spin; its dialog goes with the casino.
    if (m_RewardShown) {
        m_RewardShown = false;
        if (EUICasino* screen = CasinoGui::Screen())
            if (CasinoRewardDialog* dialog = screen->RewardDialog.Get()) dialog->Owner().SetActive(false);
        if (m_CasinoGui) m_CasinoGui->HideSpecialReward();
    }
    if (CasinoSlotMachine* slots = m_SlotMachine.Get()) slots->Reset();
}

// Leaves the hiding to the delegate when there is one; only without it does the casino hide
// itself.
void Casino::Close() {
    if (!m_IsVisible) return;
    // Copied first: the handler closes the casino, which may replace the member.
    const CloseDelegate close = m_CloseDelegate;
    if (close)
        close();
    else
        Hide();
}

void Casino::Save(IDataFile& file) const {
    // 1 means that the first play is still to come, the reverse of what the key suggests; Load()
    // reads it the same way.
    file.SetInt("CASINO_played", m_PlaysFirstTime ? 1 : 0);
    file.SetInt("CASINO_dailyBonus", m_DailyBonusActive ? 1 : 0);
    // Rows are numbered from 1 without gaps, because Load() stops at the first missing number.
    for (size_t i = 0; i < m_Prizes.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        file.SetInt("Casino_RewardId_" + n, m_Prizes[i].m_Id);
        file.SetInt("Casino_RewardCooldown_" + n, m_Prizes[i].coolDown);
    }
}

void Casino::Load(const IDataFile& file) {
    m_PlaysFirstTime = file.GetInt("CASINO_played", 1) > 0;
    m_DailyBonusActive = file.GetInt("CASINO_dailyBonus", 0) > 0;
    for (int n = 1; file.KeyExists("Casino_RewardId_" + std::to_string(n)); ++n) {
        const int id = file.GetInt("Casino_RewardId_" + std::to_string(n), 0);
        const int coolDown = file.GetInt("Casino_RewardCooldown_" + std::to_string(n), 0);
        // Cooldowns are matched by prize id, not by position, and only to rows already in
        // m_Prizes; an id without a row is dropped.
        for (Prize& prize : m_Prizes) {
            if (prize.m_Id != id) continue;
            prize.coolDown = coolDown;
            break;
        }
    }
}

}  // namespace game
