/*
 * Drives GUI animations by hand: a started animation becomes a descriptor with its start time,
 * length and callback, and a per-frame pass samples it at the real time elapsed since that start.
 * PlayAnim appends descriptors, ProcessAnimations samples them and retires those that ran out, and
 * StopAnim takes one out early without its callback. Removal goes by serial number because a
 * callback may itself call PlayAnim or StopAnim. Without the GUI manager that Start looks up,
 * Update skips the pass.
 */
#include "game/gui/GUIBase_Platform.h"

#include <algorithm>

#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_Platform>("GUIBase_Platform")
                        .Field("m_Width", &GUIBase_Platform::m_Width)
                        .Field("m_Height", &GUIBase_Platform::m_Height);

float Now() {
    return Time::RealtimeSinceStartup();
}

}  // namespace

void GUIBase_Platform::Start() {
    m_IsInitialized = false;
    QVGuiManager* manager = QVGuiManager::Instance();
    if (manager == nullptr) {
        PlatformLog::Error("GuiManager prefab is not present!");
        return;
    }
    m_GuiManager = manager;
    manager->RegisterPlatform(*this);
    // Whatever was queued before this point, even during the registration above, is dropped
    // without its callback.
    m_PlayingAnims.clear();
    m_AnimsToRemove.clear();
}

void GUIBase_Platform::Update() {
    m_IsInitialized = true;
    if (m_GuiManager) ProcessAnimations();
}

QVGuiManager* GUIBase_Platform::GetGuiManager() const {
    return m_GuiManager.Get();
}

void GUIBase_Platform::PlayAnim(Animation& animation, GUIBase_Widget* widget,
                                AnimFinishedDelegate finishDelegate, int customIdx) {
    const std::shared_ptr<AnimationClip>& clip = animation.m_Animation;
    S_AnimDscr descriptor;
    descriptor.m_Animation = &animation;
    descriptor.m_StartTime = Now();
    // Without a clip the length is 0 and the component keeps its old wrap mode; under Once the
    // descriptor then goes in the first pass with t above 0.
    descriptor.m_Length = clip ? clip->Length() : 0.f;
    descriptor.m_CustomIdx = customIdx;
    descriptor.m_AnimFinishedDelegate = std::move(finishDelegate);
    descriptor.m_Widget = widget;
    descriptor.m_Serial = m_NextSerial++;
    // ProcessAnimations reads the wrap mode from the component, so changing it there during play
    // changes whether the animation ends by itself.
    if (clip) animation.m_WrapMode = clip->GetWrapMode();
    m_PlayingAnims.push_back(std::move(descriptor));
    Sample(m_PlayingAnims.back(), 0.f);
}

void GUIBase_Platform::Sample(S_AnimDscr& descriptor, float time) {
    Animation* animation = descriptor.m_Animation.Get();
    if (animation == nullptr) return;
    if (!animation->m_Animation) PlatformLog::Error("anim.m_Animation.clip == null " + animation->Name());
    // Only sampling moves these animations: the states are enabled just for the evaluation, so the
    // engine's own update never advances them.
    animation->Play();
    const std::vector<AnimationState*> states = animation->States();
    for (AnimationState* state : states) {
        state->SetEnabled(true);
        state->SetTime(time);
    }
    animation->Sample();
    for (AnimationState* state : states) state->SetEnabled(false);
    if (GUIBase_Widget* widget = descriptor.m_Widget.Get()) widget->SetModify();
}

void GUIBase_Platform::ProcessAnimations() {
    if (!m_PlayingAnims.empty()) {
        const float now = Now();
        // Nothing is erased while this loop walks the list; finished descriptors are only noted by
        // serial.
        for (S_AnimDscr& descriptor : m_PlayingAnims) {
            const float t = now - descriptor.m_StartTime;
            Sample(descriptor, t);
            const Animation* animation = descriptor.m_Animation.Get();
            // A null animation counts as Once, so its descriptor also leaves after its length and
            // its callback still runs.
            const WrapMode wrap = animation != nullptr ? animation->m_WrapMode : WrapMode::Once;
            if ((wrap == WrapMode::Once || wrap == WrapMode::Default) && t > descriptor.m_Length)
                m_AnimsToRemove.push_back(descriptor.m_Serial);
        }
    }
    // Last queued first. Each descriptor leaves the list before its callback runs, so a callback
    // that starts or stops animations sees a consistent list.
    const std::vector<uint64_t> queued = std::move(m_AnimsToRemove);
    // A moved-from vector has unspecified content, so it is emptied explicitly before callbacks
    // can run.
    m_AnimsToRemove.clear();
    for (auto it = queued.rbegin(); it != queued.rend(); ++it) {
        const auto found = std::find_if(m_PlayingAnims.begin(), m_PlayingAnims.end(),
                                        [serial = *it](const S_AnimDscr& d) { return d.m_Serial == serial; });
        // An earlier callback in this loop may have stopped this animation, in which case its
        // serial is gone.
        if (found == m_PlayingAnims.end()) continue;
        const int customIdx = found->m_CustomIdx;
        // Index and callback are taken out first, because erasing destroys the descriptor that
        // holds them.
        const AnimFinishedDelegate callback = std::move(found->m_AnimFinishedDelegate);
        m_PlayingAnims.erase(found);
        if (customIdx != -1 && callback) callback(customIdx);
    }
}

void GUIBase_Platform::StopAnim(Animation* animation, float sampleTime) {
    if (animation == nullptr) return;
    animation->Stop();
    animation->Sample();
    const auto found =
        std::find_if(m_PlayingAnims.begin(), m_PlayingAnims.end(),
                     [animation](const S_AnimDscr& d) { return d.m_Animation.Get() == animation; });
    if (found == m_PlayingAnims.end()) return;
    // This comes after the stop above, so the pose at sampleTime is the one that remains.
    Sample(*found, sampleTime);
    // A stop is never queued for removal: the descriptor goes at once, without its callback.
    m_AnimsToRemove.erase(std::remove(m_AnimsToRemove.begin(), m_AnimsToRemove.end(), found->m_Serial),
                          m_AnimsToRemove.end());
    m_PlayingAnims.erase(found);
}

}  // namespace game
