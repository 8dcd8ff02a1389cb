#pragma once
// The on-screen buttons' state, shared by the character controller and the
// vehicle switch through statics. Changes of `driving` are locked for 3 s
// after each one, so a held or repeated press cannot flip it back and forth.

#include "engine/core/World.h"

class GameControl : public engine::Behaviour {
    PATROL_OBJECT(GameControl, engine::Behaviour);

    static constexpr float kDrivingLock = 3;  // seconds between changes of `driving`
    static constexpr int kControlMode = 2;

    static inline engine::Ref<GameControl> manager;
    static inline float accelFwd = 0;
    static inline float accelBack = 0;
    static inline float steerAmount = 0;
    static inline bool shift = false;
    static inline bool brake = false;
    static inline bool driving = false;
    static inline bool jump = false;  // consumed and cleared by the character controller

    engine::Ref<engine::GameObject> getInVehicle;  // the get-in button
    int controlMode = 0;
    float restTime = 0;

    void Awake() override;
    void Update() override;

    void GetInVehicle();
    void GetOutVehicle();
    void Jumping();
    void VehicleAccelForward(float amount);
    void VehicleAccelBack(float amount);
    void VehicleSteer(float amount);
    void VehicleHandBrake(bool HBrakeing);
    void VehicleShift(bool Shifting);
    void CameraSwitch();
    void KICK();

    float drivingLockLeft() const { return drivingTimer; }

private:
    void SetDriving(bool value);

    float drivingTimer = 0;
};
