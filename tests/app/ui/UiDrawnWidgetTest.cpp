// Texts and widgets as drawn: rich-text colours, the looks of a button
// (normal, held, not interactable), and the parts of sliders, toggles, input
// fields and icons.

#include "UiDrawnFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::ScreenRect;

// The colour tests leave wide margins, so that anti-aliased glyph edges drop out while the solid
// parts still count.
bool IsGreen(const Rgb& p) {
    return p.g > 0.6f && p.r < 0.35f && p.b < 0.35f;
}
bool IsMagenta(const Rgb& p) {
    return p.r > 0.6f && p.b > 0.6f && p.g < 0.35f;
}
bool IsBlue(const Rgb& p) {
    return p.b > 0.6f && p.r < 0.35f && p.b > p.g + 0.2f;
}
// There is no upper limit on green, so yellow passes as well as amber.
bool IsAmber(const Rgb& p) {
    return p.r > 0.8f && p.g > 0.5f && p.b < 0.35f;
}
bool IsLit(const Rgb& p) {
    return !IsBlack(p);
}

// Adds the component to a rect that already exists and returns it, so the caller can chain further
// settings such as the alignment.
engine::Text& AddText(UiDrawn& fixture, engine::RectTransform& rect, std::string markup, int size) {
    (void)fixture;
    auto* text = rect.gameObject().AddComponent<engine::Text>();
    text->SetText(std::move(markup));
    text->SetFontSize(size);
    text->SetColor(Color::White());
    return *text;
}

TEST_F(UiDrawn, RichTextRunsShowTheirOwnColoursInTheirOwnPlaces) {
    engine::Transform& canvas = AddCanvas("Canvas");
    const ScreenRect area{100, 300, 1000, 120};
    AddText(*this, AddRect("Label", canvas, area), "<color=#00ff00>GREEN</color> <b><color=#ff00ff>MAGENTA</color></b>",
            64)
        .SetAlignment(engine::TextAlignment::MiddleCenter);
    DrawFrame();
    // The bounds of the matching pixels stand for the word's place; a width of 0 means none was
    // found, which the assertions below rule out before the positions are compared.
    const ScreenRect green = window->Bounds(area, IsGreen);
    const ScreenRect magenta = window->Bounds(area, IsMagenta);
    ASSERT_GT(green.width, 0) << "green glyphs are drawn";
    ASSERT_GT(magenta.width, 0) << "magenta glyphs are drawn";
    // Each colour keeps to its own word, the first run first, both on one line.
    EXPECT_LT(green.xMax(), magenta.xMin());
    EXPECT_NEAR(green.center().y, magenta.center().y, 3);
    EXPECT_GT(green.height, 40) << "at the text's size";
    // The middle between the left edge of the first word and the right edge of the last is the
    // middle of the whole line, here expected near x = 600.
    EXPECT_NEAR((green.xMin() + magenta.xMax()) / 2, area.center().x, 4) << "centred in its rect";
}

