/*
 * Sets up a scene where a character can walk to a car, get in and get out, and gives tests short
 * calls to drive it. The constructor builds the ground, car and character first, then creates the
 * managers whose fields point at them, and last lets the scene settle. The walk and get-in helpers
 * change one thing and then step the world, so a test can check the outcome as soon as they
 * return. Their step counts rely on the frame length set at the end of the constructor.
 */
#include "OnFootRig.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/GameControl.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TpsTriger.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/VehicleProperties_CV.h"
#include "platform/character/CharacterBuilder.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay_test {
namespace {

// In the car's own space. With the 1.4-wide trigger box centred here, the handle zone reaches from
// x = -2.3 to x = -0.9.
const engine::Vector3 kHandleLocal{-1.6f, 0.9f, 0.4f};  // beside the driver's door

}  // namespace

OnFootRig::OnFootRig(RigOptions options) : rig(std::move(options)) {
    engine::World& world = rig.tw.world();
    auto& ground = rig.tw->CreateGameObject("Ground");
    // The box is 1 high, so lowering its centre by half puts the walking surface at y = 0, the
    // height the character is placed at.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
    car = vehicle::BuildCar(world, "Car", {0, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0}, {}, [&](vehicle::BuiltCar& c) {
              c.root->SetTag("Player");
              properties = c.root->AddComponent<VehicleProperties_CV>();
              // Inverting the two combined bits leaves every layer set except those of vehicles
              // and characters.
              properties->LayerMask =
                  ~(engine::LayerBit(vehicle::kVehicleLayer) | engine::LayerBit(character::kCharacterLayer));
              auto& exit = world.CreateGameObject("TpsPosition", &c.root->transform());
              exit.transform().SetLocalPosition({-2, 0.2f, 0});
              exitPoint = &exit.transform();
              properties->TpsPosition = exitPoint;
              handle = &world.CreateGameObject("Handle", &c.root->transform());
              handle->SetTag("HandleTrigger");
              handle->transform().SetLocalPosition(kHandleLocal);
              auto* box = handle->AddComponent<engine::BoxCollider>();
              box->SetSize({1.4f, 1.8f, 1.6f});
              // A trigger reports the character entering without pushing it away, so the character
              // can stand inside the box.
              box->SetIsTrigger(true);
          }).controller;
    walker = &character::BuildCharacter(world, "TPSPlayer", {-8, 0, 0});
    // The walker is moved only by setting its position, so live input must not add movement of its
    // own.
    walker->readPlayerInput = false;
    rig.tw->Construct([&] {
        walker->gameObject().AddComponent<TpsTriger>();
        vehicleCamera = &rig.tw->CreateGameObject("VehicleCamera");
        vehicleCamera->transform().SetPosition({0, 3, -7});
        // The scene opens on foot, so this camera starts off while the other one stays on; tests
        // read the pair to see which view is live.
        vehicleCamera->SetActive(false);
        tpsCamera = &rig.tw->CreateGameObject("TPSCamera");
        tpsCamera->transform().SetPosition({-8, 2, -3});
        trafficSpawn = &rig.tw->CreateGameObject("TrafficSpawn").transform();

        game = &rig.tw->Create<GameManager>("GameManager");
        game->TPSPlayer = &walker->gameObject();
        game->VehicleCamera = &vehicleCamera->transform();
        game->TpsCamera = &tpsCamera->transform();
        game->TrafficSpawn = trafficSpawn;

        control = &rig.tw->Create<GameControl>("GameControl");
        getInButton = &rig.tw->CreateGameObject("GetInButton");
        getInButton->SetActive(false);
        control->getInVehicle = getInButton;

        auto& blank = rig.tw->CreateGameObject("Blank");
        blank.SetActive(false);
        rig.hud->blankimage = &blank;
        auto& onFoot = rig.tw->CreateGameObject("OnFootControls");
        rig.hud->TpsControle = &onFoot;
        // Matches the on-foot start: driving controls hidden, walking controls left visible.
        rig.hud->controls->SetActive(false);
        rig.manager->TPSPlayer = &walker->gameObject();
        rig.manager->SelectedPlayer = &car->gameObject();
    });
    // The waits in the helpers and tests are counted in these frames, so changing the length
    // shifts all of them.
    rig.tw.frameDt = 0.02;  // one physics step per frame
    rig.tw.StepSeconds(0.5);
}

void OnFootRig::WalkToHandle() {
    // The 0.9 undoes the handle's height in kHandleLocal, which brings the character down to the
    // level of the car's root. Change both together.
    walker->transform().SetPosition(handle->transform().position() - engine::Vector3{0, 0.9f, 0});
    rig.tw.Step(3);
}

void OnFootRig::WalkAway() {
    walker->transform().SetPosition(car->transform().position() + engine::Vector3{-20, 0, 0});
    rig.tw.Step(3);
}

void OnFootRig::GetIn() {
    game->GetInVehicle();
    // Four frames of 0.02 s make 80 ms, which clears the 50-ms wait.
    rig.tw.Step(4);
}

void OnFootRig::GetOut() {
    game->GetOutVehicle();
    rig.tw.Step(4);
}

}  // namespace gameplay_test
