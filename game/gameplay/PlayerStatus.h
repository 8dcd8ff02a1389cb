#pragma once
// What the player is doing: walking, or driving a car (a bike is reserved).

#include <cstdint>

enum class PlayerStatus : int32_t { ThirdPerson = 0, CarDriving = 1, BikeDriving = 2 };
