// The game's own scenes drawn at high and low quality, saved as pictures in
// the build folder (screenshots/) for review, and checked for what every
// frame of them must show.

#include <filesystem>
#include <iostream>

#include "DrawnFixture.h"
#include "app/render/RenderQuality.h"
#include "content/Scenes.h"
#include "engine/device/Device.h"

namespace render_test {
namespace {

constexpr int kShotWidth = 640;
constexpr int kShotHeight = 360;

// Pixels that differ clearly between two pictures of one size, sampled.
int Differing(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(Brightness(a[i]) - Brightness(b[i])) > 0.04f) ++n;
    return n;
}

TEST_F(Drawn, TheGamesScenesLookDifferentAtHighAndLowQuality) {
    gl.reset();
    std::string whyNot;
    gl = OffscreenGl::Create(kShotWidth, kShotHeight, whyNot);
    ASSERT_TRUE(gl) << whyNot;
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    for (const char* scene : {"Sandbox", "MenuScene_KT"}) {
        SCOPED_TRACE(scene);
        std::vector<Rgb> pictures[2];
        const std::pair<int, const char*> levels[2] = {{app::render::kHighQuality, "high"},
                                                       {app::render::kLowQuality, "low"}};
        for (int i = 0; i < 2; ++i) {
            Stage stage(*gl);
            content::RegisterScenes(stage.tw.world());
            ASSERT_TRUE(stage.tw->LoadSceneNow(scene));
            stage.Render(3);  // the scene's first frames place its cameras
            engine::Device::Of(stage.tw.world()).SetQualityLevel(levels[i].first);
            stage.Render(2);
            const std::filesystem::path picture = folder / (std::string(scene) + "-" + levels[i].second + ".png");
            gl->SavePng(picture);
            std::cout << "picture: " << picture.string() << "\n";
            for (int y = 0; y < kShotHeight; y += 6)
                for (int x = 0; x < kShotWidth; x += 6) pictures[i].push_back(gl->At(x, y));
            EXPECT_GT(stage.renderer.stats().objectsDrawn, 20u);
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
        EXPECT_GT(Differing(pictures[0], pictures[1]), static_cast<int>(pictures[0].size() / 100))
            << "sun shadows, sampling and detail show";
    }
}

}  // namespace
}  // namespace render_test
