/*
 * Gives a city building a text label on the UI canvas in place of its 3D marks. Awake copies the
 * label from a template and wires its click, Update hides the marks, picks the text and moves the
 * label each frame, and OnDestroy removes the copy. The label is held through a reference that may
 * be null, and the building still works without it.
 */
#include "game/city/CitySpecialIcon.h"

#include "game/city/CitySiteIcon.h"
#include "game/city/EUISpecialIcon.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<CitySpecialIcon>("CitySpecialIcon")
                        .Field("ioc", &CitySpecialIcon::ioc)
                        .Field("IconShop", &CitySpecialIcon::IconShop)
                        .Field("IconEquip", &CitySpecialIcon::IconEquip)
                        .Field("IconCasino", &CitySpecialIcon::IconCasino);

// Update calls this each frame, so the active check limits SetActive to the frames where something
// changes.
void Hide(SceneObject* object) {
    if (object != nullptr && object->ActiveSelf()) object->SetActive(false);
}

}  // namespace

void CitySpecialIcon::Awake() {
    const EUIManager* ui = EUIManager::Instance();
    const SceneObject* labelTemplate = ui != nullptr ? ui->CitySpecialIcon.Get() : nullptr;
    if (labelTemplate == nullptr) {
        Log::Warning(E_LogGroup::Quill,
                     "CitySpecialIcon::Awake(): no special icon template on the city's UI root; '" +
                         Owner().FullName() + "' has no label");
        return;
    }
    SceneObject& copy = Instantiate(*labelTemplate, labelTemplate->GetTransform().Parent());
    EUISpecialIcon* label = copy.GetComponent<EUISpecialIcon>();
    if (label == nullptr) {
        Log::Error(E_LogGroup::Quill, "CitySpecialIcon::Awake(): the special icon template '" +
                                          labelTemplate->FullName() + "' has no EUISpecialIcon; '" +
                                          Owner().FullName() + "' has no label");
        // Switched off first, so the useless copy is out of sight even if its destruction comes
        // later.
        copy.SetActive(false);
        Destroy(copy);
        return;
    }
    m_Label = label;
    label->SetEnableClick(GetComponent<CitySiteIcon>());
}

void CitySpecialIcon::Update() {
    EUISpecialIcon* label = m_Label.Get();
    // The old marks.
    SceneObject* mark = IconShop.Get();
    // The first mark found wins, in the order shop, equip, casino, the same order as the text
    // below. `ioc` is hidden only together with a mark.
    if (mark == nullptr) mark = IconEquip.Get();
    if (mark == nullptr) mark = IconCasino.Get();
    if (mark != nullptr) {
        Hide(mark);
        Hide(ioc.Get());
    }
    // Checked after the marks are hidden, so they disappear even on a building that got no label.
    if (label == nullptr) return;
    // The text.
    if (!IconShop.IsNull())
        label->SetText(kShopLabel);
    else if (!IconEquip.IsNull())
        label->SetText(kEquipLabel);
    else if (!IconCasino.IsNull())
        label->SetText(kCasinoLabel);
    // The position.
    if (!label->Owner().ActiveSelf()) label->Owner().SetActive(true);
    // `ioc` may have been switched off above. Its transform is still read, as an inactive object
    // keeps its position.
    const SceneObject* anchor = ioc.Get();
    const Camera* camera = Camera::Main();
    if (anchor == nullptr || camera == nullptr) return;
    const Vector3 screen = camera->WorldToScreenPoint(anchor->GetTransform().Position());
    // The depth from the camera is dropped: a screen point of (640, 360, 25) places the label at
    // (640, 360, 0).
    const Vector3 wanted(screen.x, screen.y, 0.f);
    // Unmoved, the canvas is left alone.
    if (!(label->GetTransform().Position() == wanted)) label->GetTransform().SetPosition(wanted);
}

// The label stands under the template's parent and not under the building, so it would stay on the
// canvas if it were not destroyed here.
void CitySpecialIcon::OnDestroy() {
    if (EUISpecialIcon* label = m_Label.Get()) {
        label->Owner().SetActive(false);
        Destroy(label->Owner());
    }
    m_Label = nullptr;
}

}  // namespace game
