// The main menu's promotion strip: three tiles a press reaches, showing the
// built-in games before anything was downloaded, each opening its store page.

#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/promo/PromoCatalogue.h"
#include "game/promo/PromoManager.h"

namespace content_test {
namespace {

TEST_F(MenuSceneTest, PromotionTilesShowTheGamesAndOpenTheirStorePages) {
    ASSERT_TRUE(PromoManager::instance);
    const auto& games = promo::BuiltInCatalogue().games;
    ASSERT_EQ(games.size(), 3u);
    constexpr const char* kTiles[] = {"Canvas/PromoStrip/PromoTile1", "Canvas/PromoStrip/PromoTile2",
                                      "Canvas/PromoStrip/PromoTile3"};
    ExpectOnScreenAndUncovered(kTiles, 100);
    EXPECT_EQ(At("Canvas/PromoStrip/Headline").GetComponent<engine::Text>()->text(), "MORE GAMES");
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(kTiles[i]);
        EXPECT_EQ(At(std::string(kTiles[i]) + "/Title").GetComponent<engine::Text>()->text(), games[i].title);
        EXPECT_EQ(Click(kTiles[i]), "");
        ASSERT_EQ(engine::Device::Of(tw.world()).openedUrls().size(), i + 1);
        EXPECT_EQ(engine::Device::Of(tw.world()).openedUrls().back(), games[i].link);
    }
}

}  // namespace
}  // namespace content_test
