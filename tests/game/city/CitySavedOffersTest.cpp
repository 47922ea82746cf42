// Saved offers read back from a damaged (or cloud-restored) city document: only an offer that can
// be placed and played is kept; each dropped one is logged with its key and the reason.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "CityFixture.h"
#include "game/city/CitySavedOffers.h"
#include "game/city/ICitySiteSlots.h"
#include "game/core/DataFileJSON.h"

namespace {

using engine::LogLevel;
using game::CitySavedOffers;
using game::CitySiteSlot;
using game::DataFileJSON;
using game::E_MissionType;
using game::ICitySiteSlots;

// A table of slots by uid.
class SlotTable final : public ICitySiteSlots {
public:
    std::map<int, SlotState> slots;
    // An unknown uid gives nullopt, which the reader reports as a slot that does not exist; a
    // taken slot is found and carries its state instead.
    std::optional<SlotState> FindSlot(int uid) const override {
        const auto found = slots.find(uid);
        return found == slots.end() ? std::nullopt : std::optional(found->second);
    }
};

// Supplies the three things a saved offer is checked against: mission templates, levels and slots,
// all small and made by hand. WriteOffer produces an offer that passes, a case then spoils it, and
// CitySavedOffers::Read decides using the manager and the slot table.
class CitySavedOffersTest : public test::CityTest {
protected:
    CitySavedOffersTest() {
        // Chapter 1 decides which levels are open in the cases below.
        MakeGame(1, 0);
        tables = MakeTables();
        // Each level has a name, the chapter that opens it and its previews. In chapter 1 "alley"
        // and "roof" are open and "docks", from chapter 3, is not; "roof" has no previews at all.
        tables.levels->m_Data = {{"alley", 1, {"AlleyA", "AlleyB"}}, {"roof", 1, {}}, {"docks", 3, {"Docks1"}}};
        // Template 1 names "alley" and accepts no other level. Template 2 names none and accepts
        // any open level, so "roof" passes for it and "docks" does not.
        tables.missions->m_Data = {MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::Story, {"alley"}),
                                   MakeMission(2, 1, E_MissionType::TimeDefense, StoryBound::None)};
        manager.Init(tables.missions, tables.levels, tables.stories, Captions(GeneratedCaptions(1)));
        // Slots 10 and 11 are free mission slots, 12 is of the wrong type, and 13 is already
        // taken.
        slots.slots = {{10, {CitySiteSlot::Type::Normal, false}},
                       {11, {CitySiteSlot::Type::Normal, false}},
                       {12, {CitySiteSlot::Type::Money, false}},
                       {13, {CitySiteSlot::Type::Normal, true}}};
    }

    // A sound offer of template 1 under `prefix` on `slot`.
    static void WriteOffer(DataFileJSON& file, const std::string& prefix, int slot) {
        // The bare prefix is itself a key and holds the slot uid, for example "Icon2_" = 10; the
        // other keys append their name to it.
        file.SetInt(prefix, slot);
        file.SetInt(prefix + "MissionUID", 1);
        file.SetString(prefix + "Level", "alley");
        file.SetString(prefix + "LevelPreview", "AlleyA");
        file.SetInt(prefix + "Difficulty", 1);
        file.SetInt(prefix + "Caption", 1051000);
    }

    // Declared before the manager, so the manager built on these tables is destroyed first.
    Tables tables{};
    game::MissionManager manager;
    SlotTable slots;
};

