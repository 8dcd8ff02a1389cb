// Costs of the UI model: hit testing a screen of widgets and parsing markup.

#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace {

using engine::Vector2;

// 500 buttons with images: 25 panels in a 5×5 grid, each holding 4×5 buttons,
// filling a 1280×720 screen.
struct WidgetScreen : bench::BenchWorld {
    WidgetScreen() {
        engine::RectTransform& root = engine::CreateUiObject(*world, "Canvas");
        root.gameObject().AddComponent<engine::Canvas>();
        for (int panel = 0; panel < 25; ++panel) {
            engine::RectTransform& p = engine::CreateUiObject(*world, "Panel", &root.transform());
            const Vector2 cell{panel % 5 / 5.0f, panel / 5 / 5.0f};
            p.SetAnchors(cell, cell + Vector2(0.2f));
            p.SetSizeDelta({0, 0});
            for (int b = 0; b < 20; ++b) {
                engine::RectTransform& w = engine::CreateUiObject(*world, "Button", &p.transform());
                const Vector2 slot{b % 4 / 4.0f, b / 4 / 5.0f};
                w.SetAnchors(slot, slot + Vector2(0.25f, 0.2f));
                w.SetSizeDelta({-4, -4});
                w.gameObject().AddComponent<engine::Image>();
                w.gameObject().AddComponent<engine::Button>();
            }
        }
        events = &engine::EventSystem::Of(*world);
    }
    engine::EventSystem* events;
};

// range(0): 0 hits the front-most widget (found first), 1 the back-most (found
// last), 2 a gap between widgets (every node visited).
void UiHitTest500(benchmark::State& state) {
    WidgetScreen screen;
    const Vector2 points[] = {{1275, 715}, {5, 5}, {1, 1}};
    const Vector2 at = points[state.range(0)];
    const bool expectHit = state.range(0) != 2;
    if ((screen.events->Raycast(at) != nullptr) != expectHit) state.SkipWithError("unexpected hit result");
    for (auto _ : state) benchmark::DoNotOptimize(screen.events->Raycast(at));
}
BENCHMARK(UiHitTest500)->ArgName("front0_back1_miss2")->DenseRange(0, 2);

// A tap (down and up through the frame start) on a button among the 500.
void UiTapFrame(benchmark::State& state) {
    WidgetScreen screen;
    screen.Frame();
    for (auto _ : state) {
        screen.events->PointerDown({640, 360});
        screen.events->PointerUp({640, 360});
        screen.Frame();
    }
}
BENCHMARK(UiTapFrame);

// A frame of the world with the 500 widgets and no input.
void UiIdleFrame(benchmark::State& state) {
    WidgetScreen screen;
    screen.Frame();
    for (auto _ : state) screen.Frame();
}
BENCHMARK(UiIdleFrame);

// A 200-character label with colour, size and bold markup.
const std::string kLabel =
    "Congrats!!! You Have Won <color=#00FF0B><b>2 Spins</b></color> and "
    "<color=#00FF0B><b>1000 Coins.</b></color>\n1 250 <color=yellow><size=24>+300</size></color> "
    "<b>Level 12</b> <color=#FF000080>x</color>";

void UiRichTextParse200(benchmark::State& state) {
    const engine::TextStyle base{engine::Color::White(), 14, false};
    std::vector<engine::TextRun> runs;
    const bool reuse = state.range(0) == 1;
    for (auto _ : state) {
        if (!reuse) runs = {};
        engine::ParseRichText(kLabel, base, runs);
        benchmark::DoNotOptimize(runs.data());
    }
    state.counters["chars"] = static_cast<double>(kLabel.size());
    state.counters["runs"] = static_cast<double>(runs.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLabel.size()));
}
BENCHMARK(UiRichTextParse200)->ArgName("reuse_runs")->DenseRange(0, 1);

}  // namespace
