#pragma once
// Keeps the object of the audio listener turned with the main camera, so that sound is panned by
// where the player looks while the listener's object itself may sit elsewhere in the hierarchy.

#include "game/foundation/Engine.h"

namespace game {

class AudioListenerBehaviour : public Component {
public:
    // Takes the main camera's transform and its own. Without a main camera an error is logged and
    // the object is never turned.
    void Start() override;
    // After each frame: the object takes the camera's world rotation.
    void LateUpdate() override;

    Transform* CameraTransform() const { return m_CameraTransform.Get(); }

private:
    Ref<Transform> m_CameraTransform;
    Ref<Transform> m_Transform;
};

}  // namespace game
