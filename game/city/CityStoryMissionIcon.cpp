/*
 * Pairs a 3D site icon with a copy of a UI template that floats over it on the canvas. Awake makes
 * and sets up the copy, Start hides the old 3D parts and places it, and Update keeps it visible
 * and in place. OnDisable hides it and OnDestroy removes it, since it is not a child of the 3D
 * icon. When no copy could be made, m_ScreenIcon stays null and the other methods skip it.
 */
#include "game/city/CityStoryMissionIcon.h"

#include "game/city/CitySiteIcon.h"
#include "game/city/EUIStoryMissionIcon.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"

namespace game {
namespace {

using IconType = CityStoryMissionIcon::MissionIconType;

const EnumType<IconType> s_iconType("CityStoryMissionIcon.MissionIconType",
                                    {{"STORY_MISSION_ICON", IconType::STORY_MISSION_ICON},
                                     {"MISSION_ICON", IconType::MISSION_ICON}});

const auto s_type = ComponentType<CityStoryMissionIcon>("CityStoryMissionIcon")
                        .Field("IconType", &CityStoryMissionIcon::IconType)
                        .Field("bg", &CityStoryMissionIcon::bg)
                        .Field("OldObjects", &CityStoryMissionIcon::OldObjects);

}  // namespace

EUIStoryMissionIcon* CityStoryMissionIcon::storymissionicon() const {
    return m_ScreenIcon.Get();
}

// The record is not stored here, so a call made before Awake has created the screen icon has no
// effect.
void CityStoryMissionIcon::SetInfo(const CitySiteInfo* info) {
    if (EUIStoryMissionIcon* screenIcon = m_ScreenIcon.Get()) screenIcon->SetInfo(info);
}

void CityStoryMissionIcon::Awake() {
    const EUIManager* ui = EUIManager::Instance();
    const SceneObject* screenTemplate = ui != nullptr ? ui->CityStoryMissionIcon.Get() : nullptr;
    if (screenTemplate == nullptr) {
        Log::Warning(E_LogGroup::Quill,
                     "CityStoryMissionIcon::Awake(): no screen icon template on the city's UI root; '" +
                         Owner().FullName() + "' has no screen icon");
        return;
    }
    // The copy shares the template's parent, so it lands on the same canvas. PlaceScreenIcon
    // depends on that, as it writes screen points as world positions.
    SceneObject& copy = Instantiate(*screenTemplate, screenTemplate->GetTransform().Parent());
    EUIStoryMissionIcon* screenIcon = copy.GetComponent<EUIStoryMissionIcon>();
    if (screenIcon == nullptr) {
        Log::Error(E_LogGroup::Quill, "CityStoryMissionIcon::Awake(): the screen icon template '" +
                                          screenTemplate->FullName() + "' has no EUIStoryMissionIcon; '" +
                                          Owner().FullName() + "' has no screen icon");
        // Without the component nothing could drive this copy, so it is hidden at once and
        // destroyed, and m_ScreenIcon is left null.
        copy.SetActive(false);
        Destroy(copy);
        return;
    }
    m_ScreenIcon = screenIcon;
    // Shown at once, so that its rectangle is awake before Start places it.
    if (!copy.ActiveSelf()) copy.SetActive(true);
    // IconType picks both the caption and the mark. It is read only here, so a later change to the
    // field does not reach the screen icon.
    screenIcon->ShowCaption(true, IconType);
    screenIcon->SetIcon(IconType);
    // GetComponent looks on this same object, so the click belongs to the CitySiteIcon standing
    // beside this component.
    screenIcon->SetEnableClick(GetComponent<CitySiteIcon>());
}

// The old parts are hidden whether or not a screen icon exists. Placing it here as well spares it
// a wait at the template's position until the first Update.
void CityStoryMissionIcon::Start() {
    for (const Ref<SceneObject>& old : OldObjects)
        if (SceneObject* part = old.Get()) part->SetActive(false);
    if (EUIStoryMissionIcon* screenIcon = m_ScreenIcon.Get()) PlaceScreenIcon(*screenIcon);
}

void CityStoryMissionIcon::PlaceScreenIcon(EUIStoryMissionIcon& screenIcon) const {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    const SceneObject* anchor = bg.Get();
    // The anchor's position is used even if Start has just hidden `bg` as one of the old parts,
    // because only its transform is read.
    const Vector3 world = anchor != nullptr ? anchor->GetTransform().Position() : GetTransform().Position();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // The depth is replaced by 0 so the icon stays in the canvas plane: (300, 200, 40) becomes
    // (300, 200, 0).
    const Vector3 wanted(screen.x, screen.y, 0.f);
    // Unmoved, the canvas is left alone.
    if (!(screenIcon.GetTransform().Position() == wanted)) screenIcon.GetTransform().SetPosition(wanted);
}

void CityStoryMissionIcon::Update() {
    EUIStoryMissionIcon* screenIcon = m_ScreenIcon.Get();
    if (screenIcon == nullptr) return;
    if (!screenIcon->Owner().ActiveSelf()) screenIcon->Owner().SetActive(true);
    PlaceScreenIcon(*screenIcon);
}

// Update does not run while the component is disabled, so a screen icon hidden here stays hidden
// until the 3D icon is enabled again.
void CityStoryMissionIcon::OnDisable() {
    if (EUIStoryMissionIcon* screenIcon = m_ScreenIcon.Get();
        screenIcon != nullptr && screenIcon->Owner().ActiveSelf())
        screenIcon->Owner().SetActive(false);
}

// The reference may already be null if the canvas went first, as when the whole scene is torn
// down.
void CityStoryMissionIcon::OnDestroy() {
    if (EUIStoryMissionIcon* screenIcon = m_ScreenIcon.Get()) {
        screenIcon->Owner().SetActive(false);
        Destroy(screenIcon->Owner());
    }
    m_ScreenIcon = nullptr;
}

}  // namespace game
