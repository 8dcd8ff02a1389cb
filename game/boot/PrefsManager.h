#pragma once
// The game's single front for its progress and settings keys. Nothing is cached:
// every call reads or writes the current preference store through engine::Prefs.
// Key names and their spellings are what saved games hold; do not change them.

#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

class PrefsManager {
    PATROL_STATIC_CLASS(PrefsManager);

    // The values of "GameMode": free roaming and the challenge levels.
    static constexpr const char* kFreeMode = "Free";
    static constexpr const char* kChallengeMode = "challange";

    // Keys the game may rename at run time; the accessors below read them per call.
    static inline std::string GameMode = "GameMode";
    static inline std::string TestDrivePlayer = "Testdrive";
    static inline std::string ProfileFill = "ProfileFill";
    static inline std::string ComeSplash = "ComeSplash";
    static inline std::string LoadInt = "LoadInt";
    static inline std::string NosCounter = "NosCounter";
    static inline bool isTestDrive = false;

    static constexpr std::string_view coinsEarned = "COINSEARNED";
    static constexpr std::string_view selectedPlayer = "SELECTEDPlayer";
    static constexpr std::string_view UnlockLastjeep = "UnlockLastjeep";
    static constexpr std::string_view CurrentLevel = "CURRENT_LEVEL";
    static constexpr std::string_view UnlockedLevel = "UNLOCKED_LEVEL";
    static constexpr std::string_view unlockLevelSnow = "UNLOCKLEVELSNOW";
    static constexpr std::string_view unlockLevelDesert = "UNLOCKLEVELDESERT";
    static constexpr std::string_view STuntLevel = "ChaseLevels";
    static constexpr std::string_view DRIFTLevels = "DRIFTLevels";
    static constexpr std::string_view FreeRoamVariant = "FreeRoamVariant";
    static constexpr std::string_view Modes = "selectMode";
    static constexpr std::string_view FreeModeLocked = "FreeModeLocked";
    static constexpr std::string_view DinoModeLocked = "DinoModeLocked";
    static constexpr std::string_view ChaseModeLocked = "ChaseModeLocked";
    static constexpr std::string_view gameQuality = "Quality";
    static constexpr std::string_view controlls = "Controls";
    static constexpr std::string_view Sounds = "sounds";
    static constexpr std::string_view ComeForModeSelection = "ComeForModeSelection";
    static constexpr std::string_view PrivacyPolicy = "policy";

    static int GetCoinsValue();
    static void SetCoinsValue(int coinsValue);
    static int GetSelectedPlayerValue();
    static void SetSelectedPlayerValue(int selectedPlayerVal);
    // Vehicle `playerNumber`'s state under "player<N>". Setting it also records N
    // as the last vehicle unlocked, whatever the value.
    static int GetPlayerState(int playerNumber);
    static void SetPlayerState(int playerNumber, int PlayerVal);
    static int GetLastJeepUnlock();
    static void SetLastJeepUnlock(int PlayerVal);
    static int GetCurrentLevel();
    static void SetCurrentLevel(int currentPlayer);
    static int GetLevelLocking();
    static void SetLevelLocking(int AdValue);
    static int GetSnowLevelLocking();
    static void SetSnowLevelLocking(int AdValue);
    static int GetDesertLevelLocking();
    static void SetDesertLevelLocking(int AdValue);
    static int GetStuntLevelLocking();
    static void SetStuntLevelLocking(int AdValue);
    static int GetDRIFTLevelLocking();
    static void SetDRIFTLevelLocking(int AdValue);
    static int GetLevelMode();
    static void SetLevelMode(int quality);
    static std::string GetGameMode();
    static void SetGameMode(std::string value);
    // The free-roam variant the menu chose: "city", "stunt" or "chase".
    static std::string GetFreeRoamVariant();
    static void SetFreeRoamVariant(std::string value);
    static int GetFreeModeLocked();
    static void SetFreeModeLocked(int value);
    static int GetDinoModeLocked();
    static void SetDinoModeLocked(int value);
    static int GetChaseModeLocked();
    static void SetChaseModeLocked(int value);
    static int GetGameQuality();
    static void SetGameQuality(int quality);
    static int GetControlls();
    static void SetControlls(int quality);
    static float GetSound();
    static void SetSound(float AdValue);
    static int GetInterInt();
    static void SetInterInt(int quality);
    static int GetNosCounter();
    static void SetNosCounter(int value);
    static int GetComeFromSplash();
    static void SetComeFromSplash(int value);
    static int GetComeForModeSelection();
    static void SetComeForModeSelection(int PlayerVal);
    static int GetProfileFill();
    static void SetProfileFill(int value);
    static void SetPrivacyPolicy(int value);
    static int GetPrivacyPolicy();
    static int GetComeForSelection();
    static void SetComeForSelection(int PlayerVal);
    // The same key as GetLevelLocking, read with a default of 0 instead of 1.
    static int GetLockedLevel();
    static void SetLockedLevel(int currentPlayer);
    static int GetPlayer();
    static void SetPlayer(int currentPlayer);
    static int GetDirtSelectedPlayerValue();
    static void SetDirtSelectedPlayerValue(int value);
    static int GetAdValue();
    static void SetAdValue(int AdValue);
    static int GetFirstTimeGame();
    static void SetFirstTimeGame(int value);
    static int GetTestDrive();
    static void SetTestDrive(int selectedTestPlayerVal);
    // Fuel of the vehicle called `Name`, under "<Name>FuelCapacity".
    static float GetFuel(std::string Name);
    static void SetFuel(std::string Name, float currentPlayer);
};
