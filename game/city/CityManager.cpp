#include "game/city/CityManager.h"

#include <algorithm>
#include <vector>

#include "game/city/CityInput.h"
#include "game/city/MissionManager.h"
#include "game/core/DataFileJSON.h"
#include "game/core/Game.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/foundation/Log.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<CityManager>("CityManager")
                        .Method("DisableInputAndIndicators", &CityManager::DisableInputAndIndicators)
                        .Method("EnableInputAndIndicators", &CityManager::EnableInputAndIndicators);

}  // namespace

CityManager::CityManager() = default;
CityManager::~CityManager() = default;

CityManager* CityManager::Instance() { return s_Instance.Get(); }

CityInput* CityManager::Input() const { return m_Input.Get(); }

void CityManager::Awake() {
    s_Instance = this;
    m_Input = GetComponent<CityInput>();
    if (m_Input.IsNull())
        Log::Error(E_LogGroup::Quill, "CityManager::Awake(): the city object '" + Owner().Name() +
                                          "' has no CityInput; the map's input is not locked by dialogs");
}

void CityManager::Start() {
    m_MissionManager = std::make_unique<MissionManager>();
    m_MissionManager->Init();
}

void CityManager::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
    m_MissionManager.reset();
}

std::unique_ptr<DataFileJSON> CityManager::GetCityProgress() const {
    auto file = std::make_unique<DataFileJSON>();
    file->SetInt("VERSION", CITY_SAVE_VERSION);
    file->SetInt("SAFE_HAVEN_INTRODUCED", m_SafeHavenIntroduced ? 1 : 0);
    file->SetInt("SHOP_INTRODUCED", m_ShopIntroduced ? 1 : 0);
    file->SetInt("EQUIP_INTRODUCED", m_EquipIntroduced ? 1 : 0);
    file->SetInt("BANK_INTRODUCED", m_BankIntroduced ? 1 : 0);
    file->SetInt("POST_INTRODUCED", m_PostIntroduced ? 1 : 0);
    file->SetInt("SCHEDULED_CHOPPER_DROP", m_ScheduledChopperDrop);
    file->SetInt("CASINO_INTRODUCED", m_CasinoIntroduced ? 1 : 0);
    file->SetInt("ARENA_INTRODUCED", m_ArenaIntroduced ? 1 : 0);
    if (m_ActiveSiteSlotUid >= 0) file->SetInt("ActiveIconSlotUid", m_ActiveSiteSlotUid);
    // Section 1, the casino ("CASINO_played", "CASINO_dailyBonus", the prizes' cooldowns), and
    // section 2, the sites with their offers ("Icon" + n + "_" and the offer under that prefix),
    // are written here by their owners, in that order, before the generator's section.
    if (m_MissionManager) m_MissionManager->Save(*file);
    return file;
}

std::string CityManager::GetCityProgressAsJSON() const {
    return GetCityProgress()->ToString();
}

bool CityManager::Save() const {
    Game* game = Game::Instance();
    if (game == nullptr || !game->SaveProgress) return false;
    const bool city = GameSaveLoadUtl::SaveGameData(*GetCityProgress());
    const bool record = game->PlayerPersistentInfo().Save();
    return city && record;
}

void CityManager::Load() {
    const std::unique_ptr<IDataFile> file = GameSaveLoadUtl::OpenReadGameData();
    const int version = file->GetInt("VERSION", -1);
    // The very first start: no document and the intro never played.
    if ((version & Preferences::GetInt("intro_video", -1)) < 0) {
        Preferences::SetInt("intro_video", 1);
        Preferences::Save();
        return;
    }
    LoadProgress(*file);
}

void CityManager::LoadProgress(const IDataFile& file) {
    const int version = file.GetInt("VERSION", -1);
    m_SafeHavenIntroduced = file.GetInt("SAFE_HAVEN_INTRODUCED", 0) > 0;
    m_ShopIntroduced = file.GetInt("SHOP_INTRODUCED", 0) > 0;
    m_EquipIntroduced = file.GetInt("EQUIP_INTRODUCED", 0) > 0;
    m_BankIntroduced = file.GetInt("BANK_INTRODUCED", 0) > 0;
    m_PostIntroduced = file.GetInt("POST_INTRODUCED", 0) > 0;
    m_ScheduledChopperDrop = file.GetInt("SCHEDULED_CHOPPER_DROP", MISSIONS_BETWEEN_CHOPPER_DROP);
    m_CasinoIntroduced = file.GetInt("CASINO_INTRODUCED", 0) > 0;
    m_ArenaIntroduced = file.GetInt("ARENA_INTRODUCED", 0) > 0;
    m_LoadedActiveIconSlotUid = file.GetInt("ActiveIconSlotUid", -1);
    if (Game* game = Game::Instance()) MigratePlayerRecord(game->PlayerPersistentInfo(), version);
    // The casino's and the sites' sections are read here by their owners, in that order; the
    // generator's section comes last, so its use counts replace those counted while the sites
    // were placed again.
    if (m_MissionManager) m_MissionManager->Load(file);
}

void CityManager::MigratePlayerRecord(PlayerPersistantInfo& record, int version) {
    if (version > CITY_SAVE_VERSION_REMOVE_M4_ADD_SCORPION) return;
    if (!record.InventoryList.ContainsWeapon(E_WeaponID::Scorpion))
        record.InventoryAddWeapon(E_WeaponID::Scorpion, E_UpgradeLevel::Mk1);
    if (record.storyId() > 4) return;
    std::vector<PPIWeaponData>& equipped = record.PlayerData.EquipList.Weapons;
    const auto m4 = std::find_if(equipped.begin(), equipped.end(),
                                 [](const PPIWeaponData& weapon) { return weapon.ID == E_WeaponID::M4; });
    const bool m4Equipped = m4 != equipped.end();
    const int m4Slot = m4Equipped ? m4->EquipSlotIdx : -1;
    const bool scorpionEquipped = record.EquipList.ContainsWeapon(E_WeaponID::Scorpion);
    if (record.InventoryList.ContainsWeapon(E_WeaponID::M4)) record.InventoryRemoveWeapon(E_WeaponID::M4);
    if (!m4Equipped) return;
    record.EquipAddWeapon(E_WeaponID::Scorpion, E_UpgradeLevel::Mk1);
    // Equipping puts a weapon in slot 0, beside whatever stands there; Scorpion takes the place M4
    // left.
    if (!scorpionEquipped && !record.EquipList.ContainsWeapon(E_WeaponID::M4)) {
        for (PPIWeaponData& weapon : equipped)
            if (weapon.ID == E_WeaponID::Scorpion) weapon.EquipSlotIdx = m4Slot;
    }
}

void CityManager::TouchEvent(Collider* collider) {
    if (collider == nullptr) return;
    // The site icon class joins with the map's sites; until then no tapped object carries one.
}

void CityManager::OnClickIcon(CitySiteIcon* icon) {
    if (icon == nullptr) return;
}

void CityManager::DisableInput() {
    if (CityInput* input = m_Input.Get()) {
        input->m_IsDragging = false;
        input->m_Disabled = true;
        input->m_Touching = false;
    }
}

void CityManager::EnableInput() {
    if (CityInput* input = m_Input.Get()) input->m_Disabled = false;
}

void CityManager::DisableInputAndIndicators() { DisableInput(); }

void CityManager::EnableInputAndIndicators() { EnableInput(); }

}  // namespace game
