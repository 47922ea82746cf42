/*
 * Turns a player who stands close and looks the right way into a single pickup. Update runs a
 * countdown and, when it expires, lets IsTakenByPlayer judge the geometry. On success PickedUp
 * schedules the reward, starts the effects and hands over to the DestroyItself routine, which
 * waits for them frame by frame. Start has to fetch the animation and audio source first, because
 * both PickedUp and the routine reach them through the stored references.
 */
#include "game/core/Award.h"

#include <algorithm>
#include <limits>

#include "engine/render/ParticleSystem.h"
#include "game/characters/Player.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<Award>("Award")
                        .Field("m_RootObject", &Award::m_RootObject)
                        .Field("m_PickupDelay", &Award::m_PickupDelay)
                        .Field("m_OnPickupAnim", &Award::m_OnPickupAnim)
                        .Field("m_OnPickupSound", &Award::m_OnPickupSound)
                        .Field("m_OnPickupParticle", &Award::m_OnPickupParticle)
                        .Field("m_DetectionDistance", &Award::m_DetectionDistance)
                        .Method("OnPickedUp", &Award::OnPickedUp);

constexpr float kMinHeight = -0.1f;         // metres of the award above the player's feet
constexpr float kMaxHeight = 2.f;           // metres
constexpr float kMaxViewAngle = 80.f;       // degrees off the camera's forward direction
constexpr float kMaxUpAngle = 70.f;         // degrees off the award's up direction
constexpr float kNever = std::numeric_limits<float>::max();  // seconds: the test never runs again

}  // namespace

void Award::Start() {
    m_Anims = GetComponent<Animation>();
    m_Audio = GetComponent<AudioSource>();
    m_Time2Check = 0.f;
    if (m_RootObject.IsNull()) Log::Warning(E_LogGroup::Quill, "Award::Start() ... Root object not defined!");
}

void Award::Update() {
    m_Time2Check -= Time::DeltaTime();
    if (m_Time2Check > 0.f) return;
    m_Time2Check = PlayerProxymityCheckPeriod;
    // The player is tested for existence first, because IsTakenByPlayer reads its position. The
    // countdown is already rearmed here, so a missing player just means another try one period
    // later.
    if (Player::Instance() == nullptr || !IsTakenByPlayer()) return;
    PickedUp();
    // Subtracting a frame time from the largest float rounds back to the same value, so the
    // countdown stays positive.
    m_Time2Check = kNever;
}

bool Award::IsTakenByPlayer() const {
    const Vector3 d = GetTransform().Position() - Player::Pos();
    if (d.y < kMinHeight || d.y > kMaxHeight) return false;
    // Height is left out of the distance: with d = (0.9, 1.5, 1.2) the ground distance is 1.5 and
    // passes the default limit, though the full length is about 2.1.
    if (Vector3(d.x, 0.f, d.z).Magnitude() > m_DetectionDistance) return false;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return false;  // nothing looks at it
    const Vector3 dir = d.Normalized();
    if (Vector3::Angle(camera->GetTransform().Forward(), dir) > kMaxViewAngle) return false;
    // For an upright award 70 degrees means a height of at least about 0.36 times the ground
    // distance: 1.5 m away it must sit roughly 0.55 m above the player's position.
    return Vector3::Angle(GetTransform().Up(), dir) <= kMaxUpAngle;
}

void Award::PickedUp() {
    Invoke("OnPickedUp", std::max(0.f, m_PickupDelay));
    if (AudioSource* audio = m_Audio.Get(); audio != nullptr && m_OnPickupSound != nullptr) {
        audio->Stop();
        audio->SetClip(m_OnPickupSound);
        audio->Play();
    }
    if (Animation* anim = m_Anims.Get(); anim != nullptr && !m_OnPickupAnim.empty()) anim->Play(m_OnPickupAnim);
    if (engine::ParticleSystem* particles = m_OnPickupParticle.Get()) particles->Play();
    StartRoutine(DestroyItself(), "DestroyItself");
}

Routine Award::DestroyItself() {
    // The effects run side by side, so these waits in a row last as long as the longest effect,
    // not their sum. References are read again each frame because a component may vanish
    // meanwhile.
    while (m_Anims.Get() != nullptr && !m_OnPickupAnim.empty() && m_Anims->IsPlaying(m_OnPickupAnim))
        co_await EndOfFrame();
    while (m_Audio.Get() != nullptr && m_OnPickupSound != nullptr && m_Audio->IsPlaying()) co_await EndOfFrame();
    while (m_OnPickupParticle.Get() != nullptr && (m_OnPickupParticle->IsPlaying() || m_OnPickupParticle->IsAlive()))
        co_await EndOfFrame();
    // With a delay of 5 s and effects lasting 2 s, the reward is given after about 2 s. Cancelling
    // first keeps it from being given twice.
    if (IsInvoking("OnPickedUp")) {
        CancelInvoke("OnPickedUp");
        OnPickedUp();
        Log::Warning(E_LogGroup::Quill, "Award::DestroyItself() ... 'OnPickedUp' not processed yet so it was enforced!");
    }
    // Without a root object (warned about at start) the award has nothing to switch off.
    if (SceneObject* root = m_RootObject.Get()) root->SetActiveRecursively(false);
}

}  // namespace game
