/*
 * Puts a database text on a building's label and ties its click area to the building's site icon,
 * using the two helpers shared with the mission icon; binding again replaces the listener held in
 * m_Click.
 */
#include "game/city/EUISpecialIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/EUIStoryMissionIcon.h"

namespace game {
namespace {

const auto s_type = ComponentType<EUISpecialIcon>("EUISpecialIcon")
                        .Field("Caption", &EUISpecialIcon::Caption)
                        .Field("bg", &EUISpecialIcon::bg);

}  // namespace

void EUISpecialIcon::SetText(int textId) {
    SetDatabaseText(Caption.Get(), textId);
}

void EUISpecialIcon::SetEnableClick(CitySiteIcon* icon) {
    m_CitySiteIcon = icon;
    BindSiteClick(bg.IsNull() ? nullptr : &bg->Owner(), icon, m_Click);
}

}  // namespace game
