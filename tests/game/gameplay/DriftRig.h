#pragma once
// Drift scoring on its own: a car body carrying the scorer, linked to a
// display with every element the scorer drives (gauge, texts, the end text
// with its animator and auto-hide, the three sounds). The signal is fed by
// the test, frame by frame, as the vehicle controller would.

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class PrefsStore;
class Rigidbody;
class Text;
}  // namespace engine
class DriftCanvasManager;
class DriftPhysics;

namespace gameplay_test {

class DriftRig {
public:
    explicit DriftRig(std::unique_ptr<engine::PrefsStore> prefs = nullptr, int coins = 1000);

    // `frames` frames with the controller reporting `sliding` every frame.
    void Slide(bool sliding, int frames = 1);
    // Slides until the gauge first scores, then `scoringFrames` more, then lets it drain and bank.
    void DriftAndBank(int scoringFrames);
    std::string events();  // the error events since the last call, one "severity: message" each

    testing_support::TestWorld tw;
    engine::GameObject* car = nullptr;
    engine::Rigidbody* body = nullptr;
    DriftPhysics* scorer = nullptr;
    DriftCanvasManager* display = nullptr;
    engine::Image* gauge = nullptr;
    engine::Text* points = nullptr;
    engine::Text* factor = nullptr;
    engine::Text* endText = nullptr;
    engine::Text* total = nullptr;
    engine::Animator* endAnimation = nullptr;
    engine::AudioSource* goodSound = nullptr;
    engine::AudioSource* coinSound = nullptr;
    engine::AudioSource* fourSound = nullptr;
    engine::GameObject* effect = nullptr;

private:
    void Build();
};

}  // namespace gameplay_test
