/*
 * Steps the world and sleeps between frames until something asks it to stop, then quits the world
 * whatever the reason and returns 0.
 */
#include "app/window/HeadlessLoop.h"

#include "app/window/FramePacer.h"
#include "app/window/StopSignal.h"
#include "engine/device/Device.h"

namespace app::window {

int RunHeadless(engine::World& world, const StopSignal& stop, double seconds) {
    FramePacer pacer;
    engine::Device& device = engine::Device::Of(world);
    // Checked before each frame, so a stop already requested runs none.
    while (!stop.requested() && !world.quitRequested() &&
           (seconds <= 0 || world.time().realtimeSinceStartup < seconds)) {
        world.Frame();
        // Read anew each time, so the game can change its rate while running.
        pacer.Wait(device.targetFrameRate());
    }
    world.Quit();
    return 0;
}

}  // namespace app::window
