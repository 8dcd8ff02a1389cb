// click, and the UI state of references and the `ui` command.

#include "app/driver/CommandTable.h"
#include "app/driver/Targets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace app::driver {
namespace {

// Uses the same [r, g, b, a] order as EncodeValue, so a client reads colours alike in both places.
Json ColorJson(const engine::Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

// Adds keys to the state it is given and keeps those already there, since callers pass in a
// part-filled object. The first matching cast wins, so a class derived from one of these types
// must be tested before its base. Returning false leaves state unchanged and lets the caller try
// the next function.
bool UiStateOf(const engine::Component& c, Json& state) {
    if (const auto* text = dynamic_cast<const engine::Text*>(&c)) {
        state["text"] = text->text();
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&c)) {
        state["fill"] = image->fillAmount();
        state["color"] = ColorJson(image->color());
        state["enabled"] = image->enabled();
    } else if (const auto* button = dynamic_cast<const engine::Button*>(&c)) {
        state["interactable"] = button->interactable();
    } else if (const auto* slider = dynamic_cast<const engine::Slider*>(&c)) {
        state["value"] = slider->value();
    } else if (const auto* group = dynamic_cast<const engine::CanvasGroup*>(&c)) {
        state["alpha"] = group->alpha();
    } else if (const auto* toggle = dynamic_cast<const engine::Toggle*>(&c)) {
        state["isOn"] = toggle->isOn();
    } else if (const auto* field = dynamic_cast<const engine::InputField*>(&c)) {
        state["text"] = field->text();
    } else {
        return false;
    }
    return true;
}

}  // namespace

void AddUiCommands(CommandTable& table, Session& session) {
    // This makes UI state appear in the `ui` reply and also in every object reference, because
    // both walk session.uiState. It needs the session itself, so it happens at registration and
    // not inside a command.
    session.uiState.push_back(UiStateOf);
    table.Add("click", [](Session& s, const Json& c) {
        engine::GameObject& go = ResolveObject(s, c);
        // Click returns a reason when it could not be done, and an empty string on success.
        const std::string error = engine::EventSystem::Of(s.world()).Click(go);
        if (!error.empty()) throw DriverError(error);
        return Json::object();
    });
}

}  // namespace app::driver
