// AgentHuman: the presentation side. Its sound set and ways of playing sounds (once, once under a
// lock, looped with fades, steps), its materials (dissolve, first-person layer), the eye glow of
// zombies, showing the model and switching the ragdoll.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

// Floors on this layer sound of metal underfoot.
constexpr int kMetalStepLayer = 29;
// Starting the ray slightly above the feet keeps it from beginning at or below the floor it has to
// find.
constexpr float kStepRayLift = 0.1f;  // metres above the agent's feet
// A rigid body scaled at or below this (local x) is a removed limb.
constexpr float kShrunkBodyScale = 0.9f;
// Shared by both directions of the teleport; FadeInRoutine also waits this long before it restores
// the normal material.
constexpr float kTeleportFadeSeconds = 1.f;

// These are base names. SetEyes adds "_off" to put the glow out, so each colour needs two clips,
// such as "eye_red" and "eye_red_off".
const char* EyeClip(E_AgentType type) {
    switch (type) {
        case E_AgentType::ZombieFast1:
        case E_AgentType::Vomitter1:
            return "eye_orange";
        case E_AgentType::Berserker1:
        case E_AgentType::Boss1:
        case E_AgentType::Swat:
        case E_AgentType::Boss1_small:
        case E_AgentType::Athlete:
            return "eye_red";
        default:
            return "eye_green";
    }
}

}  // namespace

// ----- Clips of the set -----

