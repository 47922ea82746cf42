/*
 * Checks Checkpoint against the raw Preferences entries behind it. Values go in through Save and
 * SaveFlag and are read back both by literal key and through the Load methods, so a renamed key
 * fails here even if saving and loading still agree with each other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "game/core/Checkpoint.h"

namespace {

using engine::Preferences;
using game::Checkpoint;

// gtest builds a new fixture for each test, so each starts with an empty in-memory store and no
// saved position leaks into the next.
class CheckpointTest : public ::testing::Test {
protected:
    CheckpointTest() { Preferences::Install(std::make_unique<engine::MemoryPreferences>()); }
    ~CheckpointTest() override { Preferences::Install(nullptr); }
};

TEST_F(CheckpointTest, KeysArePrefixedWithTheGameType) {
    Checkpoint::Save("ChapterOnly", "level_03", 2);
    Checkpoint::SaveFlag("ChapterOnly", 0, true);
    Checkpoint::SaveFlag("ChapterOnly", 12, false);
    EXPECT_EQ(Preferences::GetInt("ChapterOnlySaveExist", 0), 1);
    EXPECT_EQ(Preferences::GetString("ChapterOnlyLevel", ""), "level_03");
    EXPECT_EQ(Preferences::GetInt("ChapterOnlyGameZone", -1), 2);
    EXPECT_EQ(Preferences::GetInt("ChapterOnlyGB0", -1), 1);
    // The default of -1 proves that a false flag is written as 0 and not just left out.
    EXPECT_EQ(Preferences::GetInt("ChapterOnlyGB12", -1), 0);
    EXPECT_EQ(Checkpoint::FlagKey("SinglePlayer", 7), "SinglePlayerGB7");

    // Each game type has its own checkpoint.
    EXPECT_TRUE(Checkpoint::IsResumePossible("ChapterOnly"));
    EXPECT_FALSE(Checkpoint::IsResumePossible("SinglePlayer"));
    // Nothing was saved for this type, so Load falls back to the first level and zone 0.
    const Checkpoint::Position other = Checkpoint::Load("SinglePlayer");
    EXPECT_EQ(other.level, "level_01");
    EXPECT_EQ(other.zone, 0);
    EXPECT_FALSE(Checkpoint::LoadFlag("SinglePlayer", 0));

    const Checkpoint::Position saved = Checkpoint::Load("ChapterOnly");
    EXPECT_EQ(saved.level, "level_03");
    EXPECT_EQ(saved.zone, 2);
    EXPECT_TRUE(Checkpoint::LoadFlag("ChapterOnly", 0));
    EXPECT_FALSE(Checkpoint::LoadFlag("ChapterOnly", 12));
    // A stored 2 reads as false, so being non-zero is not enough for a flag to count as set.
    Preferences::SetInt("ChapterOnlyGB5", 2);
    EXPECT_FALSE(Checkpoint::LoadFlag("ChapterOnly", 5));
}

TEST_F(CheckpointTest, ClearRemovesTheFirstHundredFlagsOnly) {
    Checkpoint::Save("SinglePlayer", "level_02", 1);
    Checkpoint::Save("ChapterOnly", "level_05", 4);
    // The indices straddle the limit of Clear: 99 is the last flag removed, 100 the first that
    // stays.
    for (int i : {0, 1, 99, 100, 150}) Checkpoint::SaveFlag("SinglePlayer", i, true);
    Checkpoint::Clear("SinglePlayer");
    EXPECT_FALSE(Checkpoint::IsResumePossible("SinglePlayer"));
    for (const char* key : {"SinglePlayerSaveExist", "SinglePlayerLevel", "SinglePlayerGameZone",
                            "SinglePlayerGB0", "SinglePlayerGB1", "SinglePlayerGB99"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_TRUE(Preferences::HasKey("SinglePlayerGB100"));
    EXPECT_TRUE(Preferences::HasKey("SinglePlayerGB150"));
    EXPECT_TRUE(Checkpoint::IsResumePossible("ChapterOnly"));
    EXPECT_EQ(Checkpoint::Load("SinglePlayer").level, "level_01");
}

}  // namespace
