/*
 * Shows the briefing of one mission offer and passes its buttons on. SetInfo stores the offer and
 * fills in preview, recommended weapon, ownership and texts; OnEnable repeats this when the dialog
 * is enabled again, after checking that a site still holds the offer. The stored offer is a
 * borrowed pointer. A lock flag, cleared by Show and changed through LockControls, makes Close and
 * the button handlers do nothing. The dialog neither starts the mission nor changes the inventory
 * itself: the city controller, the equip screen and the shop are called for that.
 */
#include "game/city/MissionStartDialog.h"

#include <map>

#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GameTexts.h"
#include "game/gui/GunsContent.h"
#include "game/gui/ScreenManager.h"
#include "game/gui/Shop.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/EnumText.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopItemId.h"

namespace game {
namespace {

const auto s_type = ComponentType<MissionStartDialog>("MissionStartDialog")
                        .Field("Difficulty", &MissionStartDialog::Difficulty)
                        .Field("PrevImg", &MissionStartDialog::PrevImg)
                        .Field("ExtraReward", &MissionStartDialog::ExtraReward)
                        .Field("weaponName", &MissionStartDialog::weaponName)
                        .Field("weaponImage", &MissionStartDialog::weaponImage)
                        .Field("EquipedOrOwned", &MissionStartDialog::EquipedOrOwned)
                        .Field("BuyButton", &MissionStartDialog::BuyButton)
                        .Field("Caption", &MissionStartDialog::Caption)
                        .Field("CloseBtn", &MissionStartDialog::CloseBtn)
                        .Field("Content", &MissionStartDialog::Content)
                        .Field("Objective", &MissionStartDialog::Objective)
                        .Field("EquipBtn", &MissionStartDialog::EquipBtn)
                        .Field("AcceptBtn", &MissionStartDialog::AcceptBtn)
                        .Field("AcceptMask", &MissionStartDialog::AcceptMask)
                        .Method("Show", &MissionStartDialog::Show)
                        .Method("Close", &MissionStartDialog::Close)
                        .Method("OnAcceptButton", &MissionStartDialog::OnAcceptButton)
                        .Method("OnEquipButton", &MissionStartDialog::OnEquipButton)
                        .Method("OnBuy", &MissionStartDialog::OnBuy);

const std::string& TextOf(int id) {
    // Static because the function returns a reference: a plain local string would be gone before
    // the caller could read it.
    static const std::string kNone(TextDatabase::UnknownText);
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : kNone;
}

void SetText(const Ref<engine::Text>& target, const std::string& text) {
    if (engine::Text* live = target.Get()) live->SetText(text);
}

// Accepts null, so callers can pass the owner of an unset element as nullptr and have it skipped.
void SetActive(SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

const char* DifficultyName(MissionFlowData::Difficulty difficulty) {
    switch (difficulty) {
        case MissionFlowData::Difficulty::Easy:
            return "Easy";
        case MissionFlowData::Difficulty::Normal:
            return "Normal";
        case MissionFlowData::Difficulty::Hard:
            return "Hard";
    }
    // Reached only by a value outside the three cases, such as one cast from a stored integer.
    return "Normal";
}

// The difficulty's colour: Hard a dark red at 0.75 (alpha too, on purpose: the red reads darker
// over the panel), Normal white, Easy green.
Color DifficultyColour(MissionFlowData::Difficulty difficulty) {
    switch (difficulty) {
        case MissionFlowData::Difficulty::Hard:
            return Color(0.75f, 0.f, 0.f, 0.75f);
        case MissionFlowData::Difficulty::Easy:
            return Color(0.f, 1.f, 0.f, 1.f);
        // Leaves the switch for the white below. A value outside the enumeration gets white too,
        // which matches the "Normal" that DifficultyName returns for it.
        case MissionFlowData::Difficulty::Normal:
            break;
    }
    return Color::White();
}

// The sprite name a level preview's template gives ("" when the template has no widget). Each
// template is read once per run: the dialog fills itself every time it becomes active.
std::string PreviewImageName(const std::string& preview) {
    static std::map<std::string, std::string> s_Names;
    if (const auto known = s_Names.find(preview); known != s_Names.end()) return known->second;
    const std::string path = MissionStartDialog::kPreviewPath + preview;
    std::string name;
    if (const std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(path)) {
        // The widget is read from a temporary copy of the template. The copy is destroyed at once,
        // so no stray preview object stays in the scene.
        SceneObject& copy = Instantiate(*prefab);
        if (const GUIBase_Widget* widget = copy.GetComponent<GUIBase_Widget>()) name = widget->ImageName;
        engine::DestroyImmediate(copy);
    } else {
        Log::Warning(E_LogGroup::Quill, "MissionStartDialog::SetInfo(): can't find the preview template '" + path +
                                            "'; the briefing shows no preview picture");
    }
    // An empty name is stored as well, so a missing template logs its warning once per run and not
    // at each refill.
    s_Names.emplace(preview, name);
    return name;
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references to the caller's locals would dangle after the wait. The strip is looked up again
// afterwards, since it may have gone during that frame.
Routine TurnStripLater(Ref<EUIScroller> strip, ShopItemId item) {
    co_await engine::NextFrame();
    if (EUIScroller* live = strip.Get()) live->TurnToSlotByItemId(item);
}

}  // namespace

std::string MissionStartDialog::FillDescription(std::string text, int number) {
    const std::string value = std::to_string(number);
    // Replaces all the markers with the same number: "Kill %f of %f" with 12 becomes "Kill 12 of
    // 12". The first marker is at 5, so the search goes on from 7, behind the inserted digits. A
    // text without a marker comes back unchanged.
    for (size_t at = text.find("%f"); at != std::string::npos; at = text.find("%f", at + value.size()))
        text.replace(at, 2, value);
    return text;
}

// Binds the buttons the layout has. The listeners go through a Ref, so a click that finds no
// dialog does nothing, and the lock is tested in the called methods, not here.
void MissionStartDialog::Awake() {
    const Ref<MissionStartDialog> self(this);
    if (engine::Button* button = CloseBtn.Get())
        button->onClick.AddListener([self] {
            if (MissionStartDialog* dialog = self.Get()) dialog->Close();
        });
    if (engine::Button* button = EquipBtn.Get())
        button->onClick.AddListener([self] {
            if (MissionStartDialog* dialog = self.Get()) dialog->OnEquipButton();
        });
    if (engine::Button* button = AcceptBtn.Get())
        button->onClick.AddListener([self] {
            if (MissionStartDialog* dialog = self.Get()) dialog->OnAcceptButton();
        });
    if (engine::Button* button = BuyButton.Get())
        button->onClick.AddListener([self] {
            if (MissionStartDialog* dialog = self.Get()) dialog->OnBuy();
        });
}

void MissionStartDialog::OnEnable() {
    // Done first because the early returns below skip SetInfo, which would refresh the mask as
    // well. A weapon equipped while the dialog was disabled is noticed here.
    UpdateAcceptMask();
    if (m_MissionInfo == nullptr) return;
    // The offer belongs to its site: one whose site has gone since is dropped, not read.
    const CityManager* city = CityManager::Instance();
    const CitySiteManager* sites = city != nullptr ? city->siteManager() : nullptr;
    if (sites != nullptr) {
        bool placed = false;
        // Compares addresses only. The stored offer must not be dereferenced before a match is
        // found, because its site may have taken it along.
        for (const Ref<CitySiteIcon>& icon : sites->SpawnedIcons())
            placed = placed || (icon && icon->missionInfo() == m_MissionInfo);
        if (!placed) {
            // Forgetting the pointer makes later enables stop at the null test above until SetInfo
            // brings a new offer.
            m_MissionInfo = nullptr;
            return;
        }
    }
    SetInfo(m_MissionInfo);
}

void MissionStartDialog::SetInfo(CityMissionInfo* missionInfo) {
    // Assigned before the null test, so passing null drops the stored offer. The elements then
    // keep what they last showed.
    m_MissionInfo = missionInfo;
    if (missionInfo == nullptr) return;
    const CityMissionInfo& offer = *missionInfo;
    const EUISpriteManager* sprites = EUISpriteManager::Instance();

    // The preview.
    const std::string previewName = PreviewImageName(offer.levelPreview());
    // A missing sprite manager or an empty name sets a null sprite, which removes the picture of
    // the previous offer.
    if (engine::Image* preview = PrevImg.Get())
        preview->SetSprite(sprites != nullptr && !previewName.empty() ? sprites->GetLevelPreviewSprite(previewName)
                                                                      : nullptr);

    // The recommended weapon.
    const E_WeaponID weapon = offer.recommendedWeapon();
    if (weapon != E_WeaponID::None) {
        const WeaponSettings* settings = WeaponSettingsManager::Instance().Get(weapon);
        SetActive(weaponImage ? &weaponImage->Owner() : nullptr, true);
        SetActive(weaponName ? &weaponName->Owner() : nullptr, true);
        // A weapon without settings is shown under its enum name, and its image below gets no
        // picture.
        SetText(weaponName, settings != nullptr ? TextOf(settings->Name) : std::string(EnumText::Name(weapon)));
        if (engine::Image* image = weaponImage.Get())
            image->SetSprite(sprites != nullptr && settings != nullptr ? sprites->GetWeaponSprite(settings->ImageName)
                                                                       : nullptr);
    } else {
        SetActive(weaponImage ? &weaponImage->Owner() : nullptr, false);
        // The name element stays on without a recommendation, because it carries the text that
        // says so.
        SetActive(weaponName ? &weaponName->Owner() : nullptr, true);
        SetText(weaponName, TextOf(kNoWeaponText));
    }

    // Owned or equipped.
    const Game* game = Game::Instance();
    const PlayerPersistantInfo* record = game != nullptr ? &game->PlayerPersistentInfo() : nullptr;
    const bool owned = record != nullptr && record->InventoryList.ContainsWeapon(weapon);
    // From here the buy button and the owned mark exclude each other. Without a player record the
    // weapon counts as not owned.
    SetActive(BuyButton ? &BuyButton->Owner() : nullptr, !owned);
    SetActive(EquipedOrOwned.Get(), owned);
    if (owned) {
        if (SceneObject* mark = EquipedOrOwned.Get()) {
            engine::Text* text = mark->GetComponent<engine::Text>();
            // The text may sit on the mark itself or on an object below it; the mark is tried
            // first.
            if (text == nullptr) text = mark->GetComponentInChildren<engine::Text>(true);
            if (text != nullptr)
                text->SetText(TextOf(record->EquipList.ContainsWeapon(weapon) ? kEquippedText : kOwnedText));
        }
    }
    // Before the first chapter nothing is recommended; the picture stays as it is.
    if (record == nullptr || record->storyId() <= 0 || weapon == E_WeaponID::None) {
        // This must stay after the blocks above, because it overrides them. With storyId 0 and a
        // recommended weapon the player lacks, the buy button was switched on above and goes off
        // here, and the weapon's name is replaced.
        SetActive(BuyButton ? &BuyButton->Owner() : nullptr, false);
        SetActive(EquipedOrOwned.Get(), false);
        SetText(weaponName, TextOf(kNoWeaponText));
    }

    SetActive(ExtraReward.Get(), offer.bonus() != SpecialReward::Type::None);
    if (engine::Text* difficulty = Difficulty.Get()) difficulty->SetColor(DifficultyColour(offer.difficulty()));

    // The day is the mission about to be played, not the number finished: with 4 missions played
    // the caption line shows day 5. Without a record it is day 1.
    const int day = record != nullptr ? record->totalMissionsPlayed() + 1 : 1;
    // Daily reward offers share one fixed caption, and the caption carried by the offer itself is
    // ignored for them.
    const std::string& caption =
        TextOf(offer.story() == MissionFlowData::StoryBound::DailyReward ? kDailyCaptionText : offer.caption());
    // One number is drawn per call and fills all markers of the description. As OnEnable calls
    // SetInfo again, the same offer can show another number after the dialog was disabled. The + 1
    // lets the maximum itself be drawn.
    m_Description = FillDescription(TextOf(offer.description()),
                                    Random::Range(kDescriptionNumberMin, kDescriptionNumberMax + 1));
    SetText(Difficulty, TextOf(kDifficultyText) + " " + DifficultyName(offer.difficulty()));
    SetText(Caption, TextOf(GameTexts::Day) + " " + std::to_string(day) + ": " + caption);
    SetText(Objective, TextOf(offer.objective()));
    SetText(Content, m_Description);
    UpdateAcceptMask();
}

// Any equipped weapon is enough; it need not be the recommended one. Without a Game the answer is
// no, so the accept mask is shown.
bool MissionStartDialog::WeaponEquipped() {
    const Game* game = Game::Instance();
    return game != nullptr && !game->PlayerPersistentInfo().EquipList.Weapons.empty();
}

void MissionStartDialog::UpdateAcceptMask() {
    SetActive(AcceptMask.Get(), !WeaponEquipped());
}

void MissionStartDialog::Show() {
    if (EUIManager* root = EUIManager::Instance()) root->ShowDialogBg(1, true);
    // True until the dialog has registered itself, so registration happens at the first successful
    // Show and is skipped afterwards.
    if (screenName != kScreenName) {
        EUIManager* root = EUIManager::Instance();
        ScreenManager* manager = root != nullptr ? root->GetScreenManager() : nullptr;
        // Returning here leaves screenName as it was, so the next Show tries to register again.
        if (manager == nullptr) {
            Log::Error(E_LogGroup::Quill,
                       "MissionStartDialog::Show(): no city screen root with a ScreenManager; the briefing is not shown");
            return;
        }
        // Manager and name are stored together, so a matching name means that a screen manager was
        // found.
        screenManager = manager;
        screenName = kScreenName;
        manager->RegisterScreen(screenName, *this);
    }
    // A briefing opened again starts with its buttons free.
    LockControls(false);
    if (ScreenManager* manager = screenManager.Get()) manager->ShowScreen(screenName);
}

// The dialog can come back to the front without Show, for instance after another screen covered
// it, and needs its background again then.
void MissionStartDialog::Active() {
    if (EUIManager* root = EUIManager::Instance()) root->ShowDialogBg(1, true);
    UIScreen::Active();
}

// Deactive, Hide and Close all switch the background off, since the dialog can leave the front by
// any of these ways.
void MissionStartDialog::Deactive() {
    if (EUIManager* root = EUIManager::Instance()) root->ShowDialogBg(1, false);
    UIScreen::Deactive();
}

void MissionStartDialog::Hide() {
    if (EUIManager* root = EUIManager::Instance()) root->ShowDialogBg(1, false);
    UIScreen::Hide();
}

void MissionStartDialog::Close() {
    // An accepted mission is under way: the briefing stays until the level is loaded.
    if (m_ControlsLocked) return;
    if (EUIManager* root = EUIManager::Instance()) root->ShowDialogBg(1, false);
    UIScreen::Close();
    // The active icon is cleared only on a real close, not in Hide or Deactive: OnBuy reads the
    // offer through that icon and needs it while the briefing is merely covered.
    if (CityManager* city = CityManager::Instance()) city->SetActiveIcon(nullptr);
}

// The briefing is not closed first, so the offer and the active icon are still there when the
// player returns from the equip screen.
void MissionStartDialog::OnEquipButton() {
    if (m_ControlsLocked) return;
    if (EUIManager* root = EUIManager::Instance())
        if (UIScreen* equip = root->equip.Get()) equip->Show();
}

void MissionStartDialog::OnAcceptButton() {
    // Once the controller has locked the briefing, a second click stops here and does not ask for
    // the same mission again.
    if (m_ControlsLocked) return;
    // The controller locks the briefing once it has taken the mission on; a refused accept (no
    // active site) leaves the briefing usable.
    if (CityManager* city = CityManager::Instance()) city->MissionStartAccept();
}

void MissionStartDialog::OnBuy() {
    if (m_ControlsLocked) return;
    EUIManager* root = EUIManager::Instance();
    // The cast gives null both for an unset shop and for a screen of another type, and the click
    // then does nothing.
    Shop* shop = root != nullptr ? dynamic_cast<Shop*>(root->shop.Get()) : nullptr;
    if (shop == nullptr) return;
    shop->ShowGunsContent();
    const CityManager* city = CityManager::Instance();
    // The weapon comes from the offer of the active icon, not from the stored offer. If any link
    // in the chain is missing, the weapon is None.
    const CitySiteIcon* icon = city != nullptr ? city->activeIcon() : nullptr;
    const CityMissionInfo* offer = icon != nullptr ? icon->missionInfo() : nullptr;
    const E_WeaponID weapon = offer != nullptr ? offer->recommendedWeapon() : E_WeaponID::None;
    // The weapon's enum value doubles as the shop item id, told apart by the item type. Without a
    // recommendation the scroller is handed the empty id.
    const ShopItemId item = weapon != E_WeaponID::None
                                ? ShopItemId(static_cast<int>(weapon), GuiShop::E_ItemType::Weapon)
                                : ShopItemId::EmptyId();
    GunsContent* guns = shop->GunsContent.Get();
    EUIScroller* scroller = guns != nullptr ? guns->weaponScroller.Get() : nullptr;
    // This first turn serves a shop whose strip is already filled, so it opens at the right tile.
    if (scroller != nullptr) scroller->TurnToSlotByItemId(item);
    shop->Show();
    // A shop opened for the first time fills its strips when it starts, at the next frame, which
    // puts the strip at its first tile: the strip is turned again then.
    if (scroller != nullptr) shop->StartRoutine(TurnStripLater(scroller, item));
}

// Sets the flag as well as the buttons: uninteractable buttons stop clicks, while the flag also
// stops direct calls to Close and the handlers.
void MissionStartDialog::LockControls(bool locked) {
    m_ControlsLocked = locked;
    // The list holds pointers to the members, so no Ref is copied; buttons missing from the layout
    // are skipped.
    for (const Ref<engine::Button>* button : {&CloseBtn, &EquipBtn, &AcceptBtn, &BuyButton})
        if (engine::Button* live = button->Get()) live->SetInteractable(!locked);
}

}  // namespace game
