// Names that reach members at run time resolve to registered members: the
// calls every scene binds to its buttons, toggles and sliders, and the
// operations the game's code schedules by name (Invoke, InvokeRepeating,
// CancelInvoke, IsInvoking). A renamed or unregistered member fails here
// instead of silently doing nothing when the player presses a button.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/TestWorld.h"

namespace contract_test {
namespace {

namespace fs = std::filesystem;
using testing_support::TestWorld;

// Lines of a failed bound call: "<event> of <widget type> '<path>': <what>".
std::vector<std::string> FailedCalls(TestWorld& tw) {
    std::vector<std::string> failed;
    for (const engine::LogLine& line : tw.TakeLog())
        for (const char* widget : {" of Button '", " of Toggle '", " of Slider '"})
            if (line.text.find(widget) != std::string::npos) failed.push_back(line.text);
    return failed;
}

TEST(NamesInUse, EveryCallBoundInEverySceneResolves) {
    std::vector<std::string> scenes;
    {
        TestWorld tw;
        content::RegisterScenes(tw.world());
        scenes = tw->SceneNames();
    }
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        TestWorld tw;
        content::RegisterScenes(tw.world());
        ASSERT_TRUE(tw->LoadSceneNow(scene));
        tw.TakeLog();
        // Every widget, shown or not, fires once; a call that fails to resolve
        // says so in one line. Loads and destroys wait for a frame that never comes.
        for (engine::Button* button : tw->FindObjectsOfType<engine::Button>(true))
            button->onClick.Invoke(*button, "onClick");
        for (engine::Toggle* toggle : tw->FindObjectsOfType<engine::Toggle>(true))
            toggle->onValueChanged.Invoke(*toggle, "onValueChanged", toggle->isOn());
        for (engine::Slider* slider : tw->FindObjectsOfType<engine::Slider>(true))
            slider->onValueChanged.Invoke(*slider, "onValueChanged", slider->value());
        EXPECT_EQ(FailedCalls(tw), std::vector<std::string>{});
    }
}

// The source tree, found from this file's own path (a relative one is taken
// from the build folder, where the compiler ran).
fs::path SourceRoot() {
    fs::path self(__FILE__);
    if (self.is_relative()) self = fs::path(PATROL_EXECUTABLE).parent_path().parent_path() / self;
    return fs::weakly_canonical(self).parent_path().parent_path().parent_path().parent_path();
}

struct NamedCall {
    std::string where;  // file:line
    std::string type;   // the class whose member defines the call
    std::string operation;
};

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The class of a member definition that starts on this line ("void Class::Member(",
// "engine::Routine Class::Member("); empty for any other line.
std::string DefinedClass(const std::string& line) {
    if (line.empty() || !IsNameChar(line.front()) || line.back() == ';') return {};
    const size_t paren = line.find('(');
    if (paren == std::string::npos) return {};
    const size_t scope = line.rfind("::", paren);
    if (scope == std::string::npos) return {};
    size_t begin = scope;
    while (begin > 0 && IsNameChar(line[begin - 1])) --begin;
    return line.substr(begin, scope - begin);
}

// Calls by name on the calling behaviour itself, with the class read from the
// member definition they sit in.
std::vector<NamedCall> ScheduledCalls(const fs::path& root) {
    static const std::string kCalls[] = {"Invoke(\"", "InvokeRepeating(\"", "CancelInvoke(\"", "IsInvoking(\""};
    std::vector<NamedCall> calls;
    for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line, type;
        for (int number = 1; std::getline(in, line); ++number) {
            if (std::string defined = DefinedClass(line); !defined.empty()) type = defined;
            for (const std::string& call : kCalls)
                for (size_t at = line.find(call); at != std::string::npos; at = line.find(call, at + 1)) {
                    const char before = at > 0 ? line[at - 1] : ' ';
                    if (IsNameChar(before) || before == '.' || before == '>') continue;  // another object's
                    const size_t name = at + call.size();
                    const size_t end = line.find('"', name);
                    if (end == std::string::npos) continue;
                    calls.push_back({fs::relative(entry.path(), root).string() + ":" + std::to_string(number), type,
                                     line.substr(name, end - name)});
                }
        }
    }
    return calls;
}

TEST(NamesInUse, EveryOperationTheGameSchedulesByNameIsRegistered) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_directory(root / "game")) << root;
    const std::vector<NamedCall> calls = ScheduledCalls(root);
    EXPECT_GT(calls.size(), 5u) << "the scan finds the game's scheduled calls";
    for (const NamedCall& c : calls) {
        SCOPED_TRACE(c.where);
        const engine::TypeInfo* type = engine::TypeRegistry::Find(c.type);
        ASSERT_NE(type, nullptr) << c.type << " is not registered";
        EXPECT_NE(type->FindOperation(c.operation, 0), nullptr)
            << c.type << "." << c.operation << " is not a registered operation without arguments";
    }
}

}  // namespace
}  // namespace contract_test
