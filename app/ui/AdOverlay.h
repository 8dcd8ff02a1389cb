#pragma once
// The ad networks' adverts in the window, as clearly marked test adverts: the
// full-screen advert as a page over the scene and the game's UI (under the
// inspector), the banners as panels at their anchors. The player acts on them
// as on a phone: a press released on the same part of the advert is that
// part's action, Esc closes once closing is allowed.
//
// While a full-screen advert is up it takes every pointer and key event, so
// none reaches the game; otherwise only presses on a banner. Worlds without an
// ads platform show nothing. With nothing on screen a frame allocates nothing.

#include <SDL.h>
#include <imgui.h>

#include <optional>
#include <vector>

#include "app/ui/AdOverlayModel.h"
#include "app/ui/DrawSpace.h"
#include "app/ui/FontSet.h"
#include "engine/core/World.h"

namespace app::ui {

class AdOverlay {
public:
    // Reads what the networks show now and lays it out on the drawable.
    void Update(engine::World& world, const DrawSpace& space);
    void Paint(ImDrawList& list, const FontSet& fonts) const;
    // `event` as SDL gives it (window points); true when the overlay took it.
    bool ProcessEvent(engine::World& world, const SDL_Event& event);

    const AdOverlayLayout& layout() const { return layout_; }
    // A full-screen advert is up: the game sees no input.
    bool covers() const { return layout_.fullScreen.has_value(); }

private:
    struct Press {
        SDL_FingerID finger;  // kMouse for the mouse
        AdPress target;
    };
    static constexpr SDL_FingerID kMouse = -1;

    bool PointerDown(SDL_FingerID finger, engine::Vector2 point);
    bool PointerUp(engine::World& world, SDL_FingerID finger, engine::Vector2 point);
    void Act(engine::World& world, const AdPress& press);
    engine::Vector2 FromWindow(int x, int y) const;
    engine::Vector2 FromTouch(float x, float y) const;

    AdOverlayLayout layout_;
    std::vector<adsdk::BannerState> banners_;  // reused every frame
    DrawSpace space_;
    std::optional<Press> press_;  // the press being held on the advert
};

}  // namespace app::ui
