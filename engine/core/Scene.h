#pragma once
// Scenes: built by registered builder functions, loaded by name or build index.

#include <functional>
#include <string>

namespace engine {

class World;
class GameObject;

using SceneBuilder = std::function<void(World&)>;

struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;  // unique per load; the kept-objects scene is -1
    bool isLoaded = false;
};

// A builder of an object tree that can be spawned many times (a prefab). It
// returns the root it built; the world activates the tree after it returns.
struct Prefab {
    std::string name;
    std::function<GameObject&(World&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
