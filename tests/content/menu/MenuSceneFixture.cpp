#include "MenuSceneFixture.h"

#include <stdexcept>

#include "content/Scenes.h"
#include "content/menu/MenuScene.h"
#include "engine/ui/EventSystem.h"

namespace content_test {

MenuSceneTest::MenuSceneTest() {
    content::RegisterScenes(tw.world());
    EXPECT_TRUE(tw->LoadSceneNow(content::kMenuSceneName));
    tw.Step(1);
}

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

}  // namespace content_test
