/*
 * Takes over a site record and trims the icon's direct children to suit it. Init picks one of two
 * paths by the record's kind: an offer selects its stars, mission mark and bonus mark by value,
 * while any other site only loses the marks of other kinds. Unfitting parts are destroyed, not
 * just hidden, so an icon cannot be shaped again for a different record.
 */
#include "game/city/CitySiteIcon.h"

#include <string>
#include <string_view>
#include <vector>

#include "game/city/CityMissionInfo.h"
#include "game/city/CityStoryMissionIcon.h"

namespace game {
namespace {

const auto s_type =
    ComponentType<CitySiteIcon>("CitySiteIcon").Field("indicatorIndex", &CitySiteIcon::indicatorIndex);

// Hidden at once and freed at the end of the frame.
void RemovePart(SceneObject& part) {
    part.SetActive(false);
    Destroy(part);
}

void ShowPart(SceneObject& part) {
    part.SetActiveRecursively(true);
}

bool BeginsWith(const std::string& name, char letter) {
    return !name.empty() && name.front() == letter;
}

// The direct children of an icon, taken before any of them is removed.
std::vector<SceneObject*> Parts(const Transform& icon) {
    std::vector<SceneObject*> parts;
    parts.reserve(icon.Children().size());
    for (Transform* child : icon.Children()) parts.push_back(&child->Owner());
    return parts;
}

}  // namespace

CitySiteIcon::CitySiteIcon() = default;
CitySiteIcon::~CitySiteIcon() = default;

// The kind alone decides the cast, so a record of kind Normal must really be a CityMissionInfo.
CityMissionInfo* CitySiteIcon::missionInfo() const {
    return m_Info && m_Info->infoType() == CitySiteInfo::InfoType::Normal
               ? static_cast<CityMissionInfo*>(m_Info.get())
               : nullptr;
}

void CitySiteIcon::Init(std::unique_ptr<CitySiteInfo> info) {
    // This has to precede the move, which leaves info null. The story icon gets a plain pointer;
    // the record stays owned by this component.
    if (CityStoryMissionIcon* screenIcon = GetComponent<CityStoryMissionIcon>())
        screenIcon->SetInfo(info.get());
    m_Info = std::move(info);
    if (m_Info == nullptr) return;
    if (const CityMissionInfo* offer = missionInfo())
        ShapeOffer(*offer);
    else
        ShapeSpecialSite(m_Info->infoType());
}

void CitySiteIcon::ShapeOffer(const CityMissionInfo& offer) {
    // Difficulties count from 0 and star parts from 1, so a difficulty of 2 keeps star_3.
    const std::string stars = "star_" + std::to_string(static_cast<int>(offer.difficulty()) + 1);
    const std::string special = offer.specialIcon();
    // A special icon replaces the number: mission type 1 normally gives "icon2", but with the
    // special icon "Boat" the name is "iconBoat".
    const std::string mark =
        "icon" + (special.empty() ? std::to_string(static_cast<int>(offer.missionType()) + 1) : special);
    const bool bonus = offer.bonus() != SpecialReward::Type::None;
    for (SceneObject* part : Parts(GetTransform())) {
        const std::string& name = part->Name();
        // Exact names are tested before first letters; the other way round, the wanted star would
        // be removed with the rest of the "s" parts.
        if (name == stars) {
            ShowPart(*part);
        } else if (BeginsWith(name, 's')) {
            RemovePart(*part);
        } else if (name == mark) {
            ShowPart(*part);
        } else if (BeginsWith(name, 'i')) {
            RemovePart(*part);
        } else if (BeginsWith(name, 'b')) {
            if (bonus)
                ShowPart(*part);
            else
                RemovePart(*part);
        }
    }
}

void CitySiteIcon::ShapeSpecialSite(CitySiteInfo::InfoType kind) {
    using Kind = CitySiteInfo::InfoType;
    struct Mark {
        std::string_view name;
        Kind kind;
    };
    static constexpr Mark kMarks[] = {{"iconShop", Kind::Shop},    {"iconHideout", Kind::Hideout},
                                      {"iconArena", Kind::Arena},  {"iconEquip", Kind::Equip},
                                      {"iconBank", Kind::Bank},    {"iconPost", Kind::Post},
                                      {"iconDollar", Kind::Money}, {"iconCasino", Kind::Casino}};
    for (SceneObject* part : Parts(GetTransform())) {
        if (!BeginsWith(part->Name(), 'i')) continue;
        // Only marks listed in the table can go: for a Shop, "iconBank" is removed, while
        // "iconShop" and an unlisted "icon1" stay as the template left them.
        for (const Mark& mark : kMarks)
            if (part->Name() == mark.name && kind != mark.kind) RemovePart(*part);
    }
}

}  // namespace game
