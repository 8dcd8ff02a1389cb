#pragma once
// The menu scene "MenuScene_KT" loaded in a test world, with its buttons
// clicked as the pointer would click them.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "support/TestWorld.h"

namespace content_test {

class MenuSceneTest : public ::testing::Test {
protected:
    MenuSceneTest();

    engine::GameObject& At(const std::string& path);
    // Clicks the button at `path` and runs a frame; returns what stopped the
    // click, or empty text.
    std::string Click(const std::string& path);
    bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
    // At 1280×720 and at 1920×1080 each button at `paths` lies on the screen,
    // is at least `minHeight` reference pixels tall and is what a press at its
    // centre reaches.
    void ExpectOnScreenAndUncovered(std::span<const char* const> paths, float minHeight);

    testing_support::TestWorld tw;
};

}  // namespace content_test
