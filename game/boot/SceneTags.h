/*
 * Holds the tag texts as C strings, one shared definition each for the files that include them.
 */
#pragma once
// The scene tags the game compares (exact, case-sensitive).

namespace tags {

// These are pointers: == between two of them compares addresses, so compare the text instead.
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kAiCar = "AiCar";
inline constexpr const char* kTrafficCar = "TrafficCar";
inline constexpr const char* kPoliceCar = "PoliceCar";
inline constexpr const char* kVehicle = "Vehicle";
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kCheck = "Check";
inline constexpr const char* kFail = "Fail";
inline constexpr const char* kStunt = "Stunt";
inline constexpr const char* kCall = "Call";
inline constexpr const char* kHandleTrigger = "HandleTrigger";
// The case differs from the constant's name here and in kDriftOk, and the text is what must match.
inline constexpr const char* kTpsTrigger = "TPSTrigger";
inline constexpr const char* kRigidKine = "RigidKine";
inline constexpr const char* kDriftOk = "DriftOK";
inline constexpr const char* kSoundManager = "SoundManager";

}  // namespace tags
