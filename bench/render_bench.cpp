// Costs of the media services: visibility of many renderers, an idle frame with
// the audio, render and input systems present, and the mixer's inner loop.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSystem.h"

namespace {

using engine::World;

struct MediaWorld {
    explicit MediaWorld(int renderers) {
        auto c = std::make_unique<engine::VirtualClock>();
        clock = c.get();
        engine::WorldOptions options;
        options.clock = std::move(c);
        world = std::make_unique<World>(std::move(options));
        world->log().SetEcho(nullptr);
        const auto mesh = engine::shapes::Box();
        // A town-sized grid, about a third of it in view of the main camera.
        for (int i = 0; i < renderers; ++i) {
            engine::GameObject& go = world->CreateGameObject("prop");
            go.transform().SetPosition({static_cast<float>(i % 64) * 4 - 128, 0, static_cast<float>(i / 64) * 4 - 40});
            go.SetLayer(12 + i % 3);
            go.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            props.push_back(go.AddComponent<engine::MeshRenderer>());
        }
        auto& main = world->Create<engine::Camera>("main");
        main.gameObject().SetTag("MainCamera");
        main.SetFarClipPlane(300);
        const float distances[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150, 80, 40};
        main.SetLayerCullDistances(distances);
        auto& mirror = world->Create<engine::Camera>("mirror");
        mirror.transform().SetEulerAngles({0, 180, 0});
        mirror.SetFarClipPlane(60);
    }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        world->Frame();
    }
    int CountVisible() const {
        int visible = 0;
        for (const auto* r : props) visible += r->isVisible();
        return visible;
    }
    engine::VirtualClock* clock;
    std::unique_ptr<World> world;
    std::vector<engine::MeshRenderer*> props;
};

// isVisible on every renderer of a still scene, two cameras: the cost of one query.
void RenderVisibilityStill(benchmark::State& state) {
    MediaWorld mw(static_cast<int>(state.range(0)));
    mw.Frame();
    for (auto _ : state) benchmark::DoNotOptimize(mw.CountVisible());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RenderVisibilityStill)->Arg(1000)->Arg(4000);

// The same after every renderer moved, so each query rebuilds its world bounds.
void RenderVisibilityMoving(benchmark::State& state) {
    MediaWorld mw(static_cast<int>(state.range(0)));
    mw.Frame();
    float offset = 0;
    for (auto _ : state) {
        offset = offset > 1 ? 0 : offset + 0.01f;
        for (auto* r : mw.props) r->transform().Translate({0, 0, offset}, engine::Space::World);
        benchmark::DoNotOptimize(mw.CountVisible());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RenderVisibilityMoving)->Arg(4000);

// A frame where nothing happens, with 4 000 renderers, two cameras, 100 idle
// sources, one looping source and the input system latching.
void MediaIdleFrame(benchmark::State& state) {
    MediaWorld mw(4000);
    for (int i = 0; i < 100; ++i) mw.world->Create<engine::AudioSource>("idle");
    auto& music = mw.world->Create<engine::AudioSource>("music");
    music.SetClip(engine::synth::ToClip("hum", 22050, engine::synth::Tone(110, 2, 22050)));
    music.SetLoop(true);
    music.Play();
    engine::InputSystem::Of(*mw.world);
    mw.Frame();
    mw.Frame();
    for (auto _ : state) mw.Frame();
}
BENCHMARK(MediaIdleFrame);

// The device thread's work: `range(0)` voices mixed into 512 stereo frames.
void AudioMix512Frames(benchmark::State& state) {
    engine::AudioMixer mixer(48000, 2);
    const auto clip = engine::synth::ToClip("tone", 22050, engine::synth::Tone(440, 1, 22050));
    std::vector<engine::AudioVoice> voices;
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::AudioVoice v;
        v.id = static_cast<uint64_t>(i + 1);
        v.clip = clip;
        v.loop = true;
        v.volume = 0.1f;
        voices.push_back(v);
    }
    mixer.Submit(voices, {});
    std::vector<float> out(512 * 2);
    for (auto _ : state) {
        mixer.Mix(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 512 * state.range(0));
}
BENCHMARK(AudioMix512Frames)->Arg(1)->Arg(16);

}  // namespace
