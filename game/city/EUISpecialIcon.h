#pragma once
// The screen label of a special building of the city (shop, loadout, casino) on the engine's UI
// layer: a caption and a click area (the graphic `bg`, whose object gets a Button when it has
// none) that hands the building's own site icon to the city controller.

#include "engine/core/Event.h"
#include "game/foundation/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CitySiteIcon;

class EUISpecialIcon : public Component {
public:
    // ----- Data (set on the template) -----
    Ref<engine::Text> Caption;
    Ref<engine::Image> bg;  // the click area

    CitySiteIcon* citysiteicon() const { return m_CitySiteIcon.Get(); }

    // The caption becomes the text of that id.
    void SetText(int textId);
    // A click on `bg` calls CityManager::OnClickIcon with `icon`; with none a click does nothing.
    void SetEnableClick(CitySiteIcon* icon);

private:
    Ref<CitySiteIcon> m_CitySiteIcon;
    EventToken m_Click;
};

}  // namespace game
