/*
 * Registers the marker's fields under the names that level data uses, so renaming a string here
 * breaks existing data. The nested record is registered before the component that holds it.
 */
#include "game/ai/ActionPoint.h"

namespace game {
namespace {

const auto s_animData = RecordType<ActionPoint::AnimData>("ActionPoint.AnimData")
                            .Field("m_Anim", &ActionPoint::AnimData::m_Anim)
                            .Field("m_MoveSpeed", &ActionPoint::AnimData::m_MoveSpeed);

const auto s_type = ComponentType<ActionPoint>("ActionPoint")
                        .Field("AgentInvulnerable", &ActionPoint::AgentInvulnerable)
                        .Field("m_AnimMove", &ActionPoint::m_AnimMove)
                        .Field("m_AnimRun", &ActionPoint::m_AnimRun);

}  // namespace
}  // namespace game
