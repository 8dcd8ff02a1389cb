/*
 * Runs a load as a small state machine stepped by Update. LoadScene checks the request, resets the
 * bar and enters Filling; Update grows the bar until it is full, holds it for one frame in Full,
 * and then Finish returns to Idle and hands the name to the world. Every change of the bar goes
 * through ShowProgress, which writes to the widgets that are set.
 */
#include "platform/sceneloader/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sceneloader {

PATROL_REFLECT(SceneLoader) {
    type.field("loadingCanvas", &SceneLoader::loadingCanvas);
    type.field("progressFill", &SceneLoader::progressFill);
    type.field("progressText", &SceneLoader::progressText);
    type.field("tipText", &SceneLoader::tipText);
    type.field("tips", &SceneLoader::tips);
    type.field("loadSeconds", &SceneLoader::loadSeconds);
    type.readonly("progress", &SceneLoader::progress);
    type.readonly("isLoading", &SceneLoader::isLoading);
    type.readonly("loadingScene", &SceneLoader::loadingScene);
    type.method("LoadScene", &SceneLoader::LoadScene);
}

SceneLoader* SceneLoader::Find() {
    return engine::FindObjectOfType<SceneLoader>();
}

void SceneLoader::Awake() {
    // LoadScene may already have run before this object wakes; hiding the canvas then would blank
    // a load in progress.
    if (state_ == State::Idle) SetCanvasVisible(false);
}

void SceneLoader::LoadScene(std::string name) {
    if (!world().HasScene(name)) {
        engine::Debug::LogError("SceneLoader: no scene named '" + name +
                                "' in the build; the current scene keeps running");
        return;
    }
    if (isLoading()) {
        engine::Debug::LogWarning("SceneLoader: already loading '" + scene_ + "'; '" + name + "' is not loaded");
        return;
    }
    scene_ = std::move(name);
    state_ = State::Filling;
    progress_ = 0;
    // No real percentage is -1, so the first ShowProgress writes "0%" over the previous load's
    // text.
    shownPercent_ = -1;
    if (tipText && !tips.empty()) {
        // Both bounds are inclusive, hence size minus one; the empty check above keeps that from
        // wrapping around.
        std::uniform_int_distribution<size_t> pick(0, tips.size() - 1);
        tipText->SetText(tips[pick(world().random())]);
    }
    SetCanvasVisible(true);
    ShowProgress();
    onLoadStarted.Invoke(*this, "onLoadStarted", scene_);
}

void SceneLoader::Update() {
    switch (state_) {
        case State::Idle:
            return;
        case State::Filling: {
            // A zero or negative duration (a scene's mistake) loads at the next frame.
            const float step = loadSeconds > 0 ? world().time().unscaledDeltaTime / loadSeconds : 1.0f;
            // With loadSeconds 1.5, a frame of 0.03 s adds 0.02, about 50 frames in all. The clamp
            // stops a long frame from passing 1.
            progress_ = std::min(1.0f, progress_ + step);
            ShowProgress();
            if (progress_ >= 1) state_ = State::Full;
            return;
        }
        case State::Full:
            Finish();
            return;
    }
}

void SceneLoader::Finish() {
    const std::string scene = std::move(scene_);
    scene_.clear();
    state_ = State::Idle;
    progress_ = 0;
    SetCanvasVisible(false);
    // Idle before asking: should the world refuse (it logs why), the loader
    // must not sit on a full bar.
    world().LoadScene(scene);
}

void SceneLoader::ShowProgress() {
    if (progressFill) progressFill->SetFillAmount(progress_);
    // Rounding down keeps "100%" for a full bar: 0.999 still shows 99%.
    const int percent = static_cast<int>(std::floor(progress_ * 100.0f));
    if (progressText && percent != shownPercent_) {
        progressText->SetText(std::to_string(percent) + "%");
    }
    shownPercent_ = percent;
}

void SceneLoader::SetCanvasVisible(bool visible) {
    if (loadingCanvas && loadingCanvas->activeSelf() != visible) loadingCanvas->SetActive(visible);
}

}  // namespace sceneloader
