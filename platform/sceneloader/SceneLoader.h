#pragma once
// Loads a scene by name behind a loading screen with a progress bar.
//
//     sceneloader::SceneLoader& loader = sceneloader::BuildSceneLoader(world, nullptr);
//     loader.LoadScene("MenuScene_KT");
//
// The engine builds a scene in one go at the end of a frame, so the bar is the
// loader's presentation: LoadScene shows the loading canvas, the bar fills over
// `loadSeconds` of real (unscaled) time, so a paused game still loads; the full
// bar stays up for one frame, so anything watching progress() every frame sees
// it reach 1; then the loader asks the world for the scene (built at the end of
// that frame) and hides its canvas. An unknown scene name logs one error naming
// it and leaves the current scene running, the loader idle.
//
// The loader object usually lives in each scene; SceneLoader::Find() gives the
// live one. BuildSceneLoader (SceneLoaderBuilder.h) makes the object with its
// canvas for scene builders.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace sceneloader {

class SceneLoader : public engine::Behaviour {
    PATROL_OBJECT(SceneLoader, engine::Behaviour);

    // Set by the scene (BuildSceneLoader wires them); each may be left unset.
    engine::Ref<engine::GameObject> loadingCanvas;  // shown while loading
    engine::Ref<engine::Image> progressFill;        // fill amount follows progress()
    engine::Ref<engine::Text> progressText;         // "42%"
    engine::Ref<engine::Text> tipText;              // one of `tips`, picked per load
    std::vector<std::string> tips;
    float loadSeconds = 1.5f;  // real seconds from an empty to a full bar

    // Raised with the scene name when a load begins (after the name was checked).
    engine::UiEvent<std::string> onLoadStarted;

    // Starts loading `name`. An unknown name logs one error and changes nothing;
    // a request while another load runs is refused with a warning naming both.
    void LoadScene(std::string name);

    // The bar value, 0 to 1; 0 while idle.
    float progress() const { return progress_; }
    bool isLoading() const { return state_ != State::Idle; }
    // The scene being loaded; empty while idle.
    const std::string& loadingScene() const { return scene_; }

    // The live loader of the running scenes (kept ones first), or null.
    static SceneLoader* Find();

    void Awake() override;
    void Update() override;

private:
    enum class State { Idle, Filling, Full };
    void ShowProgress();
    void Finish();
    void SetCanvasVisible(bool visible);

    State state_ = State::Idle;
    float progress_ = 0;
    int shownPercent_ = -1;
    std::string scene_;
};

}  // namespace sceneloader
