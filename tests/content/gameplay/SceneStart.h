#pragma once
// The game's scenes started in a test world as the game starts them.

#include <string>

#include "support/TestWorld.h"

namespace content_test {

// Registers the scenes and opens the menu, one frame on.
bool StartMenuScene(testing_support::TestWorld& tw);

// Registers the scenes and starts challenge level `level` of `levelMode` in
// "GamePlay_KT" with the clock running, two frames on.
bool StartChallengeLevel(testing_support::TestWorld& tw, int levelMode, int level);

// Clicks the button at `path` as the pointer would, expects the click to
// reach it, and runs a frame.
void PressButton(testing_support::TestWorld& tw, const std::string& path);

}  // namespace content_test
