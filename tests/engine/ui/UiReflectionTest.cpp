// The widget state the driver and the inspector read and write by name.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ui_test {
namespace {

using engine::Value;

// Turns a value into text, so that fields of different kinds can share one table column. The kind
// shows in the result: text is put in quotes, so '4' can't pass for the number 4.
std::string Show(const Value& v) {
    if (v.is<bool>()) return v.as<bool>() ? "true" : "false";
    if (v.is<int64_t>()) return std::to_string(v.as<int64_t>());
    if (v.is<double>()) {
        char buffer[32];
        // %g drops trailing zeros, so 1.0 reads "1" and 0.25 reads "0.25". Float fields therefore
        // look like whole numbers when their value is whole.
        std::snprintf(buffer, sizeof buffer, "%g", v.as<double>());
        return buffer;
    }
    if (v.is<std::string>()) return "'" + v.as<std::string>() + "'";
    if (v.is<engine::Color>()) {
        const auto& c = v.as<engine::Color>();
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "[%g %g %g %g]", c.r, c.g, c.b, c.a);
        return buffer;
    }
    // A kind without a format of its own shows its name, so a mismatch still prints something
    // readable.
    return v.kindName();
}

// One field to write and read back. The expected text can differ from what was written when the
// setter limits the value.
struct FieldCase {
    const char* label;
    // A function and not a component, because the table exists apart from the world that each test
    // builds for itself. The test calls it with its own world.
    engine::Component& (*make)(testing_support::TestWorld&);
    const char* field;
    Value written;
    const char* readBack;
};

// Gives the different component types one common signature, so that Make<engine::Text> and
// Make<engine::Slider> both fit the make column.
template <class T>
engine::Component& Make(testing_support::TestWorld& tw) {
    return tw->Create<T>("Widget");
}

class UiReflectionTest : public UiFixture, public ::testing::WithParamInterface<FieldCase> {};

// Goes through the type information alone: it finds the field by name, writes through set and
// reads through get, without knowing the component's real type.
TEST_P(UiReflectionTest, FieldIsReadAndWrittenByName) {
    const FieldCase& c = GetParam();
    engine::Component& component = c.make(tw);
    const engine::TypeInfo::Field* field = component.GetType().FindField(c.field);
    // Has to stop the test here, since the next lines use the pointer. The message names the type
    // and the missing field.
    ASSERT_NE(field, nullptr) << component.GetType().name() << " does not reflect " << c.field;
    EXPECT_EQ(field->set(component, c.written), "");
    EXPECT_EQ(Show(field->get(component)), c.readBack);
}

const Value kRedValue = engine::Color{1, 0, 0, 1};

// "ImageFill" writes 2.0 and reads back 1, so the write is clamped as it is from code. "SliderMin"
// and "SliderMax" write whole numbers to fields that hold floats, which must be accepted too.
INSTANTIATE_TEST_SUITE_P(
    Fields, UiReflectionTest,
    ::testing::Values(FieldCase{"TextText", Make<engine::Text>, "text", "Speed", "'Speed'"},
                      FieldCase{"TextColor", Make<engine::Text>, "color", kRedValue, "[1 0 0 1]"},
                      FieldCase{"TextFontSize", Make<engine::Text>, "fontSize", 30, "30"},
                      FieldCase{"ImageFill", Make<engine::Image>, "fillAmount", 2.0, "1"},
                      FieldCase{"ImageColor", Make<engine::Image>, "color", kRedValue, "[1 0 0 1]"},
                      FieldCase{"ImageEnabled", Make<engine::Image>, "enabled", false, "false"},
                      FieldCase{"ImageSprite", Make<engine::Image>, "sprite", "fuel_bar", "'fuel_bar'"},
                      FieldCase{"ButtonInteractable", Make<engine::Button>, "interactable", false, "false"},
                      FieldCase{"SliderValue", Make<engine::Slider>, "value", 0.5, "0.5"},
                      FieldCase{"SliderMin", Make<engine::Slider>, "minValue", -1, "-1"},
                      FieldCase{"SliderMax", Make<engine::Slider>, "maxValue", 4, "4"},
                      FieldCase{"ToggleIsOn", Make<engine::Toggle>, "isOn", true, "true"},
                      FieldCase{"InputFieldText", Make<engine::InputField>, "text", "Jo", "'Jo'"},
                      FieldCase{"GroupAlpha", Make<engine::CanvasGroup>, "alpha", 0.25, "0.25"},
                      FieldCase{"GroupInteractable", Make<engine::CanvasGroup>, "interactable", false, "false"},
                      FieldCase{"GroupBlocksRaycasts", Make<engine::CanvasGroup>, "blocksRaycasts", false, "false"},
                      FieldCase{"CanvasRenderMode", Make<engine::Canvas>, "renderMode", 1, "1"},
                      FieldCase{"CanvasSortingOrder", Make<engine::Canvas>, "sortingOrder", 4, "4"}),
    [](const auto& info) { return std::string(info.param.label); });

// A write by name must do what SetValue does, including the notice to listeners, and must refuse a
// value of the wrong kind.
TEST_F(UiFixture, ReflectedWritesGoThroughTheSettersRules) {
    auto& slider = tw->Create<engine::Slider>("Volume");
    // Starts at -1, outside the slider's range, so a missing notice can't be taken for a real
    // value.
    float notified = -1;
    slider.onValueChanged.AddListener([&](float v) { notified = v; });
    EXPECT_EQ(slider.GetType().FindField("value")->set(slider, Value(0.7)), "");
    // The double 0.7 becomes a float on the way in, so the comparison allows for float rounding.
    EXPECT_FLOAT_EQ(notified, 0.7f);
    // The refusal names the field, the kind it wants and the kind it got.
    EXPECT_EQ(slider.GetType().FindField("value")->set(slider, Value("loud")), "value: expected float, got text");
}

}  // namespace
}  // namespace ui_test
