/*
 * Mirrors the player's gold, money, tickets and rank in the city's top bar, and serves its options
 * and back buttons. Update calls the four setters each frame; they read the record afresh and
 * write only what changed. The back button starts with the exit dialog, and ShowBackButton lets
 * the screen in front put its own action there. Other code reaches the bar through the static
 * instance that Awake sets.
 */
#include "game/city/StatusBar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/core/Game.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ExitDialog.h"
#include "game/online/PavlixSdk.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<StatusBar>("StatusBar")
                        .Field("GoldText", &StatusBar::GoldText)
                        .Field("MoneyText", &StatusBar::MoneyText)
                        .Field("ChipsText", &StatusBar::ChipsText)
                        .Field("LevelText", &StatusBar::LevelText)
                        .Field("RankProgress", &StatusBar::RankProgress)
                        .Field("fullBar", &StatusBar::fullBar)
                        .Field("OptionButton", &StatusBar::OptionButton)
                        .Field("BackButton", &StatusBar::BackButton)
                        .Method("Enable", &StatusBar::Enable)
                        .Method("UpdateStates", &StatusBar::UpdateStates);

constexpr int kTopPercent = 99;  // a full bar still shows the rank unfinished

void ShowExitDialog() {
    if (EUIManager* root = EUIManager::Instance())
        if (ExitDialog* dialog = root->ExitDialog.Get()) dialog->Show();
}

// Looked up on each call instead of being kept. Without a game it gives null and the setters leave
// the bar as it was.
const PlayerPersistantInfo* Record() {
    const Game* game = Game::Instance();
    return game != nullptr ? &game->PlayerPersistentInfo() : nullptr;
}

// Writes `value` in plain decimal to `text` unless it shows that already; no allocation when it
// does.
void WriteNumber(engine::Text* text, int value) {
    if (text == nullptr) return;
    // Room enough for a 32-bit int, whose longest form, -2147483648, has 11 characters. to_chars
    // writes no terminating zero, so the length has to come from the end pointer.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::string_view shown(digits, static_cast<size_t>(end - digits));
    if (text->GetText() != shown) text->SetText(std::string(shown));
}

}  // namespace

StatusBar* StatusBar::Instance() { return s_Instance.Get(); }

int StatusBar::ProgressPercent(float fraction) {
    // Rounding up makes the first bit of progress visible: 0.001 gives 1. A fraction of 0.999
    // rounds up to 100 and is then held at 99.
    const int percent = static_cast<int>(std::ceil(fraction * 100.f));
    return std::clamp(percent, 0, kTopPercent);
}

float StatusBar::RankFraction(int xp, int minXp, int maxXp) {
    // Guards the division below against a zero range. For 151 experience between 100 and 300 the
    // result is 51 / 200 = 0.255; values outside the range are clamped to 0 or 1.
    if (minXp == maxXp) return 0.f;
    return std::clamp(static_cast<float>(xp - minXp) / static_cast<float>(maxXp - minXp), 0.f, 1.f);
}

void StatusBar::Awake() {
    s_Instance = this;
    // This binding lasts only until the first ShowBackButton call, which removes all listeners.
    if (engine::Button* back = BackButton.Get()) back->onClick.AddListener(&ShowExitDialog);
}

void StatusBar::Start() {
    // Checked once, at start: without a city manager at that moment, the options button gets no
    // listener here.
    if (CityManager::Instance() == nullptr) return;
    if (engine::Button* options = OptionButton.Get()) options->onClick.AddListener(&StatusBar::StatusBarOptionsPressed);
}

void StatusBar::Update() { UpdateStates(); }

void StatusBar::OnDestroy() {
    // Clears the instance only if it is still this bar. If another bar has registered itself in
    // the meantime, destroying the old one must not remove it.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void StatusBar::UpdateStates() {
    SetGold();
    SetMoney();
    SetChips();
    SetLevel();
}

void StatusBar::SetGold() {
    if (const PlayerPersistantInfo* record = Record()) WriteNumber(GoldText.Get(), record->gold());
}

void StatusBar::SetMoney() {
    if (const PlayerPersistantInfo* record = Record()) WriteNumber(MoneyText.Get(), record->money());
}

void StatusBar::SetChips() {
    if (const PlayerPersistantInfo* record = Record()) WriteNumber(ChipsText.Get(), record->numTickets());
}

void StatusBar::SetLevel() {
    const PlayerPersistantInfo* record = Record();
    if (record == nullptr) return;
    const int rank = record->rank();
    const int xp = record->experience();
    // Both values are compared because experience can grow within one rank. On a match, the range
    // lookups and string building are skipped for this frame.
    if (rank == currenLevel && xp == currentXp) return;
    const float fraction = RankFraction(xp, PlayerPersistantInfo::GetPlayerMinExperienceForRank(rank),
                                        PlayerPersistantInfo::GetPlayerMaxExperienceForRank(rank));
    const int percent = ProgressPercent(fraction);
    if (engine::Text* level = LevelText.Get()) level->SetText("Lv." + std::to_string(rank));
    if (engine::Text* progress = RankProgress.Get()) progress->SetText(std::to_string(percent) + "%");
    // The bar is filled from the rounded percentage, not the raw fraction, so it agrees with the
    // text: 0.255 shows "26%" and fills 0.26. It therefore stops at 0.99.
    if (engine::Image* bar = fullBar.Get()) bar->SetFillAmount(static_cast<float>(percent) / 100.f);
    currenLevel = rank;
    currentXp = xp;
}

void StatusBar::Show() {
    Owner().SetActive(true);
}

void StatusBar::Enable() {
    if (engine::Button* options = OptionButton.Get()) options->SetInteractable(true);
}

void StatusBar::ShowBackButton(bool show, std::function<void()> action) {
    engine::Button* back = BackButton.Get();
    if (back == nullptr) return;
    back->Owner().SetActive(show);
    // Dropping the old listeners first keeps one tap to one action. With an empty `action` nothing
    // is bound, so a button that is still shown does nothing when tapped.
    back->onClick.RemoveAllListeners();
    if (action) back->onClick.AddListener(std::move(action));
}

void StatusBar::StatusBarOptionsPressed() {
    EUIManager* root = EUIManager::Instance();
    // Tested first, so that no advertisement appears when the options panel cannot be reached.
    if (root == nullptr) return;
    PlatformLog::Info("++++++++++++++++++++++++++++++ AD Settings !!!!");
    if (PavlixSdk* ads = PavlixSdk::Instance()) ads->ShowInterstitial();
    // Loaded before the panel is activated, so the stored options are already in place when it
    // appears.
    GuiOptions::Load();
    if (SceneObject* panel = root->mainOption.Get()) panel->SetActive(true);
}

}  // namespace game
