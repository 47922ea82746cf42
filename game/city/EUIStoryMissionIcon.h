#pragma once
// The clickable icon of an offer on the engine's UI layer: the story or mission mark, the bonus
// mark, a caption that tells a story mission from a generated one, and a click area (the graphic
// `bg`, whose object gets a Button when it has none) that hands the 3D icon to the city controller.

#include "engine/core/Event.h"
#include "game/city/CityStoryMissionIcon.h"
#include "game/foundation/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CitySiteIcon;
class CitySiteInfo;

class EUIStoryMissionIcon : public Component {
public:
    using MissionIconType = CityStoryMissionIcon::MissionIconType;

    static constexpr int kStoryMissionCaption = 4010004;  // text ids
    static constexpr int kMissionCaption = 4010005;

    // ----- Data (set on the template) -----
    Ref<SceneObject> storyMissionIcon;
    Ref<SceneObject> missionIcon;
    Ref<SceneObject> bonus;
    Ref<engine::Text> Caption;
    Ref<engine::Image> bg;  // the click area

    // The 3D icon the click opens; null before SetEnableClick (or once the icon is gone).
    CitySiteIcon* citysiteicon() const { return m_CitySiteIcon.Get(); }

    // For an offer: the bonus mark shown exactly when the offer has a special reward. Other
    // records change nothing.
    void SetInfo(const CitySiteInfo* info);
    void ShowBonus(bool show);
    // The story mark for STORY_MISSION_ICON, the mission mark for MISSION_ICON; the other hidden.
    void SetIcon(MissionIconType type);
    // Shows or hides the caption, with text 4010004 for STORY_MISSION_ICON and 4010005 otherwise.
    void ShowCaption(bool show, MissionIconType type);
    void ShowStoryMissionIcon(bool show);
    // A click on `bg` calls CityManager::OnClickIcon with `icon`.
    void SetEnableClick(CitySiteIcon* icon);

private:
    Ref<CitySiteIcon> m_CitySiteIcon;
    EventToken m_Click;
};

// Gives `clickArea` a Button (the one it has, or a new one) whose click hands `icon` to the
// loaded city's controller; a null icon makes a click do nothing. `token` holds the listener, so
// a second binding replaces the first.
void BindSiteClick(SceneObject* clickArea, CitySiteIcon* icon, EventToken& token);

// Sets a text to the database's text of `id`, only when it differs (no allocation per frame).
void SetDatabaseText(engine::Text* text, int id);

}  // namespace game
