#include "game/hud/HudContest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/foundation/MiscUtils.h"

namespace game {
namespace {

constexpr float kFadedOut = 1e-3f;  // alpha at which a fading button counts as gone

}  // namespace

void HudContest::StartContest(const std::vector<SceneObject*>& objects, Callback callback) {
    m_Elements.clear();
    m_Callback = std::move(callback);
    const size_t count = std::min<size_t>(objects.size(), MaxButtons);
    for (size_t i = 0; i < count; ++i) {
        Element element;
        element.Parent = objects[i];
        element.TrueIndex = static_cast<int>(i) + 1;
        m_Elements.push_back(element);
    }
    MiscUtils::Shuffle(m_Elements);
    if (m_Elements.empty()) {
        m_State = E_ContestState::Inactive;
        return;
    }
    m_Elements.front().ShouldBePressed = true;
    m_Elements.front().TouchTimeLimit *= FirstButtonFactor;
    m_State = E_ContestState::InProgress;
    m_TimeFromStart = m_Clock;
    CheckContestButtonActivation();
}

void HudContest::StopContest() {
    if (m_State != E_ContestState::Inactive) m_State = E_ContestState::Terminating;
}

int HudContest::ExpectedButton() const {
    for (const Element& element : m_Elements)
        if (element.ShouldBePressed) return element.TrueIndex;
    return 0;
}

void HudContest::CheckContestButtonActivation() {
    if (m_State != E_ContestState::InProgress || m_Elements.empty()) return;
    const int last = static_cast<int>(m_Elements.size()) - 1;
    const int k = std::clamp(static_cast<int>(std::floor((m_Clock - m_TimeFromStart) / OpenPeriod)), 0, last);
    for (int i = 0; i <= k; ++i) {
        Element& element = m_Elements[static_cast<size_t>(i)];
        if (element.Active || element.State != E_ElementState::InProgress) continue;
        element.Active = true;
        element.TimeFromStart = m_Clock;
    }
}

void HudContest::LateUpdate(float dt) {
    m_Clock += dt;
    if (m_Elements.empty()) return;
    CheckContestButtonActivation();
    bool anyActive = false;
    for (Element& element : m_Elements) {
        if (!element.Active) continue;
        HandleContest(element);
        anyActive = true;
    }
    // The callback may start or stop a contest: take the result first.
    const Callback callback = m_Callback;
    if (m_State == E_ContestState::Fail) {
        m_State = E_ContestState::Terminating;
        if (callback) callback(nullptr, HudContestResult::Fail);
    } else if (m_State == E_ContestState::Success) {
        m_State = E_ContestState::Terminating;
        if (callback) callback(nullptr, HudContestResult::Success);
    } else if (m_State == E_ContestState::Terminating && !anyActive) {
        StopContestInternal();
    }
}

void HudContest::HandleContest(Element& element) {
    const float t = m_Clock - element.TimeFromStart;
    const float limit = element.TouchTimeLimit;
    bool fading = false;
    if (m_State == E_ContestState::Terminating) {
        if (t < limit) element.TimeFromStart = m_Clock - limit;
        fading = true;
    } else if (t > limit) {
        if (element.State == E_ElementState::InProgress) {
            element.State = E_ElementState::Fail;
            m_State = E_ContestState::Fail;
        }
        fading = true;
    }
    if (fading) {
        element.Alpha = 1.f - std::clamp((m_Clock - element.TimeFromStart - limit) / FadeTime, 0.f, 1.f);
        element.IndicatorScale = 1.f;
        if (element.Alpha <= kFadedOut) element.Active = false;
        return;
    }
    // The indicator pulses once over the window.
    const float x = 2.f * t / limit;
    const float phase = std::clamp(x <= 1.f ? x : 1.f - (x - 1.f), 0.f, 1.f);
    element.IndicatorScale = 1.f + std::sin(phase * std::numbers::pi_v<float> / 2.f);
    element.Alpha = 1.f;
}

void HudContest::Press(Element& element) {
    if (m_State != E_ContestState::InProgress || !element.Active ||
        element.State != E_ElementState::InProgress)
        return;
    if (!element.ShouldBePressed) {
        element.State = E_ElementState::Fail;
        m_State = E_ContestState::Fail;
        return;
    }
    element.State = E_ElementState::Success;
    element.ShouldBePressed = false;
    auto it =
        std::find_if(m_Elements.begin(), m_Elements.end(), [&](const Element& e) { return &e == &element; });
    SceneObject* object = element.Parent.Get();
    if (it + 1 == m_Elements.end())
        m_State = E_ContestState::Success;
    else
        (it + 1)->ShouldBePressed = true;
    const Callback callback = m_Callback;
    if (callback) callback(object, HudContestResult::PartialSucess);
}

void HudContest::ContestButtonDelegate(int k) {
    for (Element& element : m_Elements) {
        if (element.TrueIndex != k) continue;
        Press(element);
        return;
    }
}

void HudContest::SimulateIngameAction() {
    if (m_State != E_ContestState::InProgress) return;
    for (Element& element : m_Elements) {
        if (!element.ShouldBePressed) continue;
        if (element.Active && element.State == E_ElementState::InProgress) Press(element);
        return;
    }
}

void HudContest::StopContestInternal() {
    m_State = E_ContestState::Inactive;
    m_Elements.clear();
}

}  // namespace game
