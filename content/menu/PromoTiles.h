#pragma once
// The main menu's strip of the maker's other games: the promotion manager
// (kept across scene loads; a copy made by a later menu removes itself) and
// three tiles that show its catalogue and open the store pages.

namespace content::menu {

struct MenuBuild;

void BuildPromoTiles(const MenuBuild& build);

}  // namespace content::menu
