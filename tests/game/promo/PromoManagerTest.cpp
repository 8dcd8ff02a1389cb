// The promotion manager and its tiles against a real HTTP server on
// 127.0.0.1: a good catalogue shows, bad answers leave it shown with one log
// line each, no frame waits for the network, and a later run without the
// server shows what the first one kept.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteImages.h"
#include "engine/ui/Text.h"
#include "game/promo/PromoManager.h"
#include "game/promo/PromoStrip.h"
#include "platform/net/NetServices.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace promo_test {
namespace {

using namespace std::chrono_literals;
using testing_support::LocalHttpServer;
using Clock = std::chrono::steady_clock;

// A PNG of `width` × `height` in one colour.
std::string Png(int width, int height, uint8_t red) {
    // Every byte starts at 255, which gives opaque white, and the loop then overwrites each fourth
    // byte, the red one. For 8 by 4 pixels that is 128 bytes, and red 200 makes the first pixel
    // 200, 255, 255, 255.
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = red;
    std::string out;
    // The encoder hands its output to the callback, with &out passed through as the context
    // pointer. The callback appends, so the result is right however many pieces arrive.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        },
        &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

// The arguments are pasted into the JSON unescaped, so they must contain no quotes or backslashes.
// The second game has no image at all, while an empty `image` gives the first game an empty one.
std::string Catalogue(const std::string& headline, const std::string& image) {
    return R"({"headline": ")" + headline + R"(", "tagline": "Try them",
        "games": [{"title": "Harbour Tow", "text": "Tow wrecks.", "image": ")" +
           image + R"(", "link": "https://store.example.org/tow"},
                  {"title": "Night Taxi", "text": "Late fares.", "link": "https://store.example.org/taxi"}]})";
}

// One run of the game: a world with the network services on `data`, the
// manager and a strip of three tiles.
struct GameRun {
    // The world owns the objects that the raw pointers below refer to, so those pointers are good
    // for as long as this run exists.
    testing_support::TestWorld tw;
    PromoManager* manager = nullptr;
    PromoStrip* strip = nullptr;
    double slowestFrameMs = 0;

