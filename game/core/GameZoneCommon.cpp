/*
 * Keeps a zone's children and its props in two lists with the same rules: an entry is a component
 * reference, compared by address and added once. ControlledChilds and ControlledProps turn these
 * lists back into interface pointers, and EnableProps and ResetProps work from that result.
 */
#include "game/core/GameZoneCommon.h"

#include <algorithm>
#include <cassert>

namespace game {

void GameZoneCommon::RegisterControllableObject(IGameZoneChild& child) {
    // The interface and the component are separate bases of one object, so a dynamic cast crosses
    // between them; the reference needs the component side.
    auto* component = dynamic_cast<Component*>(&child);
    assert(component != nullptr && "a game zone child must be a component");
    // This return also keeps the search below correct: a null pointer would match an entry whose
    // object is gone.
    if (component == nullptr) return;
    const bool listed = std::any_of(m_ControlledChilds.begin(), m_ControlledChilds.end(),
                                    [component](const Ref<Component>& entry) { return entry.Get() == component; });
    if (!listed) m_ControlledChilds.emplace_back(component);
}

void GameZoneCommon::UnRegisterControllableObject(IGameZoneChild& child) {
    const auto* component = dynamic_cast<Component*>(&child);
    std::erase_if(m_ControlledChilds, [component](const Ref<Component>& entry) { return entry.Get() == component; });
}

void GameZoneCommon::RegisterControlledProp(IGameZoneControledObject& prop) {
    auto* component = dynamic_cast<Component*>(&prop);
    assert(component != nullptr && "a zone-driven prop must be a component");
    if (component == nullptr) return;
    const bool listed = std::any_of(m_ControlledProps.begin(), m_ControlledProps.end(),
                                    [component](const Ref<Component>& entry) { return entry.Get() == component; });
    if (!listed) m_ControlledProps.emplace_back(component);
}

void GameZoneCommon::UnRegisterControlledProp(IGameZoneControledObject& prop) {
    const auto* component = dynamic_cast<Component*>(&prop);
    std::erase_if(m_ControlledProps, [component](const Ref<Component>& entry) { return entry.Get() == component; });
}

std::vector<IGameZoneControledObject*> GameZoneCommon::ControlledProps() const {
    std::vector<IGameZoneControledObject*> props;
    // The cast gives null for an entry whose object is gone, so it is passed over here but stays
    // in the stored list.
    for (const Ref<Component>& entry : m_ControlledProps)
        if (auto* prop = dynamic_cast<IGameZoneControledObject*>(entry.Get())) props.push_back(prop);
    return props;
}

void GameZoneCommon::EnableProps() {
    // Walks a snapshot, so a prop may register or unregister from Enable without disturbing the
    // iteration.
    for (IGameZoneControledObject* prop : ControlledProps()) prop->Enable();
}

void GameZoneCommon::ResetProps() {
    for (IGameZoneControledObject* prop : ControlledProps()) prop->Reset();
}

std::vector<IGameZoneChild*> GameZoneCommon::ControlledChilds() const {
    std::vector<IGameZoneChild*> childs;
    // The raw pointers returned are meant for use at once; they do not follow a child that is
    // destroyed later.
    for (const Ref<Component>& entry : m_ControlledChilds)
        if (auto* child = dynamic_cast<IGameZoneChild*>(entry.Get())) childs.push_back(child);
    return childs;
}

}  // namespace game
