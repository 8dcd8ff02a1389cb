#pragma once
// The customisation screen over vehicle selection: opens and closes it,
// switches between the colour, tyre and spoiler panels and the decal tab,
// highlights the active tab (each tab button's child 0), shows the coin total
// and tells the customisation manager which camera view to take through the
// four view flags and its Decals() routine.

#include "engine/core/World.h"
#include "game/boot/CustomisationPanels.h"
#include "game/boot/RewardReceivers.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Payercusmaizationui : public engine::Behaviour,
                            public boot::CustomisationRewards,
                            public boot::CustomisationPanels {
    PATROL_OBJECT(Payercusmaizationui, engine::Behaviour);

    static inline engine::Ref<Payercusmaizationui> INCTANCE;  // set when it wakes

    engine::Ref<engine::GameObject> Cusmatizationcanvas;  // the whole screen
    engine::Ref<engine::Text> cointext;
    engine::Ref<engine::GameObject> coloerpanel, tyerpanel, spoilerpanel;
    engine::Ref<engine::Button> ColerButon, tyerbutn, spoilerbutn, NoPlateButon;  // the tabs
    bool Colerboll = false, tyerbool = false, spoilerbool = false;                // that view is wanted
    bool Defultebool = false;  // the whole-car view is wanted; cleared 1 s after it is taken

    void Awake() override;
    void Update() override;

    void oncolerpanel();
    void ontyerpanel();
    void onspolierpanel();
    void ontatoopanel();
    void onbAMPERpanel();
    void Offeverthing() override;
    void menuset() override;
    void oncusnazited();
    void onpencusmIapPanel() override;
    void showInterAd();

    // Vehicle selection's hand-over (boot::CustomisationPanels).
    void PrepareColourView() override;
    void EnableTabsFor(const engine::GameObject* car) override;
    void EnableSpoilerTabFor(const engine::GameObject* car) override;

private:
    enum class Tab { Colour, Tyres, Spoiler, Decals };
    // Shows the item panel of `tab` alone; the decal tab has none.
    void ShowPanel(const Tab* tab);
    void Highlight(Tab tab);
    void SetHighlight(const engine::Ref<engine::Button>& tabButton, bool on);
    void SteerCamera();
    void ShowCoins();

    int shownCoins_ = 0;
    bool coinsShown_ = false;
};
