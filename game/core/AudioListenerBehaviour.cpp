/*
 * Looks up both transforms once in Start and copies the camera's rotation every frame.
 */
#include "game/core/AudioListenerBehaviour.h"

#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<AudioListenerBehaviour>("AudioListenerBehaviour");

}  // namespace

void AudioListenerBehaviour::Start() {
    m_Transform = &GetTransform();
    Camera* camera = Camera::Main();
    if (camera == nullptr) {
        Log::Error(E_LogGroup::Quill,
                   "AudioListenerBehaviour::Start() ... no main camera (an enabled Camera on an "
                   "object tagged \"MainCamera\") for '" +
                       FullName() + "'; the listener will not turn");
        return;
    }
    // Fetched only here, so a camera that becomes the main one later isn't followed.
    m_CameraTransform = &camera->GetTransform();
}

// Running late picks up camera turns made in this frame's Update calls. Position is left alone.
void AudioListenerBehaviour::LateUpdate() {
    Transform* camera = m_CameraTransform.Get();
    Transform* own = m_Transform.Get();
    if (camera != nullptr && own != nullptr) own->SetRotation(camera->Rotation());
}

}  // namespace game
