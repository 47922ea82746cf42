/*
 * Switches the parts of an offer's icon on and off, sets its caption and routes clicks to the
 * loaded city. Parts are optional, so an empty reference is skipped. The shared work, click
 * binding and database text, sits in two free functions that EUISpecialIcon uses too.
 * SetEnableClick keeps the icon for citysiteicon() and leaves the listener's token in m_Click.
 */
#include "game/city/EUIStoryMissionIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

const auto s_type = ComponentType<EUIStoryMissionIcon>("EUIStoryMissionIcon")
                        .Field("storyMissionIcon", &EUIStoryMissionIcon::storyMissionIcon)
                        .Field("missionIcon", &EUIStoryMissionIcon::missionIcon)
                        .Field("bonus", &EUIStoryMissionIcon::bonus)
                        .Field("Caption", &EUIStoryMissionIcon::Caption)
                        .Field("bg", &EUIStoryMissionIcon::bg);

// Calls SetActive only when the object's own flag differs, so repeating a call changes nothing.
void Show(const Ref<SceneObject>& part, bool show) {
    if (SceneObject* object = part.Get(); object != nullptr && object->ActiveSelf() != show)
        object->SetActive(show);
}

}  // namespace

void BindSiteClick(SceneObject* clickArea, CitySiteIcon* icon, EventToken& token) {
    if (clickArea == nullptr) return;
    engine::Button* button = clickArea->GetComponent<engine::Button>();
    if (button == nullptr) button = &clickArea->AddComponent<engine::Button>();
    // The old listener is taken off the button found now, so one token must stay with one click
    // area. Without this step, a second binding would make one click call OnClickIcon twice.
    if (token) button->onClick.RemoveListener(token);
    // The listener keeps a Ref and resolves it at the click, so an icon destroyed in the meantime
    // reads as null.
    const Ref<CitySiteIcon> site = icon;
    token = button->onClick.AddListener([site] {
        CitySiteIcon* clicked = site.Get();
        CityManager* city = CityManager::Instance();
        if (clicked != nullptr && city != nullptr) city->OnClickIcon(clicked);
    });
}

void SetDatabaseText(engine::Text* text, int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    if (text == nullptr || texts == nullptr) return;
    const std::string& wanted = texts->Item(id);
    if (text->GetText() != wanted) text->SetText(wanted);
}

void EUIStoryMissionIcon::SetInfo(const CitySiteInfo* info) {
    // The kind must be tested before the static_cast below, which checks nothing at run time.
    if (info == nullptr || info->infoType() != CitySiteInfo::InfoType::Normal) return;
    ShowBonus(static_cast<const CityMissionInfo*>(info)->bonus() != SpecialReward::Type::None);
}

void EUIStoryMissionIcon::ShowBonus(bool show) {
    Show(bonus, show);
}

void EUIStoryMissionIcon::SetIcon(MissionIconType type) {
    ShowStoryMissionIcon(type == MissionIconType::STORY_MISSION_ICON);
}

void EUIStoryMissionIcon::ShowStoryMissionIcon(bool show) {
    Show(storyMissionIcon, show);
    Show(missionIcon, !show);
}

void EUIStoryMissionIcon::ShowCaption(bool show, MissionIconType type) {
    engine::Text* caption = Caption.Get();
    if (caption == nullptr) return;
    // A caption on the icon's own object is switched off, not hidden with the whole icon.
    if (&caption->Owner() == &Owner())
        caption->SetEnabled(show);
    else if (caption->Owner().ActiveSelf() != show)
        caption->Owner().SetActive(show);
    // The text is set even while the caption is hidden, so it already fits the type when shown.
    SetDatabaseText(caption,
                    type == MissionIconType::STORY_MISSION_ICON ? kStoryMissionCaption : kMissionCaption);
}

void EUIStoryMissionIcon::SetEnableClick(CitySiteIcon* icon) {
    m_CitySiteIcon = icon;
    BindSiteClick(bg.IsNull() ? nullptr : &bg->Owner(), icon, m_Click);
}

}  // namespace game
