/*
 * Drives the casino's panels and buttons on the city canvas and holds no game state of its own.
 * Awake wires the buttons, Show fills in the jackpot and covers the map, and Close undoes this
 * through the city controller. Spins and chip purchases are passed to Casino, while the remaining
 * methods let other code switch the buy panel, the spin button pair and the out-of-chips note.
 * Scene references may be unset, and each is checked before use.
 */
#include "game/city/EUICasino.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/city/Casino.h"
#include "game/city/CasinoGui.h"
#include "game/city/CasinoRewardDialog.h"
#include "game/city/CityManager.h"
#include "game/city/MainBottom.h"
#include "game/city/StatusBar.h"
#include "game/core/Game.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/ExitDialog.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<EUICasino>("EUICasino")
                        .Field("PlayAndWin", &EUICasino::PlayAndWin)
                        .Field("ItemImg", &EUICasino::ItemImg)
                        .Field("ItemName", &EUICasino::ItemName)
                        .Field("ItemCount", &EUICasino::ItemCount)
                        .Field("SpinButton", &EUICasino::SpinButton)
                        .Field("DisSpinButton", &EUICasino::DisSpinButton)
                        .Field("BuyChips", &EUICasino::BuyChips)
                        .Field("BuyButton", &EUICasino::BuyButton)
                        .Field("OutOfChips", &EUICasino::OutOfChips)
                        .Field("CloseButton", &EUICasino::CloseButton)
                        .Field("SettingsButton", &EUICasino::SettingsButton)
                        .Field("BackButton", &EUICasino::BackButton)
                        .Field("RewardDialog", &EUICasino::RewardDialog)
                        .Method("Close", &EUICasino::Close)
                        .Method("OnSpin", &EUICasino::OnSpin)
                        .Method("OnBuyChips", &EUICasino::OnBuyChips)
                        .Method("OnSettings", &EUICasino::OnSettings);

// Takes a member function so that one helper serves the four buttons. The listener keeps a Ref to
// the screen and looks it up at each click, so a button that outlives the screen does nothing.
void Bind(const Ref<engine::Button>& button, const Ref<EUICasino>& screen, void (EUICasino::*handler)()) {
    if (engine::Button* b = button.Get())
        b->onClick.AddListener([screen, handler] {
            if (EUICasino* live = screen.Get()) (live->*handler)();
        });
}

void SetShown(SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetShown(const Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->Owner().SetActive(shown);
}

// Reads the button's own active flag, not whether its parents are visible, so the answer is the
// same while the casino panel is hidden. An unset button counts as not shown.
bool Shown(const Ref<engine::Button>& button) {
    const engine::Button* b = button.Get();
    return b != nullptr && b->Owner().ActiveSelf();
}

// A plain function without captures, so it can be given to the status bar as its back action
// without depending on this screen's lifetime.
void ShowExitDialog() {
    if (EUIManager* root = EUIManager::Instance())
        if (ExitDialog* dialog = root->ExitDialog.Get()) dialog->Show();
}

// The holder of a screen-icon template's copies (the copies stand beside their template).
SceneObject* IconHolder(const Ref<SceneObject>& iconTemplate) {
    // Null is returned for an unset template and for one without a parent; SetShown ignores null,
    // so those icons are just left as they are.
    const SceneObject* icon = iconTemplate.Get();
    const Transform* parent = icon != nullptr ? icon->GetTransform().Parent() : nullptr;
    return parent != nullptr ? &parent->Owner() : nullptr;
}

// The city's own parts that the casino screen covers: the bottom bar, the background and the
// rewarded-video button, and the screen icons and labels that float over the sites (the casino's
// camera shows no sites, so they would stand over the machine).
void ShowMapParts(bool shown) {
    // Show and Close both go through here with opposite values, so a part added to this list is
    // hidden and restored together.
    if (MainBottom* bottom = MainBottom::Instance()) bottom->Show(shown);
    if (EUIManager* root = EUIManager::Instance()) {
        SetShown(root->bg.Get(), shown);
        SetShown(root->AdButton, shown);
        // The holder is switched rather than the icons in it, because CityStoryMissionIcon and
        // CitySpecialIcon turn their own screen icon back on in Update. Under an inactive parent
        // they stay out of sight anyway.
        SetShown(IconHolder(root->CityStoryMissionIcon), shown);
        SetShown(IconHolder(root->CitySpecialIcon), shown);
    }
}

}  // namespace

// Runs once for the object, so each button gets one listener. Wiring in Show instead would add
// another at each opening, and one tap would then spin or buy several times.
void EUICasino::Awake() {
    const Ref<EUICasino> self(this);
    Bind(CloseButton, self, &EUICasino::Close);
    Bind(BuyButton, self, &EUICasino::OnBuyChips);
    Bind(SpinButton, self, &EUICasino::OnSpin);
    Bind(SettingsButton, self, &EUICasino::OnSettings);
}

