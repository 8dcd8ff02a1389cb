// Frames per second of the sandbox street drawn by the window's renderer at
// each quality level, at 1280 x 720 (run under Xvfb: Mesa's software
// rasteriser there is the slow machine Low is tuned for). The scene runs on a
// virtual clock, so traffic and physics do the same work in every run.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchWorld.h"
#include "app/render/GlSceneRenderer.h"
#include "app/render/RenderQuality.h"
#include "content/Scenes.h"
#include "engine/device/Device.h"

namespace {

// CPU seconds of every thread of the process: the software rasteriser's too.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A hidden window's context, drawing into a framebuffer of the window's size.
class Canvas {
public:
    static std::unique_ptr<Canvas> Open(std::string& whyNot) {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            whyNot = "no display: run under xvfb-run";
            return nullptr;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            whyNot = std::string("SDL video does not start: ") + SDL_GetError();
            return nullptr;
        }
        std::unique_ptr<Canvas> canvas(new Canvas());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        canvas->window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!canvas->window_ || !(canvas->context_ = SDL_GL_CreateContext(canvas->window_))) {
            whyNot = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
            return nullptr;
        }
        glGenFramebuffers(1, &canvas->framebuffer_);
        glGenRenderbuffers(2, canvas->buffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, canvas->buffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, canvas->buffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, canvas->framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, canvas->buffers_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, canvas->buffers_[1]);
        return canvas;
    }
    ~Canvas() {
        if (context_) {
            glDeleteFramebuffers(1, &framebuffer_);
            glDeleteRenderbuffers(2, buffers_);
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
    }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

private:
    Canvas() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint framebuffer_ = 0;
    GLuint buffers_[2] = {0, 0};
};

void SandboxFrames(benchmark::State& state) {
    std::string whyNot;
    const std::unique_ptr<Canvas> canvas = Canvas::Open(whyNot);
    if (!canvas) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    {
        bench::BenchWorld w;
        content::RegisterScenes(*w.world);
        if (!w.world->LoadSceneNow("Sandbox")) {
            state.SkipWithError("the Sandbox scene does not load");
            return;
        }
        engine::Device::Of(*w.world).SetQualityLevel(static_cast<int>(state.range(0)));
        app::render::GlSceneRenderer renderer;
        renderer.Attach(*w.world);
        auto frame = [&] {
            canvas->Bind();
            renderer.BeginFrame(kWidth, kHeight);
            w.Frame();
            glFinish();  // the frame is on screen before the next begins
        };
        for (int i = 0; i < 30; ++i) frame();  // caches, uploads and traffic settle
        const double cpuBefore = ProcessCpuSeconds();
        for (auto _ : state) frame();
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        const app::render::RenderStats stats = renderer.stats();
        // Wall time depends on how busy the machine is; the work of a frame on every core does not.
        state.counters["cpuMsPerFrame"] = 1000 * cpu / static_cast<double>(state.iterations());
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["drawCalls"] = static_cast<double>(stats.drawCalls + stats.shadowDrawCalls);
        state.counters["triangles"] = static_cast<double>(stats.triangles + stats.shadowTriangles);
    }
}
BENCHMARK(SandboxFrames)
    ->Arg(app::render::kHighQuality)
    ->Arg(app::render::kMediumQuality)
    ->Arg(app::render::kLowQuality)
    ->ArgName("quality")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
