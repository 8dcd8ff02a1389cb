#pragma once
// The lucky coin spinner (SpiningManager): a disc of eight coin sections under
// a pointer. Its SPIN button watches a rewarded advert of reward kind 1, whose
// reward turns the disc and grants the section it stops on.
//
// Object paths:
//   Canvas/CoinSpinner/Window/Disc                SpiningManager, the sections round it
//   Canvas/CoinSpinner/Window/{Spin,Close}
//   Canvas/CoinSpinner/Window/RewardPanel/{Image,Text}

#include "content/menu/MenuPanels.h"

namespace content::menu {

// Returns the hidden shade that shows the spinner.
engine::GameObject& BuildCoinSpinner(const MenuBuild& build);

}  // namespace content::menu
