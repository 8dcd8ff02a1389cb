/*
 * Loads the menu scene for each test and offers lookup, clicking and layout checks by object path.
 * Every click is followed by one frame, so a test sees its effect straight away.
 */
#include "MenuSceneFixture.h"

#include <stdexcept>

#include "content/Scenes.h"
#include "content/menu/MenuScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace content_test {

MenuSceneTest::MenuSceneTest() {
    content::RegisterScenes(tw.world());
    EXPECT_TRUE(tw->LoadSceneNow(content::kMenuSceneName));
    tw.Step(1);
}

// Throws on an unknown path, so a mistyped or renamed object fails the test with its path in the
// message.
engine::GameObject& MenuSceneTest::At(const std::string& path) {
    engine::GameObject* go = tw->FindByPath(path);
    if (!go) throw std::runtime_error("no object at " + path);
    return *go;
}

std::string MenuSceneTest::Click(const std::string& path) {
    std::string refused = engine::EventSystem::Of(tw.world()).Click(At(path));
    tw.Step(1);
    return refused;
}

void MenuSceneTest::ExpectOnScreenAndUncovered(std::span<const char* const> paths, float minHeight) {
    for (const engine::Vector2 screen : {engine::Vector2(1280, 720), engine::Vector2(1920, 1080)}) {
        SCOPED_TRACE(screen.x);
        engine::UiSystem::Of(tw.world()).SetScreenSize(screen);
        for (const char* path : paths) {
            SCOPED_TRACE(path);
            const engine::ScreenRect rect = At(path).GetComponent<engine::RectTransform>()->rect();
            EXPECT_GE(rect.xMin(), 0);
            EXPECT_GE(rect.yMin(), 0);
            EXPECT_LE(rect.xMax(), screen.x);
            EXPECT_LE(rect.yMax(), screen.y);
            // The minimum grows with the screen's height, as the controls are expected to.
            EXPECT_GE(rect.height, minHeight * screen.y / 720) << "big enough to read and press";
            engine::GameObject* hit = engine::EventSystem::Of(tw.world()).Raycast(rect.center());
            ASSERT_NE(hit, nullptr);
            // The ray may hit a label or icon inside the button, so the owning Button is compared,
            // not the object hit.
            EXPECT_EQ(hit->GetComponentInParent<engine::Button>(), At(path).GetComponent<engine::Button>());
        }
    }
}

}  // namespace content_test