std::shared_ptr<AudioClip> AgentHuman::RandomSound(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    // An empty set gives null, and the play methods take null as nothing to play.
    if (clips.empty()) return nullptr;
    // The upper bound is excluded, so three clips give an index of 0, 1 or 2.
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

// Each call draws again. Code that needs both a clip and its length has to keep the returned
// pointer, as TakeDamage does.
std::shared_ptr<AudioClip> AgentHuman::StepSound() const {
    return RandomSound(SoundSetup.Steps);
}
std::shared_ptr<AudioClip> AgentHuman::StepMetalSound() const {
    return RandomSound(SoundSetup.StepsMetal);
}
std::shared_ptr<AudioClip> AgentHuman::InjurySound() const {
    return RandomSound(SoundSetup.Injuries);
}
std::shared_ptr<AudioClip> AgentHuman::InjuryCriticalSound() const {
    return RandomSound(SoundSetup.InjuryCritical);
}
std::shared_ptr<AudioClip> AgentHuman::DeathSound() const {
    return RandomSound(SoundSetup.Deaths);
}
std::shared_ptr<AudioClip> AgentHuman::DeathAlienSound() const {
    return RandomSound(SoundSetup.DeathsAlien);
}
std::shared_ptr<AudioClip> AgentHuman::ThrowSound() const {
    return RandomSound(SoundSetup.Throw);
}
std::shared_ptr<AudioClip> AgentHuman::PlaceSound() const {
    return RandomSound(SoundSetup.Place);
}

// ----- Playing -----

float AgentHuman::SoundPlay(const std::shared_ptr<AudioClip>& clip) {
    // Returns the clip's length so that a caller can time itself by it. The length comes back even
    // without an audio source; 0 means there was no clip.
    if (clip == nullptr) return 0.f;
    if (AudioSource* audio = Audio()) audio->PlayOneShot(clip);
    return clip->Length();
}

// A result of 0 means nothing was started, either for want of a clip or because the name is
// locked. With a clip of 1.2 seconds locked for its length, a second call after 0.5 seconds under
// the same name is silent and returns 0.
float AgentHuman::SoundUniquePlay(const std::shared_ptr<AudioClip>& Clip, float LockDuration,
                                  const std::string& LockName) {
    if (Clip == nullptr || SoundLocks.contains(LockName)) return 0.f;
    if (AudioSource* audio = Audio()) audio->PlayOneShot(Clip);
    // A duration of zero or less plays the clip without taking the lock.
    if (LockDuration > 0.f) SoundLocks.insert(LockName, LockDuration);
    return Clip->Length();
}

// The clip's own name serves as the lock, so a clip does not overlap itself while different clips
// may sound together.
float AgentHuman::SoundUniquePlay(const std::shared_ptr<AudioClip>& Clip, float LockDuration) {
    if (Clip == nullptr) return 0.f;
    return SoundUniquePlay(Clip, LockDuration, Clip->Name());
}

float AgentHuman::SoundUniquePlay(const std::shared_ptr<AudioClip>& Clip) {
    if (Clip == nullptr) return 0.f;
    return SoundUniquePlay(Clip, Clip->Length(), Clip->Name());
}

// The time covers the fades but not the delay: with 5 seconds, a fade-in of 1 and a fade-out of
// 0.5, the loop holds full volume for 3.5 seconds.
void AgentHuman::PlayLoopedSound(const std::shared_ptr<AudioClip>& clip, float delay, float time, float fadeInTime,
                                 float fadeOutTime) {
    // One loop at a time: a new one takes the source over from the last.
    if (m_LoopedSound.IsRunning()) StopRoutine(m_LoopedSound);
    m_LoopedSound = StartRoutine(LoopedSoundRoutine(clip, delay, time, fadeInTime, fadeOutTime), "LoopedSound");
}

// The clip is taken by value because the routine runs on after its caller has returned, when a
// reference might point to nothing.
Routine AgentHuman::LoopedSoundRoutine(std::shared_ptr<AudioClip> clip, float delay, float time, float fadeInTime,
                                       float fadeOutTime) {
    AudioSource* source = Audio();
    if (source == nullptr) co_return;
    // The source may be destroyed during a wait, so it is checked again after each one before it
    // is used.
    const Ref<AudioSource> audio = source;
    // Silenced before Play so that the fade-in starts from nothing.
    audio->SetVolume(0.f);
    audio->SetLoop(true);
    audio->SetClip(clip);
    co_await EndOfFrame();
    co_await WaitSeconds(delay);
    if (audio.IsNull()) co_return;
    audio->Play();
    // A fade of no length jumps straight to its end.
    while (!audio.IsNull() && audio->Volume() < 1.f) {
        // The step follows the frame time: at 0.02 seconds a frame and a fade of 0.5, each frame
        // adds 0.04, and full volume takes about 25 frames.
        audio->SetVolume(fadeInTime > 0.f ? std::min(1.f, audio->Volume() + Time::DeltaTime() / fadeInTime) : 1.f);
        co_await EndOfFrame();
    }
    // A loop shorter than its two fades holds for no time at all.
    co_await WaitSeconds(time - fadeInTime - fadeOutTime);
    while (!audio.IsNull() && audio->Volume() > 0.f) {
        audio->SetVolume(fadeOutTime > 0.f ? std::max(0.f, audio->Volume() - Time::DeltaTime() / fadeOutTime) : 0.f);
        // Stopped in the same frame in which it falls silent, which also ends the loop since the
        // volume is then 0.
        if (audio->Volume() <= 0.f) audio->Stop();
        co_await EndOfFrame();
    }
    co_await NextFrame();
    // The source is shared with the other sounds of the agent, so the volume must not stay at 0
    // after the fade-out.
    if (!audio.IsNull()) audio->SetVolume(1.f);
}

void AgentHuman::StopLoopedSound() {
    AudioSource* audio = Audio();
    // A routine left running would fade, stop or restore whatever the source plays next.
    if (m_LoopedSound.IsRunning()) {
        StopRoutine(m_LoopedSound);
        // The stopped routine can no longer restore the volume itself, and it may have been cut
        // off in mid-fade.
        if (audio != nullptr) audio->SetVolume(1.f);
    }
    if (audio != nullptr && audio->IsPlaying() && audio->Loop()) audio->Stop();
}

// Stops whatever the source plays but leaves the loop routine alone; a loop should be ended with
// StopLoopedSound.
void AgentHuman::SoundStop() {
    AudioSource* audio = Audio();
    if (audio != nullptr && audio->IsPlaying()) audio->Stop();
}

bool AgentHuman::SoundIsPlaying() const {
    const AudioSource* audio = Audio();
    return audio != nullptr && audio->IsPlaying();
}

bool AgentHuman::IsSoundPlaying(const std::shared_ptr<AudioClip>& clip) const {
    const AudioSource* audio = Audio();
    return audio != nullptr && audio->Clip() == clip;
}

// Meant to be called repeatedly: StepTime holds the moment after which the next step may sound,
// and calls before it do nothing.
void AgentHuman::UpdateStepSounds() {
    const E_MotionType motion = BlackBoard.MotionType;
    if (motion != E_MotionType::Run && motion != E_MotionType::Walk && motion != E_MotionType::AnimationDrive) return;
    const float now = Time::TimeSinceLevelLoad();
    if (!(StepTime < now)) return;
    engine::RaycastHit hit;
    // With no floor below, StepTime is left as it is, so the first call that finds ground again
    // plays a step at once.
    if (!engine::Physics::Raycast(Position() + Vector3::Up() * kStepRayLift, -Vector3::Up(), hit)) return;
    const Collider* collider = hit.collider.Get();
    // The floor is judged at each step, so the sound changes as soon as the agent walks onto
    // metal.
    const bool metal = collider != nullptr && collider->Owner().Layer() == kMetalStepLayer;
    SoundPlay(metal ? StepMetalSound() : StepSound());
    const BlackBoard::StepsSettings& steps = BlackBoard.StepsSetup;
    float delay = 0.f;
    if (motion == E_MotionType::Run)
        delay = Random::Range(steps.RunMinDelay, steps.RunMaxDelay);
    else if (motion == E_MotionType::Walk)
        delay = Random::Range(steps.WalkMinDelay, steps.WalkMaxDelay);
    else
        delay = Random::Range(steps.AnimMinDelay, steps.AnimMaxDelay);
    // Drawn from the range of the current motion so that steps do not tick evenly. At level time
    // 10 with a delay of 0.4, the next step sounds after 10.4.
    StepTime = now + delay;
}

// ----- Materials and model -----

void AgentHuman::SetMaterial(const std::shared_ptr<Material>& mtl) {
    // The detail levels and the main renderer change together, otherwise the look would switch
    // with distance.
    for (const Ref<engine::SkinnedMeshRenderer>& ref : m_LodRenderers)
        if (engine::SkinnedMeshRenderer* renderer = ref.Get()) renderer->SetSharedMaterial(mtl);
    if (engine::SkinnedMeshRenderer* renderer = m_Renderer.Get()) renderer->SetSharedMaterial(mtl);
}

void AgentHuman::ResetMaterial() {
    SetMaterial(DiffuseMaterial);
}

void AgentHuman::SetFadeoutMaterial(float timeOfs, float invert, float duration) {
    const auto apply = [&](engine::SkinnedMeshRenderer* renderer) {
        if (renderer == nullptr) return;
        // The shared material goes on first, and GetMaterial then yields this renderer's own copy.
        // The timing is written to that copy, so other agents using the same fadeout material keep
        // theirs.
        renderer->SetSharedMaterial(FadeoutMaterial);
        if (FadeoutMaterial == nullptr) return;
        const std::shared_ptr<Material> own = renderer->GetMaterial();
        if (own == nullptr) return;
        own->SetFloat("_TimeOffs", timeOfs);
        own->SetFloat("_Invert", invert);
        own->SetFloat("_Duration", duration);
        // Without an override the material keeps its own effect colour.
        if (FadeoutOverride.enabled) own->SetColor("_FXColor", FadeoutOverride.color);
    };
    for (const Ref<engine::SkinnedMeshRenderer>& ref : m_LodRenderers) apply(ref.Get());
    apply(m_Renderer.Get());
}

void AgentHuman::TeleportFadeOut() {
    // Nothing here puts the normal material back; the fadeout material stays on until
    // TeleportFadeIn or ResetMaterial replaces it.
    SetFadeoutMaterial(-Time::TimeSinceLevelLoad(), 0.f, kTeleportFadeSeconds);
}

void AgentHuman::TeleportFadeIn() {
    StartRoutine(FadeInRoutine(), "FadeIn");
}

Routine AgentHuman::FadeInRoutine() {
    // The same effect and length as TeleportFadeOut, but with _Invert at 1.
    SetFadeoutMaterial(-Time::TimeSinceLevelLoad(), 1.f, kTeleportFadeSeconds);
    // Restoring the normal material any earlier would cut the fade short.
    co_await WaitSeconds(kTeleportFadeSeconds);
    SetMaterial(DiffuseMaterial);
}

void AgentHuman::SetFPVLayer(bool fpvOn) {
    engine::SkinnedMeshRenderer* main = m_Renderer.Get();
    const std::shared_ptr<Material> mainMaterial = main != nullptr ? main->GetMaterial() : nullptr;
    // The main renderer decides for all of them: if its material has no _Params, the detail levels
    // are not touched either.
    if (mainMaterial == nullptr || !mainMaterial->HasProperty("_Params")) return;
    // The vector is read first so that changing y keeps its other components.
    engine::Vector4 params = mainMaterial->GetVector("_Params");
    params.y = fpvOn ? 1.f : 0.f;
    mainMaterial->SetVector("_Params", params);
    for (const Ref<engine::SkinnedMeshRenderer>& ref : m_LodRenderers) {
        engine::SkinnedMeshRenderer* renderer = ref.Get();
        // The main renderer may also be listed among the detail levels and has been dealt with
        // already.
        if (renderer == nullptr || renderer == main) continue;
        if (const std::shared_ptr<Material> material = renderer->GetMaterial()) material->SetVector("_Params", params);
    }
}

// Switches the renderers alone, so a hidden agent stays active and its routines keep running.
void AgentHuman::ShowModel(bool show) {
    if (engine::SkinnedMeshRenderer* renderer = m_Renderer.Get()) renderer->SetEnabled(show);
    for (const Ref<engine::SkinnedMeshRenderer>& ref : m_LodRenderers)
        if (engine::SkinnedMeshRenderer* renderer = ref.Get()) renderer->SetEnabled(show);
}

void AgentHuman::SetEyes(bool show) {
    std::string name = EyeClip(m_AgentType);
    if (!show) name += "_off";
    PlayAnimOnTheEyes(name);
}

void AgentHuman::PlayAnimOnTheEyes(const std::string& AnimName) {
    const Transform* eye = TransformEye.Get();
    // Agents without an eye transform are passed over silently, so SetEyes can be called on them
    // too.
    if (eye == nullptr) return;
    if (Animation* animation = eye->Owner().GetComponent<Animation>()) animation->Play(AnimName);
}

void AgentHuman::ResetAnimations() {
    if (Animation* animation = GetAnimation())
        for (AnimationState* state : animation->States()) state->SetSpeed(1.f);
    BlackBoard.KeepMotion = false;
}

// ----- Ragdoll -----

void AgentHuman::EnableRagdoll(bool enable) {
    // Works in two passes. The first switches the bodies and notes the shrunk ones; the second
    // stills everything below those, which has to come last because a child of a shrunk body can
    // have a normal local scale and be switched on in the first pass.
    if (RigidBodies.empty()) return;
    std::vector<engine::Rigidbody*> setAside;
    for (const Ref<engine::Rigidbody>& ref : RigidBodies) {
        engine::Rigidbody* body = ref.Get();
        if (body == nullptr) continue;
        // Switching off ignores the scale, so removed limbs are stilled along with the rest. When
        // switching on, a local x of exactly 0.9 still counts as removed.
        if (!enable || body->GetTransform().LocalScale().x > kShrunkBodyScale)
            EnablePhysics(body, enable);
        else
            setAside.push_back(body);
    }
    // Removed limbs stay limp and do not fall: everything below a shrunk body keeps still.
    for (engine::Rigidbody* body : setAside)
        for (engine::Rigidbody* below : body->Owner().GetComponentsInChildren<engine::Rigidbody>(true))
            EnablePhysics(below, false);
}

// Switching off also cuts the joint, and switching on has to find the connection again, so the two
// halves must stay matched.
void AgentHuman::EnablePhysics(engine::Rigidbody* rb, bool enable) {
    if (rb == nullptr) return;
    rb->SetIsKinematic(!enable);
    rb->SetUseGravity(enable);
    engine::CharacterJoint* joint = rb->Owner().GetComponent<engine::CharacterJoint>();
    if (!enable) {
        rb->Sleep();
        if (joint != nullptr) joint->SetConnectedBody(nullptr);
        return;
    }
    // A joint that is still connected keeps its body, so enabling twice changes nothing here.
    if (joint == nullptr || joint->ConnectedBody() != nullptr) return;
    // Takes the nearest ancestor that has a rigid body, passing over bones without one. If there
    // is none up to the root, the joint stays unconnected.
    for (Transform* up = rb->GetTransform().Parent(); up != nullptr; up = up->Parent()) {
        if (engine::Rigidbody* parentBody = up->Owner().GetComponent<engine::Rigidbody>()) {
            joint->SetConnectedBody(parentBody);
            return;
        }
    }
}

}  // namespace game
