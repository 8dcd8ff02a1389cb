// A menu with every kind of element: each draws inside its own rect and
// nothing lands anywhere else (a flipped or offset rect would). The frame is
// also the picture to look at for the UI's overall look (PATROL_UI_SHOTS).

#include <cmath>
#include <vector>

#include "UiDrawnFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::ScreenRect;

// Any pixel that differs from this colour counts as drawn by an element.
constexpr Color kBackdrop{0.20f, 0.30f, 0.45f, 1};

// All three channels must match within 0.01, which allows for rounding but not for a blended edge.
bool IsBackdrop(const Rgb& p) {
    return std::abs(p.r - kBackdrop.r) < 0.01f && std::abs(p.g - kBackdrop.g) < 0.01f &&
           std::abs(p.b - kBackdrop.b) < 0.01f;
}

// Adds elements to one canvas and records where each should appear. `rects` and `names` grow
// together in Add, so one index fits both, and the test later walks them to check every element.
class Menu {
public:
    explicit Menu(UiDrawn& fixture, engine::Transform& canvas) : fixture_(fixture), canvas_(canvas) {}

    // Label and Picture go through here too, so nothing built with this class escapes the record.
    // The returned reference is to the game object, not to an entry of the vectors, and so isn't
    // affected when they grow.
    engine::GameObject& Add(const std::string& name, const ScreenRect& rect) {
        rects.push_back(rect);
        names.push_back(name);
        return fixture_.AddRect(name, canvas_, rect).gameObject();
    }
    // White and centred by default; the caller can change the returned text, as the Siren label
    // does with its alignment.
    engine::Text& Label(const std::string& name, const ScreenRect& rect, const std::string& markup, int size) {
        auto* text = Add(name, rect).AddComponent<engine::Text>();
        text->SetText(markup);
        text->SetFontSize(size);
        text->SetColor(Color::White());
        text->SetAlignment(engine::TextAlignment::MiddleCenter);
        return *text;
    }
    engine::Image& Picture(const std::string& name, const ScreenRect& rect, const std::string& sprite,
                           const Color& color = Color::White()) {
        auto* image = Add(name, rect).AddComponent<engine::Image>();
        image->SetSprite(sprite);
        image->SetColor(color);
        return *image;
    }

    std::vector<ScreenRect> rects;
    std::vector<std::string> names;

private:
    // Both are references, so the fixture and the canvas must outlive the menu.
    UiDrawn& fixture_;
    engine::Transform& canvas_;
};

TEST_F(UiDrawn, EveryElementDrawsInsideItsOwnRectAndNowhereElse) {
    engine::Transform& canvas = AddCanvas("Canvas");
    // Added straight through the fixture and not through Menu. Were its rect recorded, the whole
    // screen would count as inside an element and no stray pixel could be found.
    AddImage("Backdrop", canvas, {0, 0, kWidth, kHeight}, kBackdrop);
    Menu menu(*this, canvas);
    menu.Label("Title", {340, 590, 600, 100}, "<b>PATROL</b> <color=#ffb826>HQ</color>", 72);
    menu.Label("Subtitle", {340, 540, 600, 40}, "Pick a mission, officer. <size=16>(v0.1)</size>", 24);

    const char* missions[] = {"Chase", "Drift", "<color=#ffb826>Stunt</color>"};
    for (int i = 0; i < 3; ++i) {
        // Buttons are 190 wide at a pitch of 205: they start at x = 340, 545 and 750, with 15
        // pixels of backdrop between them.
        const ScreenRect rect{340 + static_cast<float>(i) * 205, 420, 190, 70};
        // The last of the three, i = 2, is made not interactable, so that look is in the frame
        // too.
        menu.Picture("Mission " + std::to_string(i), rect, "btn_mission", {0.15f, 0.45f, 0.95f, 1})
            .gameObject()
            .AddComponent<engine::Button>()
            ->SetInteractable(i != 2);
        // Shares its button's rect and is added after it.
        menu.Label("Mission label " + std::to_string(i), rect, missions[i], 30);
    }

    const char* icons[] = {"coin", "lock",  "star",  "arrow_left", "arrow_right", "settings",
                           "car",  "check", "close", "play",       "pause"};
    // Eleven icons of 70 pixels at a pitch of 95 run from x = 120 to 1140.
    for (int i = 0; i < 11; ++i) menu.Picture(icons[i], {120 + static_cast<float>(i) * 95, 300, 70, 70}, icons[i]);

    menu.Add("Volume", {120, 220, 420, 40}).AddComponent<engine::Slider>()->SetValue(0.6f);
    menu.Add("Music", {600, 215, 50, 50}).AddComponent<engine::Toggle>()->SetIsOn(true);
    menu.Label("Music label", {660, 215, 160, 50}, "Siren", 28).SetAlignment(engine::TextAlignment::MiddleLeft);
    menu.Add("Name", {880, 215, 280, 50}).AddComponent<engine::InputField>()->SetText("Officer Diaz");

    engine::Image& timer = menu.Picture("Timer", {120, 40, 140, 140}, "");
    timer.SetType(engine::ImageType::Filled);
    timer.SetFillMethod(engine::FillMethod::Radial360);
    timer.SetFillOrigin(engine::FillOrigin::Top);
    // About two thirds of the disc is filled, starting from the top.
    timer.SetFillAmount(0.66f);
    timer.SetColor({1.0f, 0.72f, 0.15f, 1});
    menu.Label("Timer label", {120, 40, 140, 140}, "<b>0:42</b>", 34);
    menu.Label("Wrapped", {320, 40, 460, 140},
               "A long briefing wraps inside its rect: <color=#ff5a5a>suspect</color> heading north on "
               "<b>Harbour Road</b>, approach with care.",
               24);
    menu.Picture("Panel", {840, 40, 320, 140}, "panel_dark", {0.10f, 0.16f, 0.28f, 1});

    DrawFrame();
    // At least 3% of each rect must differ from the backdrop; for a 70 by 70 icon that is 147
    // pixels.
    for (size_t i = 0; i < menu.rects.size(); ++i)
        EXPECT_GT(window->Fraction(menu.rects[i], [](const Rgb& p) { return !IsBackdrop(p); }), 0.03f)
            << menu.names[i] << " draws in its rect";

    // Everything else is the backdrop, a pixel of anti-aliasing aside.
    size_t stray = 0;
    // Every second pixel in both directions is enough to catch a misplaced shape, at a quarter of
    // the reads.
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2) {
            bool inside = false;
            // Each rect is grown by 2 pixels on all sides: the corner moves by 2 and the size by
            // 4.
            for (const ScreenRect& r : menu.rects)
                inside = inside || ScreenRect{r.x - 2, r.y - 2, r.width + 4, r.height + 4}.Contains(
                                       {static_cast<float>(x), static_cast<float>(y)});
            if (!inside && !IsBackdrop(window->At(x, y))) ++stray;
        }
    EXPECT_EQ(stray, 0u);
}

}  // namespace
}  // namespace ui_test
