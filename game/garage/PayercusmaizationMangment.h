#pragma once
// The menu's customisation manager behind the customisation screen's
// buttons: previews a colour, tyre set, spoiler or decal on the car shown by
// vehicle selection, buys it for 1000 coins, keeps the lock marks of the item
// buttons current and drives the menu camera to a view of the part edited.
//
// Item buttons (scene contract): child 0 is the selection mark; the lock mark
// is child 1 for colours and decals and child 2 for tyres and spoilers; a
// decal button's child 2 also holds its price text. Item 0 of every list is
// free: it never gets a lock mark and choosing it saves it at once.
//
// Colour operations act on the car shown by vehicle selection; tyre, spoiler
// and decal operations on the car enabled last (PlayerCustomization::instance),
// which is the shown one on this screen. Without either, the step is refused
// with an error.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/garage/CustomisationKeys.h"
#include "game/garage/playerStats.h"

namespace engine {
class Button;
}
class PlayerCustomization;

class PayercusmaizationMangment : public engine::Behaviour {
    PATROL_OBJECT(PayercusmaizationMangment, engine::Behaviour);

    static inline engine::Ref<PayercusmaizationMangment> maneger;  // set when it wakes

    std::vector<engine::Ref<engine::GameObject>> UI_ColorsObj, UI_TyresObj, UI_SpoilersObj, UI_DecalsObj;
    engine::Ref<engine::Button> Next;  // one colour down, towards 0
    engine::Ref<engine::Button> Back;  // one colour up
    engine::Ref<engine::GameObject> buyColorsBtn, buyTyresBtn, buySpoilerBtn, buyDecalsBtn;
    engine::Ref<engine::GameObject> successfullyPurchased, insufficentCash;
    std::vector<playerStats> Players;  // by vehicle selection's index of the shown car

    engine::Ref<engine::Transform> cameraColorPosition, cameraTyrePosition, cameraSpoilerPosition, cameraDecalsPosition,
        cameraDfultePosition;
    bool colorPosition = false, tyrePosition = false, spoilerPosition = false, decalsPosition = false,
         defultPosition = false;  // the views the camera is driven to

    int BodyColer = 0;      // colour being previewed
    int activeColorID = 0;  // colour last chosen; the one a purchase buys
    int currentPlayerId = 0;
    engine::Ref<PlayerCustomization> currentPlayerCustomization;

    static constexpr float kCameraPull = 5;          // per second, at time scale 1
    static constexpr float kDefaultViewSeconds = 1;  // the default view's hold before it is let go

    void Awake() override;
    void Start() override;
    void Update() override;

    void updateColor(int colorID);
    void UpdateColerNext();
    void UpdateColerBack();
    void buyColor();
    void updateTyres(int tyresID);
    void updateSpoiler(int SpoilerID);
    void updateDecals(int DecalsID);
    void buyTyres();
    void buySpoiler();
    void buyDecals();
    void isColorPurchased();
    void isTyrePurchased();
    void isSpoilerPurchased();
    void isDecalPurchased();
    void colors();
    void tyres();
    void Spoilers();
    void Defult();
    void engines();
    void Decals();
    void backBtn();

private:
    // The PlayerCustomization of the car vehicle selection shows, or null with an error.
    PlayerCustomization* ShownCar() const;
    // PlayerCustomization::instance, or null with an error.
    PlayerCustomization* EnabledCar(const char* operation) const;
    // The shown car lists body renderers, so it may be repainted.
    bool HasBodyRenderers() const;
    engine::Transform* MenuCamera() const;

    void SelectItem(const std::vector<engine::Ref<engine::GameObject>>& buttons, int item, bool markSelection,
                    const engine::Ref<engine::GameObject>& buyButton, const garage::PartKeys& keys, int playerID);
    bool Pay();
    void Purchased(const engine::Ref<engine::GameObject>& buyButton);
    void RefreshLocks(const std::vector<engine::Ref<engine::GameObject>>& buttons, size_t lockChild,
                      const garage::PartKeys& keys, bool priceLabels);
    void ShowColourStepping(int colorID);
    void HideBuyButtons();
    void PullCamera(engine::Transform& camera, const engine::Ref<engine::Transform>& view, float pull) const;
    void LockDragThroughPivot() const;
    void SetMenuCameraDrag(bool locked) const;
    engine::Routine DecalsView();
};
