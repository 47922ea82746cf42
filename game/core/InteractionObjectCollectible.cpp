/*
 * Runs a pick-up that can be found once, with the preferences store as the lasting record. Start()
 * checks the placement and the record before it calls Initialize(), and DoInteraction() writes the
 * record and schedules HideAfterInteraction(). Enable() and Reset() consult the same record first,
 * so a found object goes back into hiding instead of on offer.
 */
#include "game/core/InteractionObjectCollectible.h"

#include "game/core/GameZone.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<InteractionObjectCollectible>("InteractionObjectCollectible")
                        .Field("colectibleID", &InteractionObjectCollectible::colectibleID)
                        .Field("textTimeout", &InteractionObjectCollectible::textTimeout)
                        .Field("Visual", &InteractionObjectCollectible::Visual)
                        .Field("AnimationClip", &InteractionObjectCollectible::AnimationClip)
                        .Field("Audio", &InteractionObjectCollectible::Audio)
                        .Method("HideAfterInteraction", &InteractionObjectCollectible::HideAfterInteraction);

constexpr const char* kKeyPrefix = "Collectible";

}  // namespace

std::string InteractionObjectCollectible::KeyName(int id) {
    return kKeyPrefix + std::to_string(id);
}

bool InteractionObjectCollectible::WasFound(int id) {
    // The default of 0 makes a missing key read as not found.
    return Preferences::GetInt(KeyName(id), 0) != 0;
}

void InteractionObjectCollectible::ResetCollectiblesSave() {
    // The upper bound is included, so 100 keys go, "Collectible0" to "Collectible99". Objects
    // already hidden are not activated again.
    for (int id = 0; id <= maxId; ++id) Preferences::DeleteKey(KeyName(id));
}

void InteractionObjectCollectible::Awake() {
    m_Transform = &GetTransform();
    if (SceneObject* visual = Visual.Get()) {
        m_Animation = visual->GetComponent<Animation>();
        if (Animation* animation = m_Animation.Get()) animation->m_WrapMode = engine::WrapMode::Once;
    }
}

void InteractionObjectCollectible::Start() {
    if (GetComponentInParent<GameZone>() == nullptr) {
        Log::Error(E_LogGroup::Quill, "This object must be a child of GameZone: '" + Name() + "'");
        return;
    }
    if (colectibleID > maxId) {
        Log::Error(E_LogGroup::Quill, "Collectible '" + Name() + "' has id > " + std::to_string(maxId) + ". (" +
                                          std::to_string(colectibleID) + ")");
        return;
    }
    if (WasFound(colectibleID)) {
        HideAfterInteraction();
        return;
    }
    Initialize();
    // Must follow Initialize(), which sets the flag to true.
    m_DisableDuringFight = false;
}

void InteractionObjectCollectible::DoInteraction() {
    // The base DoInteraction() is not called, so m_EndOfInteraction keeps its initial 0 and the
    // use reads as finished at any level time above 0.
    SetInteractionObjectUsable(false);
    if (AudioSource* audio = Audio.Get()) audio->Play();
    float hideAfter = 0.f;
    Animation* animation = m_Animation.Get();
    if (AnimationClip && animation != nullptr) {
        hideAfter = AnimationClip->Length();
        PlayClip(*animation, AnimationClip);
    }
    // With a 2 s user clip, an own clip of 1 s gives 2.1 s and one of 3 s keeps 3 s. Without
    // either clip the delay is 0.
    if (hideAfter < UseTime()) hideAfter = UseTime() + HideMargin;
    // Written before the delay, so the find counts even if the level ends while the clip plays.
    Preferences::SetInt(KeyName(colectibleID), 1);
    Invoke("HideAfterInteraction", hideAfter);
}

void InteractionObjectCollectible::HideAfterInteraction() {
    // Runs before the deactivation and hides the icon too, which need not be a child of this
    // object.
    Disable();
    Owner().SetActiveRecursively(false);
}

void InteractionObjectCollectible::Enable() {
    if (WasFound(colectibleID)) {
        HideAfterInteraction();
        return;
    }
    InteractionObject::Enable();
}

void InteractionObjectCollectible::Reset() {
    if (WasFound(colectibleID)) {
        HideAfterInteraction();
        return;
    }
    InteractionObject::Reset();
}

}  // namespace game