// Without a text database the field keeps its present text.
void EUICasino::SetText(engine::Text* text, int id) {
    if (text == nullptr) return;
    if (const TextDatabase* texts = TextDatabase::GetInstance()) text->SetText(texts->Item(id));
}

void EUICasino::Show(int jackpotName, int jackpotAmount, const std::string& jackpotImage) {
    // Clears the busy flag of the own-GUI casino HUD, so a flag left set earlier does not carry
    // over into this opening.
    if (CasinoGui* gui = CasinoGui::Instance()) gui->m_MainHud.m_Busy = false;
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    // If no sprite matches the name, the image keeps the picture it had, which may be that of an
    // earlier jackpot.
    if (engine::Image* image = ItemImg.Get(); image != nullptr && sprites != nullptr)
        if (std::shared_ptr<engine::Sprite> sprite = sprites->GetItemSprite(jackpotImage)) image->SetSprite(std::move(sprite));
    SetText(ItemName.Get(), jackpotName);
    // An amount of 500 reads "+500"; the plus sign is added for whatever number is passed.
    if (engine::Text* count = ItemCount.Get()) count->SetText("+" + std::to_string(jackpotAmount));
    SetShown(PlayAndWin.Get(), true);
    SetShown(SettingsButton, true);
    ShowMapParts(false);
    const Ref<EUICasino> self(this);
    // The status bar has its own lifetime, so its callback also goes through a Ref. This action
    // replaces the exit question until Close puts it back.
    if (StatusBar* bar = StatusBar::Instance())
        bar->ShowBackButton(true, [self] {
            if (EUICasino* screen = self.Get()) screen->Close();
        });
}

// The panel's own active flag is the only record of the casino being open; there is no separate
// variable to keep in step with it.
bool EUICasino::IsShown() const {
    const SceneObject* panel = PlayAndWin.Get();
    return panel != nullptr && panel->ActiveSelf();
}

void EUICasino::Close() {
    // The controller closes the casino (which resets the machine) and gives the map back its
    // camera and input.
    if (CityManager* city = CityManager::Instance()) city->CasinoDectivated();
    // The buy-chips panel and the settings button are switched off separately from the main panel,
    // just as Show turns the settings button on separately.
    SetShown(PlayAndWin.Get(), false);
    HideBuyChips();
    SetShown(SettingsButton, false);
    ShowMapParts(true);
    // The back button stays visible but gets its map action again; otherwise it would go on
    // calling Close with the casino already left.
    if (StatusBar* bar = StatusBar::Instance()) bar->ShowBackButton(true, &ShowExitDialog);
}

// The screen checks nothing itself: whether a spin can start is left to Casino.
void EUICasino::OnSpin() {
    if (Casino* casino = Casino::Instance()) casino->Spin();
}

void EUICasino::OnBuyChips() {
    if (Casino* casino = Casino::Instance()) casino->BuyChips();
}

void EUICasino::OnSettings() {
    StatusBar::StatusBarOptionsPressed();
}

void EUICasino::ShowBuyChips() {
    SceneObject* panel = BuyChips.Get();
    // Returning early for an open panel means the buy button is not refreshed again, so a state
    // set by SetBuyBtnDisabled survives repeated calls.
    if (panel == nullptr || panel->ActiveSelf()) return;
    panel->SetActive(true);
    RefreshChipsBuyState();
}

void EUICasino::HideBuyChips() {
    SetShown(BuyChips.Get(), false);
}

bool EUICasino::BuyChipsShown() const {
    const SceneObject* panel = BuyChips.Get();
    return panel != nullptr && panel->ActiveSelf();
}

// The comparison is strict: with 4 gold the button is hidden and with 5 it shows. Without a Game
// the gold counts as 0, which hides it. Nothing here watches the gold, so call this again after it
// changes while the panel is open.
void EUICasino::RefreshChipsBuyState() {
    const Game* game = Game::Instance();
    const int gold = game != nullptr ? game->PlayerPersistentInfo().gold() : 0;
    SetShown(BuyButton, gold > kBuyButtonGoldAbove);
}

// Sets the button directly without looking at the gold, and holds until the next
// RefreshChipsBuyState or call of this method.
void EUICasino::SetBuyBtnDisabled(bool disabled) {
    SetShown(BuyButton, !disabled);
}

void EUICasino::SetSpinBtnDisabled(bool disabled) {
    // Both buttons are compared, so repeated calls with the same value cost nothing, yet a wrong
    // pair is put right: if both are showing and `disabled` is false, the first test fails and the
    // twin gets hidden.
    if (Shown(DisSpinButton) == disabled && Shown(SpinButton) == !disabled) return;
    SetShown(SpinButton, !disabled);
    SetShown(DisSpinButton, disabled);
}

// Independent of the buy-chips panel: neither this note nor that panel changes the other, and
// Close does not reset the note.
void EUICasino::ShowOutOfChips(bool out) {
    SetShown(OutOfChips.Get(), out);
}

}  // namespace game