// Interaction is switched off in two ways, on the button itself and on a group above it, and both
// must give the same dimmed look as measured against a normal button in the same frame.
TEST_F(UiDrawn, ButtonsThatTakeNoInputAreGreyerAndDimmerWithTheirLabels) {
    engine::Transform& canvas = AddCanvas("Canvas");
    const Color blue{0.15f, 0.45f, 0.95f, 1};
    const ScreenRect normal{100, 300, 240, 90}, off{420, 300, 240, 90}, locked{740, 300, 240, 90};
    auto button = [&](const char* name, engine::Transform& parent, const ScreenRect& rect) -> engine::Button& {
        engine::Button& b = AddButton(name, parent, rect, blue);
        auto* label =
            AddRect("Label", b.transform(), {0, 0, rect.width, rect.height}).gameObject().AddComponent<engine::Text>();
        label->SetText("GO");
        label->SetFontSize(60);
        label->SetColor(Color::White());
        label->SetAlignment(engine::TextAlignment::MiddleCenter);
        return b;
    };
    button("Normal", canvas, normal);
    button("Off", canvas, off).SetInteractable(false);
    // Covers the whole screen from its corner, so positions inside it equal screen pixels and
    // `locked` can be used for both building and measuring.
    engine::RectTransform& group = AddRect("Locked group", canvas, {0, 0, 1280, 720});
    group.gameObject().AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    // The button's own flag is left alone; only the group makes it inactive.
    button("Locked", group.transform(), locked);
    DrawFrame();
    // The panel away from the label, and the label's brightest pixels.
    auto panel = [&](const ScreenRect& r) { return window->Mean({r.x + 8, r.y + 8, 40, r.height - 16}); };
    // Counts nearly white pixels, which the blue panel doesn't have, so this is the label's share
    // of the rect.
    auto label = [&](const ScreenRect& r) { return window->Fraction(r, [](const Rgb& p) { return p.Luma() > 0.9f; }); };
    const Rgb lit = panel(normal);
    // Without this, the later check for no bright pixels would also pass if labels were never
    // drawn.
    ASSERT_GT(label(normal), 0.02f) << "a white label on the normal button";
    for (const ScreenRect& rect : {off, locked}) {
        const Rgb dim = panel(rect);
        EXPECT_LT(dim.Luma(), lit.Luma() * 0.7f);
        EXPECT_LT(dim.Saturation(), lit.Saturation() * 0.5f);
        EXPECT_EQ(label(rect), 0) << "its label is dimmed with it";
        // The lower limit of 0.3 finds the label after dimming, so a label that vanished would
        // fail.
        EXPECT_GT(window->Fraction(rect, [](const Rgb& p) { return p.Luma() > 0.3f; }), 0.02f) << "but still shows";
    }
}

// Which press counts is PressTracker's business (its own tests); this is the look.
TEST_F(UiDrawn, AButtonHeldDownIsDrawnDarkerUntilReleased) {
    engine::Transform& canvas = AddCanvas("Canvas");
    const ScreenRect rect{500, 300, 280, 100};
    AddButton("Drive", canvas, rect, {0.15f, 0.45f, 0.95f, 1});
    auto& input = engine::InputSystem::Of(tw.world());
    auto& events = engine::EventSystem::Of(tw.world());
    DrawFrame();
    // The mean over the whole rect is the reference for the held and the released look.
    const Rgb normal = window->Mean(rect);

    // The pointer state and the press event are both given, at the same point, before the next
    // frame is drawn; the release below mirrors them.
    input.SetPointer(rect.center(), true);
    events.PointerDown(rect.center());
    DrawFrame();
    const Rgb held = window->Mean(rect);
    EXPECT_LT(held.Luma(), normal.Luma() * 0.85f);
    // The button's colour has blue 0.8 above red, so a lead of 0.3 leaves room for darkening but
    // not for turning grey.
    EXPECT_GT(held.b, held.r + 0.3f) << "darker, still blue";

    input.SetPointer(rect.center(), false);
    events.PointerUp(rect.center());
    DrawFrame();
    // The narrow tolerance shows that nothing of the held look remains.
    EXPECT_NEAR(window->Mean(rect).Luma(), normal.Luma(), 0.005f);
}

