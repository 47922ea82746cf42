#include "game/city/Casino.h"

#include <string>

#include "game/core/IDataFile.h"
#include "game/gui/EUIManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<Casino>("Casino")
                        .Method("Init", &Casino::Init)
                        .Method("Hide", &Casino::Hide)
                        .Method("Close", &Casino::Close)
                        .Method("ActivateDailyReward", &Casino::ActivateDailyReward);

// The casino screen under the city's engine-UI root; null when the scene has none.
SceneObject* CasinoScreen() {
    EUIManager* root = EUIManager::Instance();
    return root != nullptr ? root->casino.Get() : nullptr;
}

}  // namespace

Casino* Casino::Instance() {
    return s_Instance.Get();
}

void Casino::ClearInstance() {
    s_Instance = nullptr;
}

void Casino::Awake() {
    if (s_Instance.IsNull()) s_Instance = this;
}

void Casino::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void Casino::Init() {
    m_IsInitialized = true;
}

void Casino::Show(CloseDelegate onClose) {
    if (m_IsVisible) return;
    m_IsVisible = true;
    m_CloseDelegate = std::move(onClose);
    if (SceneObject* screen = CasinoScreen()) screen->SetActive(true);
}

void Casino::Hide() {
    if (!m_IsVisible) return;
    m_IsVisible = false;
    if (SceneObject* screen = CasinoScreen()) screen->SetActive(false);
}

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
    file.SetInt("CASINO_played", m_PlaysFirstTime ? 1 : 0);
    file.SetInt("CASINO_dailyBonus", m_DailyBonusActive ? 1 : 0);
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
        for (Prize& prize : m_Prizes) {
            if (prize.m_Id != id) continue;
            prize.coolDown = coolDown;
            break;
        }
    }
}

}  // namespace game
