#include <gtest/gtest.h>

#include "content/garage/LevelData.h"
#include "content/levels/LevelCatalogue.h"

namespace content_test {
namespace {

using namespace content::levels;

TEST(LevelCatalogueTest, TheGameHasTwentyCityLevelsTenOfEveryOtherModeAndThreeFreeRoamVariants) {
    const LevelCatalogue& levels = GameLevels();
    EXPECT_EQ(levels.LevelCount(0), 20);
    EXPECT_EQ(levels.LevelCount(1), 10);
    EXPECT_EQ(levels.LevelCount(2), 10);
    EXPECT_EQ(levels.LevelCount(3), 10);
    for (const char* variant : {"city", "stunt", "chase"}) EXPECT_NE(levels.FindFreeRoam(variant), nullptr) << variant;
    EXPECT_EQ(levels.Find(0, 21), nullptr);
    ASSERT_NE(levels.Find(2, 3), nullptr);
    EXPECT_EQ(levels.Find(2, 3)->map, content::maps::MapId::Desert);
}

TEST(LevelCatalogueTest, TheLevelSelectionScreenShowsAsManyLevelsAsThereAre) {
    const LevelCatalogue& levels = GameLevels();
    for (const content::garage::LevelModeSpec& mode : content::garage::LoadLevelModes())
        EXPECT_EQ(mode.levels, levels.LevelCount(mode.mode)) << mode.name;
}

}  // namespace
}  // namespace content_test