TEST_F(CitySavedOffersTest, DamagedOffersAreDroppedOneByOne) {
    using Edit = std::function<void(DataFileJSON&)>;
    // The edits capture this string by reference, so it has to outlive the table of cases.
    const std::string p = "Icon2_";
    const struct {
        const char* what;
        Edit edit;
        const char* reason;  // empty: kept
    } cases[] = {
        {"a sound offer", [](DataFileJSON&) {}, ""},
        {"a template uid no template has", [&](DataFileJSON& f) { f.SetInt(p + "MissionUID", 99); }, "template uid 99 names no template"},
        {"a missing template uid", [&](DataFileJSON& f) { f.SetString(p + "MissionUID", "1"); }, "template uid 0 names no template"},
        {"a scene that is no level", [&](DataFileJSON& f) { f.SetString(p + "Level", "Start"); },
         "level 'Start' is not in the level table"},
        {"a level of the wrong type", [&](DataFileJSON& f) { f.SetInt(p + "Level", 3); }, "level '' is not in the level table"},
        {"a level the template does not name", [&](DataFileJSON& f) { f.SetString(p + "Level", "roof"); },
         "level 'roof' is not a level of template 1"},
        {"a level not yet open for a template without a list",
         [&](DataFileJSON& f) {
             // Template, level and preview change together: Docks1 does belong to "docks", which
             // leaves the unopened level as the one fault.
             f.SetInt(p + "MissionUID", 2);
             f.SetString(p + "Level", "docks");
             f.SetString(p + "LevelPreview", "Docks1");
         },
         "level 'docks' is not a level of template 2"},
        {"an open level without previews",
         [&](DataFileJSON& f) {
             f.SetInt(p + "MissionUID", 2);
             f.SetString(p + "Level", "roof");
             // An empty preview is right for a level without previews, while the same value on
             // "alley" gets the offer dropped.
             f.SetString(p + "LevelPreview", "");
         },
         ""},
        {"a preview that is a path", [&](DataFileJSON& f) { f.SetString(p + "LevelPreview", "../../Config/Save"); },
         "preview '../../Config/Save' is not a preview of level 'alley'"},
        {"another level's preview", [&](DataFileJSON& f) { f.SetString(p + "LevelPreview", "Docks1"); },
         "preview 'Docks1' is not a preview"},
        {"no preview for a level that has them", [&](DataFileJSON& f) { f.SetString(p + "LevelPreview", ""); },
         "preview '' is not a preview"},
        {"difficulty 3", [&](DataFileJSON& f) { f.SetInt(p + "Difficulty", 3); }, "difficulty 3 is not 0, 1 or 2"},
        {"difficulty -1", [&](DataFileJSON& f) { f.SetInt(p + "Difficulty", -1); }, "difficulty -1 is not 0, 1 or 2"},
        {"a slot that does not exist", [&](DataFileJSON& f) { f.SetInt(p, 99); }, "slot 99 does not exist"},
        {"a money slot", [&](DataFileJSON& f) { f.SetInt(p, 12); }, "slot 12 is not a mission slot"},
        {"an occupied slot", [&](DataFileJSON& f) { f.SetInt(p, 13); }, "slot 13 is taken"},
        {"the slot of the offer before", [&](DataFileJSON& f) { f.SetInt(p, 11); }, "slot 11 is taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        DataFileJSON file;
        WriteOffer(file, "Icon1_", 11);
        WriteOffer(file, p, 10);
        // If it were read, the sound case would log an error because slot 10 is used twice, and a
        // dropped Icon2_ would leave slot 10 free for this offer, giving two kept offers instead
        // of one.
        WriteOffer(file, "Icon4_", 10);  // after a gap: never read
        c.edit(file);
        // The slot table goes on reporting slot 11 as free, so Read itself has to remember the
        // slots it has given out to reject a second offer on 11.
        const std::vector<CitySavedOffers::SavedOffer> kept = CitySavedOffers::Read(file, manager, slots);
        const bool keep = std::string(c.reason).empty();
        // An assert, because the checks below index into the list.
        ASSERT_EQ(kept.size(), keep ? 2u : 1u) << log.Text();
        EXPECT_EQ(kept[0].slotUid, 11);
        EXPECT_EQ(kept[0].offer->level(), "alley");
        EXPECT_EQ(kept[0].offer->levelPreview(), "AlleyA");
        if (keep) {
            EXPECT_EQ(kept[1].slotUid, 10);
            EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
        } else {
            // One message for each dropped offer, even with several faults: level "Start" also
            // makes the preview AlleyA wrong, yet the level alone is reported.
            EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
            // The reason in a case may be just the beginning of the logged one, as with "preview
            // 'Docks1' is not a preview".
            EXPECT_EQ(log.Count(LogLevel::Error, "the saved offer 'Icon2_' is dropped: its " + std::string(c.reason)), 1)
                << log.Text();
        }
    }
    // Reading changes neither the histories nor the use counts.
    EXPECT_TRUE(manager.levelHistory().empty());
    EXPECT_EQ(tables.missions->m_Data[0].used(), 0);
}

}  // namespace
