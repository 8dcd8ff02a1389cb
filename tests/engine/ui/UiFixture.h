#pragma once
// A world with one overlay canvas at the reference size, and helpers to place
// widgets on it and to press the pointer.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTraversal.h"
#include "support/TestWorld.h"

namespace ui_test {

struct Box {
    engine::Vector2 center;
    engine::Vector2 size{100, 100};
};

class UiFixture : public ::testing::Test {
public:
    testing_support::TestWorld tw;
    engine::Canvas& canvas = MakeCanvas("Canvas");

    engine::Canvas& MakeCanvas(std::string name, int sortingOrder = 0) {
        engine::RectTransform& root = engine::CreateUiObject(tw.world(), std::move(name));
        auto* c = root.gameObject().AddComponent<engine::Canvas>();
        c->SetSortingOrder(sortingOrder);
        return *c;
    }

    // A rect of `box` (centre and size in screen pixels at 1280×720) under `parent`
    // (the canvas by default), anchored at the parent's bottom-left corner.
    engine::RectTransform& Place(const std::string& name, Box box, engine::Transform* parent = nullptr) {
        engine::RectTransform& rt = engine::CreateUiObject(tw.world(), name, parent ? parent : &canvas.transform());
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta(box.size);
        const engine::ScreenRect p = engine::FrameOf(parent ? *parent : canvas.transform()).rect;
        rt.SetAnchoredPosition(box.center - p.min());
        return rt;
    }

    // An object at `box` with an Image (the raycast target) and component T.
    template <class T>
    T& Widget(const std::string& name, Box box, engine::Transform* parent = nullptr) {
        engine::GameObject& go = Place(name, box, parent).gameObject();
        go.AddComponent<engine::Image>();
        return *go.AddComponent<T>();
    }

    engine::EventSystem& events() { return engine::EventSystem::Of(tw.world()); }

    void Press(engine::Vector2 at, int pointer = 0) {
        events().PointerDown(at, pointer);
        tw.Step();
    }
    void Move(engine::Vector2 to, int pointer = 0) {
        events().PointerMove(to, pointer);
        tw.Step();
    }
    void Release(engine::Vector2 at, int pointer = 0) {
        events().PointerUp(at, pointer);
        tw.Step();
    }
    void Tap(engine::Vector2 at) {
        Press(at);
        Release(at);
    }
};

namespace {

// Parameterised cases print as their label rather than as bytes.
template <class Case>
requires requires(const Case& c) {
    std::string(c.label);
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}
template <class Case>
requires requires(const Case& c) {
    std::string(c.setup.label);
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.setup.label;
}

}  // namespace
}  // namespace ui_test
