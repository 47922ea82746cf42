/*
 * Checks that the shipped weapon, item, upgrade and fund records have a name and a description
 * text in seven languages. The records of the four managers are first flattened into one list,
 * then that list and a few fixed shop texts are looked up in one table per language. The whole run
 * must also leave no error in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/combat/WeaponSettingsManager.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/ShopDataBridge.h"
#include "game/playerdata/UpgradeSettingsManager.h"
#include "tests/game/playerdata/PlayerDataFixture.h"

namespace {

using game::TextDatabase;

// The shipped settings and texts.
class ShopTextsTest : public test::PlayerDataTest {
protected:
    ShopTextsTest() : PlayerDataTest(KORVANTH_DATA_DIR) { game::WeaponSettingsManager::ResetInstance(); }
    // The runtime is reset here, ahead of the base destructors, so that the weapon settings are
    // dropped only after the scene is gone.
    ~ShopTextsTest() override {
        game::ShopDataBridge::DestroyInstance();
        runtime.reset();
        game::WeaponSettingsManager::ResetInstance();
    }

    struct Record {
        std::string name;
        int nameText, description;
    };
    template <class Manager>
    static void Collect(Manager& registry, std::vector<Record>& into) {
        for (const auto* record : registry.GetAll())
            into.push_back({record->ToString(), record->Name, record->Description});
    }
};

TEST_F(ShopTextsTest, EveryRecordIsNamedAndDescribedInEveryLanguage) {
    std::vector<Record> records;
    Collect(game::WeaponSettingsManager::Instance(), records);
    Collect(game::ItemSettingsManager::Instance(), records);
    Collect(game::UpgradeSettingsManager::Instance(), records);
    Collect(game::FundSettingsManager::Instance(), records);
    // A fixed total keeps the loops below from passing on an empty or partly loaded list; it has
    // to change when the number of shipped records does.
    ASSERT_EQ(records.size(), 66u);
    const int shopTexts[] = {210000, 2030025, 2030026, 2030029, 2030037, 2030063, 2030064};

    for (const char* code : {"eng", "fre", "ger", "ita", "jpn", "kor", "chi"}) {
        SCOPED_TRACE(code);
        // A fresh table per language, so a text missing from one file can't be covered by the
        // previous one.
        TextDatabase::Table table;
        ASSERT_TRUE(TextDatabase::LoadTextFile(std::string("Texts/Texts.") + code, table));
        auto has = [&table](int id) { return table.contains(id) && !table.at(id).m_Text.empty(); };
        for (const Record& record : records) {
            EXPECT_TRUE(has(record.nameText)) << record.name << " name " << record.nameText;
            EXPECT_TRUE(has(record.description)) << record.name << " description " << record.description;
            EXPECT_NE(record.nameText, record.description) << record.name;
        }
        for (int id : shopTexts) EXPECT_TRUE(has(id)) << id;
        EXPECT_NE(table.at(2030064).m_Text.find("%d1"), std::string::npos);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
