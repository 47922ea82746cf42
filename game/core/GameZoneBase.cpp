#include "game/core/GameZoneBase.h"

#include "game/foundation/SceneObjectUtils.h"

namespace game {

namespace {

// Whether the object and its ancestors up to `root` are switched on. A level's objects are built
// switched off and switched on in file order, so while a zone is created its children are not yet
// active in the hierarchy; their own flags say whether they will be.
bool ActiveUpTo(const SceneObject& object, const SceneObject& root) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (!t->Owner().ActiveSelf()) return false;
        if (&t->Owner() == &root) return true;
    }
    return true;
}

}  // namespace

void GameZoneBase::CollectChilds(bool inIncludeInactive) {
    for (IGameZoneChild_AutoRegister* child :
         SceneObjectUtils::GetComponentsInChildrenWithInterface<IGameZoneChild_AutoRegister>(&Owner(), true)) {
        if (!inIncludeInactive) {
            const auto* component = dynamic_cast<const Component*>(child);
            if (component == nullptr || !ActiveUpTo(component->Owner(), Owner())) continue;
        }
        RegisterControllableObject(*child);
    }
}

void GameZoneBase::EnableChilds() {
    for (IGameZoneChild* child : ControlledChilds())
        if (child->IsActivatedWithGameZone()) child->Enable();
}

void GameZoneBase::DisableChilds() {
    for (IGameZoneChild* child : ControlledChilds()) child->Disable();
}

void GameZoneBase::ResetChilds() {
    for (IGameZoneChild* child : ControlledChilds()) child->Reset();
}

void GameZoneBase::Initialize() {
    PlayerSpawn = nullptr;
    for (SpawnPointPlayer* spawn : Owner().GetComponentsInChildren<SpawnPointPlayer>(false)) {
        if (!spawn->Enabled()) continue;
        PlayerSpawn = spawn;
        break;
    }
}

void GameZoneBase::Reset() {
    StopAllRoutines();
    CleanAllEnemies();
}

}  // namespace game
