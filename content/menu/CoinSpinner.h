#pragma once
// The lucky coin spinner (SpiningManager): a disc of eight coin sections under
// a pointer. Its SPIN button watches a rewarded advert of reward kind 1, whose
// reward turns the disc and grants the section it stops on.
//
// Object paths:
//   Canvas/CoinSpinner/Window/Disc                SpiningManager, the sections round it
//   Canvas/CoinSpinner/Window/{Spin,Close}
//   Canvas/CoinSpinner/Window/RewardPanel/{Image,Text}

#include <vector>

#include "content/menu/MenuPanels.h"

namespace content::menu {

// `prizes`: the coins of each section, in section order. Returns the hidden
// shade that shows the spinner.
engine::GameObject& BuildCoinSpinner(const MenuBuild& build, const std::vector<int>& prizes);
// The largest of `prizes`, 0 for none.
int TopPrize(const std::vector<int>& prizes);

}  // namespace content::menu
