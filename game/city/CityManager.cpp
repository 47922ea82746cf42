#include "game/city/CityManager.h"

#include "game/city/CityInput.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<CityManager>("CityManager")
                        .Method("DisableInputAndIndicators", &CityManager::DisableInputAndIndicators)
                        .Method("EnableInputAndIndicators", &CityManager::EnableInputAndIndicators);

}  // namespace

CityManager* CityManager::Instance() { return s_Instance.Get(); }

CityInput* CityManager::Input() const { return m_Input.Get(); }

void CityManager::Awake() {
    s_Instance = this;
    m_Input = GetComponent<CityInput>();
    if (m_Input.IsNull())
        Log::Error(E_LogGroup::Quill, "CityManager::Awake(): the city object '" + Owner().Name() +
                                          "' has no CityInput; the map's input is not locked by dialogs");
}

void CityManager::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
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
