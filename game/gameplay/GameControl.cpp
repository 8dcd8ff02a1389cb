/*
 * Holds the driving and jump input in static fields that other classes read without a reference to
 * the component. The button handlers only store what they are given, so a value stands until the
 * next call replaces it. Getting in and out both go through SetDriving, which shares the
 * drivingTimer countdown with Update: SetDriving starts it and Update runs it down.
 */
#include "game/gameplay/GameControl.h"

#include <algorithm>

PATROL_REFLECT(GameControl) {
    type.staticField("manager", &GameControl::manager);
    type.staticField("accelFwd", &GameControl::accelFwd);
    type.staticField("accelBack", &GameControl::accelBack);
    type.staticField("steerAmount", &GameControl::steerAmount);
    type.staticField("shift", &GameControl::shift);
    type.staticField("brake", &GameControl::brake);
    type.staticField("driving", &GameControl::driving);
    type.staticField("jump", &GameControl::jump);
    type.field("getInVehicle", &GameControl::getInVehicle);
    type.field("controlMode", &GameControl::controlMode);
    type.field("drivingTimer", &GameControl::drivingTimer);
    type.field("restTime", &GameControl::restTime);
    type.method("GetInVehicle", &GameControl::GetInVehicle);
    type.method("GetOutVehicle", &GameControl::GetOutVehicle);
    type.method("Jumping", &GameControl::Jumping);
    type.method("VehicleAccelForward", &GameControl::VehicleAccelForward);
    type.method("VehicleAccelBack", &GameControl::VehicleAccelBack);
    type.method("VehicleSteer", &GameControl::VehicleSteer);
    type.method("VehicleHandBrake", &GameControl::VehicleHandBrake);
    type.method("VehicleShift", &GameControl::VehicleShift);
    type.method("CameraSwitch", &GameControl::CameraSwitch);
    type.method("KICK", &GameControl::KICK);
}

void GameControl::Awake() {
    manager = this;
    controlMode = kControlMode;
}

void GameControl::Update() {
    // The clamp must end on exactly 0, because SetDriving compares with != 0. With 0.01 s left and
    // a 0.016 s frame the result is 0, not -0.006, which would lock `driving` for good.
    drivingTimer = std::max(0.0f, drivingTimer - engine::Time::deltaTime());
}

void GameControl::GetInVehicle() {
    SetDriving(true);
}

void GameControl::GetOutVehicle() {
    SetDriving(false);
}

void GameControl::SetDriving(bool value) {
    // A request during the lock is dropped, not queued: GetOutVehicle one second after
    // GetInVehicle does nothing, with 2 s still to run. An accepted request restarts the lock even
    // if `driving` already had that value.
    if (drivingTimer != 0) return;
    driving = value;
    drivingTimer = kDrivingLock;
}

void GameControl::Jumping() {
    jump = true;
}

void GameControl::VehicleAccelForward(float amount) {
    accelFwd = amount;
}

void GameControl::VehicleAccelBack(float amount) {
    accelBack = amount;
}

void GameControl::VehicleSteer(float amount) {
    steerAmount = amount;
}

void GameControl::VehicleHandBrake(bool HBrakeing) {
    brake = HBrakeing;
}

void GameControl::VehicleShift(bool Shifting) {
    shift = Shifting;
}

void GameControl::CameraSwitch() {}

void GameControl::KICK() {}
