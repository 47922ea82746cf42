#pragma once
// A marker on the object of a navigation off-mesh link: while this component is enabled, an agent
// crossing the link makes a scripted move with the marker's clip and speed instead of its ordinary
// walk. It has no behaviour of its own; a dynamic obstacle enables its markers only while it
// stands open for the AI, and agents read the fields below.
//
// Level data: {"type": "ActionPoint", "fields": {"AgentInvulnerable": true,
//   "m_AnimMove": {"m_Anim": {"resource": "Anims/Climb"}, "m_MoveSpeed": 1.5},
//   "m_AnimRun": {"m_Anim": {"resource": "Anims/ClimbFast"}, "m_MoveSpeed": 0}}}.

#include <memory>

#include "game/foundation/Engine.h"

namespace game {

class ActionPoint : public Component {
public:
    struct AnimData {
        std::shared_ptr<AnimationClip> m_Anim;  // played while crossing; may be unset
        // m/s; 0 or less: the link's length divided by the clip's length.
        float m_MoveSpeed = 0.f;
    };

    bool AgentInvulnerable = false;  // the crossing agent takes no damage
    AnimData m_AnimMove;             // crossing at walking pace
    AnimData m_AnimRun;              // crossing at running pace
};

}  // namespace game
