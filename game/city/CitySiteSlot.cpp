/*
 * Registers the slot component with its fields and type names, and reads its position from the
 * owner's transform.
 */
#include "game/city/CitySiteSlot.h"

namespace game {
namespace {

using Type = CitySiteSlot::Type;

const EnumType<Type> s_slotType("CitySiteSlot.Type",
                                {{"Normal", Type::Normal}, {"Money", Type::Money}, {"ChopperMission", Type::ChopperMission}});

// CitySiteManager saves m_UID to identify an offer's slot, so changing a slot's uid breaks the
// link to offers already saved on it.
const auto s_type = ComponentType<CitySiteSlot>("CitySiteSlot")
                        .Field("m_Type", &CitySiteSlot::m_Type)
                        .Field("m_EnableSinceStoryId", &CitySiteSlot::m_EnableSinceStoryId)
                        .Field("m_SlotName", &CitySiteSlot::m_SlotName)
                        .Field("m_UID", &CitySiteSlot::m_UID);

}  // namespace

Vector3 CitySiteSlot::GetPos() const {
    return Owner().GetTransform().Position();
}

}  // namespace game
