/*
 * Opens a window with vsync off, loads one generated scene into a fresh world, lets a WindowLoop
 * run it for a set number of frames and prints the rate and the last frame's render figures to
 * stderr. Failing to open the window or to build the loop gives exit code 2; otherwise the loop's
 * own exit code is passed on, whether or not figures were printed.
 */
#include "app/window/FrameBenchmark.h"

#include <cstdio>
#include <string>

#include "app/window/GlWindow.h"
#include "app/window/StopSignal.h"
#include "app/window/WindowLoop.h"
#include "content/sandbox/BoxField.h"

namespace app::window {

int RunFrameBenchmark(int frames, std::chrono::steady_clock::time_point processStart, const StopSignal& stop) {
    std::string error;
    GlWindowOptions windowOptions;
    windowOptions.vsync = false;
    windowOptions.title = "Patrol frame benchmark";
    std::unique_ptr<GlWindow> window = GlWindow::Open(windowOptions, error);
    if (!window) {
        std::fprintf(stderr, "patrol: --bench-frames needs a window: %s\n", error.c_str());
        return 2;
    }
    engine::World world;  // virtual clock and memory store: nothing of the player's is touched
    world.log().SetEcho(stderr);
    world.RegisterScene("BoxField", [](engine::World& w) { content::BuildBoxField(w, kBenchBoxes); });
    world.LoadSceneNow("BoxField");
    // Declared after the window and the world, so it is destroyed before both, while the GL
    // context it draws with still exists.
    std::unique_ptr<WindowLoop> loop;
    try {
        loop = std::make_unique<WindowLoop>(world, *window);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "patrol: the window cannot draw: %s\n", e.what());
        return 2;
    }
    WindowRunOptions options;
    options.maxFrames = frames;
    const int exitCode = loop->Run(stop, options);
    const auto end = std::chrono::steady_clock::now();
    // Without a shown frame the rate has no starting point, so no figures are printed.
    if (!loop->firstFrameShown()) return exitCode;
    // The first frame uploads every mesh: the rate is of the frames after it.
    const auto first = *loop->firstFrameShown();
    const double seconds = std::chrono::duration<double>(end - first).count();
    // The first frame's end is the start of the timed span, so that frame is not counted: 301
    // frames with 5 s after the first give 300 / 5 = 60 fps. A run of one frame leaves 0 steady
    // frames.
    const uint64_t steadyFrames = loop->framesRun() - 1;
    const render::RenderStats stats = loop->lastFrameStats();
    std::fprintf(stderr,
                 "bench-frames: %d boxes, %llu frames: %.1f fps, %llu draw calls, %llu triangles, %llu objects per "
                 "frame; first frame on screen %.1f ms after start\n",
                 kBenchBoxes, static_cast<unsigned long long>(loop->framesRun()),
                 seconds > 0 ? static_cast<double>(steadyFrames) / seconds : 0.0,
                 static_cast<unsigned long long>(stats.drawCalls), static_cast<unsigned long long>(stats.triangles),
                 static_cast<unsigned long long>(stats.objectsDrawn),
                 std::chrono::duration<double, std::milli>(first - processStart).count());
    return exitCode;
}

}  // namespace app::window
