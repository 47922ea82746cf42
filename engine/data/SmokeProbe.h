#pragma once
// The engine's self-check, placed in the smoke scene: on Start it instantiates its prefab under
// itself, sends the new object a message by name, and after a few frames (a routine) checks that
// the message arrived and that the references of the scene and of the prefab instance were set,
// then logs "SmokeProbe '<path>' ok" (or an error naming what failed). A probe without a prefab
// only answers the message, as the one inside the prefab does.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Prefab;

class SmokeProbe final : public Component {
public:
    void Start() override;
    // The message sent to the instance.
    void Ping() { ++m_pings; }
    int Pings() const { return m_pings; }

    std::shared_ptr<Prefab> m_Prefab;  // null: a passive probe
    std::string m_Message = "Ping";
    int m_WaitFrames = 3;              // frames between the message and the check, >= 1
    Ref<SceneObject> m_Target;         // must be set (a reference in the file)
    Ref<SmokeProbe> m_Peer;            // optional; checked when set

private:
    Routine CheckLater();

    Ref<SceneObject> m_instance;
    int m_pings = 0;
};

}  // namespace engine
