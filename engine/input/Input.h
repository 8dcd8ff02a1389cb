#pragma once
// Static front of the current world's input, as game code reads it. Without a
// world every read is idle (0, false).

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Input {
    PATROL_STATIC_CLASS(Input);

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
};

}  // namespace engine
