/*
 * Answers whether a drop point lies in a box of the level. Awake prepares the box and leaves the
 * object off; Enable and Disable switch it and add it to or take it from the pickup manager's
 * list, and the manager asks IsInside about its drop points. Without a manager only the object is
 * switched.
 */
#include "game/core/PickupAutoCollectZone.h"

#include "game/core/NESActionAttribute.h"
#include "game/core/ObjectLayer.h"
#include "game/core/PickupManager.h"
#include "game/foundation/ColliderUtils.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<PickupAutoCollectZone>("PickupAutoCollectZone")
                        .Field("m_ActivateWithGZ", &PickupAutoCollectZone::m_ActivateWithGZ)
                        .Method("Enable", &PickupAutoCollectZone::Enable)
                        .Method("Disable", &PickupAutoCollectZone::Disable);

const auto& s_enable = NESActionAttribute::Declare<PickupAutoCollectZone>("Enable");
const auto& s_disable = NESActionAttribute::Declare<PickupAutoCollectZone>("Disable");

}  // namespace

const Color PickupAutoCollectZone::Col{0.2f, 0.2f, 0.8f, 0.5f};

void PickupAutoCollectZone::Awake() {
    m_Object = &Owner();
    // The pickup manager's drop ray leaves this layer out, so it meets the ground and not this
    // box.
    Owner().SetLayer(ObjectLayer::IgnoreRaycast);
    m_XForm = &GetTransform();
    m_Box = GetComponent<BoxCollider>();
    if (BoxCollider* box = m_Box.Get())
        box->SetIsTrigger(true);
    else
        Log::Error(E_LogGroup::Quill, "PickupAutoCollectZone::Awake() ... Box collider not found!");
    Owner().SetActive(false);
}

void PickupAutoCollectZone::Enable() {
    Owner().SetActiveRecursively(true);
    if (PickupManager* manager = PickupManager::Instance()) manager->RegisterAutoCollectZone(this);
}

void PickupAutoCollectZone::Disable() {
    Owner().SetActive(false);
    if (PickupManager* manager = PickupManager::Instance()) manager->UnregisterAutoCollectZone(this);
}

// Uses the parts cached in Awake, so it is false before that.
bool PickupAutoCollectZone::IsInside(const Vector3& Point) const {
    const BoxCollider* box = m_Box.Get();
    const Transform* xform = m_XForm.Get();
    return box != nullptr && xform != nullptr && ColliderUtils::PointInCollider(Point, *box, *xform);
}

}  // namespace game
