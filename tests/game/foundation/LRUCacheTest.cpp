/*
 * Checks which entry leaves a full cache, and how reads, repeated adds and explicit removal change
 * that order. Each test builds its own cache with a limit of one or two, so a single add past the
 * limit forces an eviction.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/LRUCache.h"

namespace {

TEST(LRUCacheTest, ReadingAnEntryKeepsItWhenTheLeastRecentlyUsedGoes) {
    game::LRUCache<std::string, int> cache(2);
    cache.add("a", 1);
    cache.add("b", 2);
    int value = -1;
    ASSERT_TRUE(cache.get("a", value));
    EXPECT_EQ(value, 1);
    cache.add("c", 3);

    // Reading "a" left "b" as the oldest entry, so adding "c" pushed it out. A miss also
    // overwrites the output, here from 1 to 0.
    EXPECT_FALSE(cache.get("b", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(cache.get("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(cache.get("c", value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(cache.Count(), 2);
}

TEST(LRUCacheTest, AddingAPresentKeyReplacesItAndMakesItMostRecent) {
    game::LRUCache<int, std::string> cache(2);
    cache.add(1, "one");
    cache.add(2, "two");
    cache.add(1, "uno");  // replaces, no eviction; 2 is now the least recently used
    EXPECT_EQ(cache.Count(), 2);
    cache.add(3, "three");

    std::string value;
    EXPECT_TRUE(cache.get(1, value));
    EXPECT_EQ(value, "uno");
    EXPECT_FALSE(cache.get(2, value));
    EXPECT_TRUE(cache.get(3, value));
}

TEST(LRUCacheTest, RemoveFirstDropsTheOldestAndIgnoresAnEmptyCache) {
    game::LRUCache<int, int> cache(1);
    cache.removeFirst();
    cache.add(1, 10);
    cache.add(2, 20);  // limit 1: 1 goes
    int value = 0;
    EXPECT_FALSE(cache.get(1, value));
    EXPECT_TRUE(cache.get(2, value));
    cache.removeFirst();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_FALSE(cache.get(2, value));
}

}  // namespace