TEST_F(UiDrawn, WidgetsDrawTheirStateInTheirRects) {
    engine::Transform& canvas = AddCanvas("Canvas");
    auto widget = [&](const std::string& name, const ScreenRect& rect) -> engine::GameObject& {
        // A clear image makes the widget hit-testable without drawing anything itself.
        return AddImage(name, canvas, rect, Color::Clear()).gameObject();
    };
    // Both sliders have the same size, so one fraction means the same distance along either.
    const ScreenRect lowSlider{80, 560, 400, 40}, highSlider{80, 480, 400, 40};
    widget("Low", lowSlider).AddComponent<engine::Slider>()->SetValue(0.25f);
    widget("High", highSlider).AddComponent<engine::Slider>()->SetValue(0.75f);
    const ScreenRect toggleOn{600, 560, 50, 50}, toggleOff{700, 560, 50, 50};
    widget("On", toggleOn).AddComponent<engine::Toggle>()->SetIsOn(true);
    // Its value isn't set, so the test relies on a new toggle being off.
    widget("OffToggle", toggleOff).AddComponent<engine::Toggle>();
    const ScreenRect typing{80, 300, 400, 60}, idle{600, 300, 400, 60};
    auto* focused = widget("Typing", typing).AddComponent<engine::InputField>();
    focused->SetText("Officer");
    widget("Idle", idle).AddComponent<engine::InputField>()->SetText("Idle");
    const ScreenRect coin{80, 80, 120, 120}, panel{300, 80, 200, 120};
    AddImage("Coin", canvas, coin, Color::White()).SetSprite("icon_coin");
    AddImage("Panel", canvas, panel, {0.3f, 0.3f, 0.35f, 1}).SetSprite("panel_frame");
    // The new components get one step of the world before the field is activated; DrawFrame then
    // runs another before painting.
    tw.Step();
    focused->ActivateInputField();
    DrawFrame();

    // Looks for any blue in a strip 4 pixels wide and as tall as the slider. For the low slider,
    // fraction 0.1 gives x = 120 and the strip from 118 to 122.
    auto blueAt = [&](const ScreenRect& slider, float fraction) {
        const float x = slider.x + slider.width * fraction;
        return window->Fraction({x - 2, slider.y, 4, slider.height}, IsBlue) > 0;
    };
    struct SliderCase {
        const char* what;
        // Refers to the rects declared above, which outlive the table.
        const ScreenRect& rect;
        float at;
        bool filled;
    };
    // The probes stay well away from the values themselves, where the handle could get in the way:
    // 0.25 is tested at 0.1 and 0.45, and 0.75 at 0.45 and 0.9.
    const SliderCase sliders[] = {
        {"0.25: filled near the start", lowSlider, 0.1f, true},
        {"0.25: empty past its value", lowSlider, 0.45f, false},
        {"0.75: filled half way", highSlider, 0.45f, true},
        {"0.75: empty near the end", highSlider, 0.9f, false},
    };
    for (const SliderCase& c : sliders) EXPECT_EQ(blueAt(c.rect, c.at), c.filled) << c.what;

    EXPECT_GT(window->Fraction(toggleOn, IsBlue), 0.2f) << "a toggle that is on fills its box";
    EXPECT_GT(window->Fraction(toggleOn, [](const Rgb& p) { return p.Luma() > 0.85f; }), 0.02f) << "and checks it";
    EXPECT_EQ(window->Fraction(toggleOff, IsBlue), 0) << "a toggle that is off is an empty box";
    // Checks that the box itself is drawn, since having no blue would also be true of an empty
    // place.
    EXPECT_GT(window->Fraction(toggleOff, IsLit), 0.2f);

    for (const ScreenRect& field : {typing, idle})
        EXPECT_GT(window->Fraction({field.x, field.y, 120, field.height}, [](const Rgb& p) { return p.Luma() > 0.8f; }),
                  0.01f)
            << "the text shows";
    EXPECT_GT(window->Fraction(typing, IsAmber), 0.01f) << "the field being typed in is marked, with its caret";
    // The idle field is the control: amber must come from being active, not from the field's
    // normal look.
    EXPECT_EQ(window->Fraction(idle, IsAmber), 0);

    EXPECT_GT(window->Fraction(coin, IsAmber), 0.3f) << "a coin sprite is a gold coin";
    // y grows upwards, so the strip below yMax is the upper one. Here it covers y = 180 to 190 and
    // the other y = 90 to 100, both 20 pixels in from the sides.
    const Rgb top = window->Mean({panel.x + 20, panel.yMax() - 20, panel.width - 40, 10});
    const Rgb bottom = window->Mean({panel.x + 20, panel.y + 10, panel.width - 40, 10});
    EXPECT_GT(top.Luma(), bottom.Luma() + 0.03f) << "a sprite without artwork is a panel lit from above";
}

}  // namespace
}  // namespace ui_test