    // The network services go in before the manager is created, and the manager's addresses and
    // limits are set inside Construct, before the closing Step runs the first frame. `data` is
    // what one run passes on to the next: two runs on the same folder share whatever was kept
    // there.
    GameRun(const std::filesystem::path& data, std::vector<std::string> addresses) {
        net::NetServices::Install(tw.world(), {data});
        tw->Construct([&] {
            manager = &tw->Create<PromoManager>("PromoManager");
            manager->catalogueAddresses = std::move(addresses);
            // These limits are small so that bad answers fail quickly: 400 ms is well under the
            // 3000 ms stall, and 64 KiB well under the 20 MiB body served below.
            manager->totalTimeoutMs = 400;
            manager->maxCatalogueBytes = 64 * 1024;
            strip = &tw->Create<PromoStrip>("Strip");
            strip->headline = tw->CreateGameObject("Headline", &strip->transform()).AddComponent<engine::Text>();
            // Three tiles face the two games of Catalogue(), which leaves the last one to be
            // hidden. The tiles, titles and pictures lists run in parallel, so index i means the
            // same tile in each.
            for (int i = 0; i < 3; ++i) {
                auto& tile = tw->CreateGameObject("Tile" + std::to_string(i), &strip->transform());
                strip->tiles.push_back(&tile);
                strip->titles.push_back(tw->CreateGameObject("Title", &tile.transform()).AddComponent<engine::Text>());
                strip->pictures.push_back(
                    tw->CreateGameObject("Picture", &tile.transform()).AddComponent<engine::Image>());
            }
        });
        Step();
    }
    // Times the world step alone and keeps the largest value. The sleep in RunUntil lies outside
    // the measurement, so a high figure means the frame itself was held up.
    void Step() {
        const auto start = Clock::now();
        tw.Step();
        slowestFrameMs =
            std::max(slowestFrameMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Frames, with real time passing for the network, until `done` (bounded).
    bool RunUntil(const std::function<bool()>& done) {
        // The deadline turns a condition that never comes true into a false result instead of a
        // hang. After the loop one more frame runs and the condition is asked again, so it must
        // still hold a frame later.
        const auto until = Clock::now() + 15s;
        while (!done() && Clock::now() < until) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
        Step();
        return done();
    }
    // Waits for the manager to be idle and for the fetcher to have nothing pending. Asking both
    // covers requests still under way after the manager has stopped fetching.
    bool Settle() {
        return RunUntil(
            [&] { return !manager->fetching() && net::NetServices::Of(tw.world()).fetcher().pending() == 0; });
    }
    std::string headline() const { return strip->headline->text(); }
    std::string title(int i) const { return strip->titles[static_cast<size_t>(i)]->text(); }
    bool tileShown(int i) const { return strip->tiles[static_cast<size_t>(i)]->activeSelf(); }
    // Looks up the pixels registered for the tile's present sprite. Null means there are none,
    // which the tests take as the tile showing its placeholder.
    const engine::SpritePixels* picture(int i) {
        return engine::SpriteImages::Of(tw.world()).Find(strip->pictures[static_cast<size_t>(i)]->sprite());
    }
    // Counts warning lines that contain the address, one per line however often it appears. It
    // reads through TakeLog, so a test that wants the warnings of one step calls TakeLog just
    // before that step.
    size_t warningsNaming(const std::string& url) {
        size_t count = 0;
        for (const auto& line : tw.TakeLog())
            if (line.level == engine::LogLevel::Warning && line.text.find(url) != std::string::npos) ++count;
        return count;
    }
};

TEST(PromoManagerTest, ShowsTheGoodCatalogueKeepsItThroughBadAnswersAndShowsTheKeptOneWithoutTheServer) {
    testing_support::TempDir data("promo");
    // Held by pointer so that the server can be shut down in the middle of the test while the data
    // folder lives on.
    auto server = std::make_unique<LocalHttpServer>();
    server->Serve("/good.json", {200, Catalogue("TEST GAMES", server->Url("/tow.png")), "application/json"});
    server->Serve("/tow.png", {200, Png(8, 4, 200), "image/png"});
    // This and the two answers after it all come with status 200 and fail for different reasons:
    // the JSON breaks off, the body of 20,971,520 bytes exceeds the 65,536 allowed, and a valid
    // catalogue arrives after the time limit.
    server->Serve("/bad.json", {200, "{\"headline\": \"BROKEN\", \"games\": [", "application/json"});
    server->Serve("/huge.json", {200, std::string(20u << 20, ' '), "application/json"});
    server->Serve("/stall.json", {200, Catalogue("LATE", ""), "application/json", 3000ms});
    server->Serve("/badimage.json", {200, Catalogue("SECOND", server->Url("/notapicture.png")), "application/json"});
    server->Serve("/notapicture.png", {200, "these bytes are no picture", "image/png"});

    {
        // The inner scope ends this run, and with it its world, before the later run opens the
        // same folder.
        GameRun run(data.path(), {server->Url("/good.json")});
        EXPECT_EQ(run.headline(), "MORE GAMES") << "the built-in catalogue shows before any answer";
        // Waits for the picture and not the headline, because the picture's address is known only
        // once the catalogue has been read, so the picture comes last.
        ASSERT_TRUE(run.RunUntil([&] { return run.picture(0) != nullptr; }));
        EXPECT_EQ(run.headline(), "TEST GAMES");
        EXPECT_EQ(run.title(0), "Harbour Tow");
        EXPECT_EQ(run.title(1), "Night Taxi");
        EXPECT_FALSE(run.tileShown(2)) << "a tile without a game hides";
        EXPECT_EQ(run.picture(0)->width, 8);
        EXPECT_EQ(run.picture(0)->rgba[0], 200);
        EXPECT_EQ(run.picture(1), nullptr) << "a game without a picture keeps its placeholder";

        // Forgets the start-up frames, so that the limit checked after the loop applies to the bad
        // answers alone.
        run.slowestFrameMs = 0;
        // Nothing is served at /missing.json, which adds an error status to the three bad bodies.
        // After each failure the headline, title and picture of the good catalogue must still be
        // there.
        for (const char* path : {"/bad.json", "/huge.json", "/stall.json", "/missing.json"}) {
            SCOPED_TRACE(path);
            run.tw.TakeLog();
            run.manager->catalogueAddresses = {server->Url(path)};
            run.manager->Refresh();
            ASSERT_TRUE(run.Settle());
            EXPECT_EQ(run.warningsNaming(server->Url(path)), 1u) << "one line naming the address";
            EXPECT_EQ(run.headline(), "TEST GAMES");
            EXPECT_EQ(run.title(0), "Harbour Tow");
            EXPECT_NE(run.picture(0), nullptr);
        }
        // 250 ms lies below both the 400 ms time limit and the 3000 ms stall, so a frame that
        // blocked until either ran out would break it.
        EXPECT_LT(run.slowestFrameMs, 250) << "no frame waited for the network";

        // A picture that does not decode: one line, and the tile keeps its placeholder.
        run.tw.TakeLog();
        // This catalogue is valid, so it does replace the old one and the headline changes. Only
        // its picture fails, and the tile must not go on showing the picture of the previous
        // catalogue.
        run.manager->catalogueAddresses = {server->Url("/badimage.json")};
        run.manager->Refresh();
        ASSERT_TRUE(run.Settle());
        EXPECT_EQ(run.headline(), "SECOND");
        EXPECT_EQ(run.warningsNaming(server->Url("/notapicture.png")), 1u);
        EXPECT_EQ(run.picture(0), nullptr);

        // Back to the good one for the next run to keep.
        run.manager->catalogueAddresses = {server->Url("/good.json")};
        run.manager->Refresh();
        // Both conditions are needed, as the headline can change before the picture is there.
        // Settle then makes sure no request is left to disturb the count taken next.
        ASSERT_TRUE(run.RunUntil([&] { return run.headline() == "TEST GAMES" && run.picture(0); }));
        ASSERT_TRUE(run.Settle());
        // The single extra request is for the catalogue itself; a second one would mean the
        // picture had been downloaded again.
        const int requests = server->requests();
        run.manager->Refresh();
        ASSERT_TRUE(run.Settle());
        EXPECT_EQ(server->requests(), requests + 1) << "a picture downloaded this run is not fetched again";
    }
    // The address is copied while the server still exists, since the later run needs it after the
    // reset.
    const std::string goneUrl = server->Url("/good.json");
    server.reset();

    // The constructor runs one step, and the checks below follow without waiting, so headline and
    // picture have to come from the folder and not from a request.
    GameRun later(data.path(), {goneUrl});
    EXPECT_EQ(later.headline(), "TEST GAMES") << "the kept catalogue shows at once";
    ASSERT_NE(later.picture(0), nullptr) << "and its kept picture";
    EXPECT_EQ(later.picture(0)->width, 8);
    // Only now is the failed request allowed to finish. It must leave one warning and must not
    // push the kept catalogue aside.
    ASSERT_TRUE(later.Settle());
    EXPECT_EQ(later.warningsNaming(goneUrl), 1u);
    EXPECT_EQ(later.headline(), "TEST GAMES");
}

TEST(PromoManagerTest, TriesTheNextAddressWhenOneFailsAndOpensStoreLinks) {
    testing_support::TempDir data("promo");
    LocalHttpServer server;
    server.Serve("/good.json", {200, Catalogue("FROM THE MIRROR", ""), "application/json"});
    // Order matters here: the failing address comes first, so the headline can only appear if the
    // manager moves on to the second one. The failure still earns its own warning.
    GameRun run(data.path(), {server.Url("/missing.json"), server.Url("/good.json")});
    ASSERT_TRUE(run.RunUntil([&] { return run.headline() == "FROM THE MIRROR"; }));
    EXPECT_EQ(run.warningsNaming(server.Url("/missing.json")), 1u);

    // Index 1 is the second game and opens its link. Index 7 is beyond the three tiles and must
    // open nothing, which is why exactly one address is expected.
    run.strip->OpenTile(1);
    run.strip->OpenTile(7);
    const auto& opened = engine::Device::Of(run.tw.world()).openedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.example.org/taxi");
}

TEST(PromoManagerTest, ReadsItsAddressesFromTheSettingsFileAndStaysOneAcrossSceneLoads) {
    testing_support::TempDir data("promo");
    LocalHttpServer server;
    server.Serve("/good.json", {200, Catalogue("FROM SETTINGS", ""), "application/json"});
    // The file is written before the run starts and the run is given no addresses, so the settings
    // file is the sole source of the one that gets fetched.
    data.Write("promo.json", R"({"catalogue": [")" + server.Url("/good.json") + R"("]})");
    GameRun run(data.path(), {});
    ASSERT_TRUE(run.RunUntil([&] { return run.headline() == "FROM SETTINGS"; }));

    // A second manager is created in the same world, as a scene load might do. After two frames
    // one component must be left, and `instance` must still point to the first.
    run.tw->Construct([&] { run.tw->Create<PromoManager>("PromoManager"); });
    run.Step();
    run.Step();
    EXPECT_EQ(run.tw->CountComponents(engine::TypeOf<PromoManager>()), 1u) << "a second copy removes itself";
    EXPECT_EQ(PromoManager::instance.get(), run.manager);
}

}  // namespace
}  // namespace promo_test
