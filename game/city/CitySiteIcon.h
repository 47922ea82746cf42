#pragma once
// The 3D icon of a site on the city map: it holds the site record and shows the parts of the icon
// that fit it. The parts are the icon's direct children, told apart by name:
//   "star_1" .. "star_3"  the difficulty (Easy, Normal, Hard); other names beginning with "s" go;
//   "icon1" .. "icon4"    the mission type (KillZombies .. CarryResources), or "icon" + the
//                         template's specialIcon; other names beginning with "i" go;
//   names beginning "b"   the bonus mark, kept only for an offer with a special reward;
//   "iconShop", "iconEquip", "iconCasino", ... the mark of a special site of that kind.
// Parts with other names are left as they are.

#include <memory>

#include "game/city/CitySiteInfo.h"
#include "game/foundation/Engine.h"

namespace game {

class CityMissionInfo;

class CitySiteIcon : public Component {
public:
    CitySiteIcon();
    ~CitySiteIcon() override;

    // Takes the record and shapes the icon; called once, when the site is placed. An icon that
    // also carries a CityStoryMissionIcon passes the record to it first.
    void Init(std::unique_ptr<CitySiteInfo> info);

    // The record; null before Init (a special building's own icon has none).
    CitySiteInfo* siteInfo() const { return m_Info.get(); }
    // The record when it is a mission offer, else null.
    CityMissionInfo* missionInfo() const;
    void PrepareForDestroy() {}

    // The off-screen indicator pointing at the site (-1: none); the indicators set it.
    int indicatorIndex = -1;

private:
    void ShapeOffer(const CityMissionInfo& offer);
    void ShapeSpecialSite(CitySiteInfo::InfoType kind);

    std::unique_ptr<CitySiteInfo> m_Info;
};

}  // namespace game
