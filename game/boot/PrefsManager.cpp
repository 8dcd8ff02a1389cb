/*
 * Maps each progress or setting to a key in the preference store through a pair of static
 * accessors. A getter supplies the default for a key that has not been saved, and a setter
 * overwrites the stored value as given, with no range check or adding up. The defaults therefore
 * define what a new game looks like. Most pairs stand alone, but SetPlayerState writes a second
 * key, and the LevelLocking and LockedLevel pairs share one key with different defaults.
 */
#include "game/boot/PrefsManager.h"

#include "engine/prefs/Prefs.h"

// The six renameable keys and isTestDrive are published as fields, the accessors as methods. The
// fixed keys are not published, so reflection reaches their values only through the accessors.
PATROL_REFLECT(PrefsManager) {
    type.staticField("GameMode", &PrefsManager::GameMode);
    type.staticField("TestDrivePlayer", &PrefsManager::TestDrivePlayer);
    type.staticField("ProfileFill", &PrefsManager::ProfileFill);
    type.staticField("ComeSplash", &PrefsManager::ComeSplash);
    type.staticField("LoadInt", &PrefsManager::LoadInt);
    type.staticField("NosCounter", &PrefsManager::NosCounter);
    type.staticField("isTestDrive", &PrefsManager::isTestDrive);
    type.staticMethod("GetCoinsValue", &PrefsManager::GetCoinsValue);
    type.staticMethod("SetCoinsValue", &PrefsManager::SetCoinsValue);
    type.staticMethod("GetSelectedPlayerValue", &PrefsManager::GetSelectedPlayerValue);
    type.staticMethod("SetSelectedPlayerValue", &PrefsManager::SetSelectedPlayerValue);
    type.staticMethod("GetPlayerState", &PrefsManager::GetPlayerState);
    type.staticMethod("SetPlayerState", &PrefsManager::SetPlayerState);
    type.staticMethod("GetLastJeepUnlock", &PrefsManager::GetLastJeepUnlock);
    type.staticMethod("SetLastJeepUnlock", &PrefsManager::SetLastJeepUnlock);
    type.staticMethod("GetCurrentLevel", &PrefsManager::GetCurrentLevel);
    type.staticMethod("SetCurrentLevel", &PrefsManager::SetCurrentLevel);
    type.staticMethod("GetLevelLocking", &PrefsManager::GetLevelLocking);
    type.staticMethod("SetLevelLocking", &PrefsManager::SetLevelLocking);
    type.staticMethod("GetSnowLevelLocking", &PrefsManager::GetSnowLevelLocking);
    type.staticMethod("SetSnowLevelLocking", &PrefsManager::SetSnowLevelLocking);
    type.staticMethod("GetDesertLevelLocking", &PrefsManager::GetDesertLevelLocking);
    type.staticMethod("SetDesertLevelLocking", &PrefsManager::SetDesertLevelLocking);
    type.staticMethod("GetStuntLevelLocking", &PrefsManager::GetStuntLevelLocking);
    type.staticMethod("SetStuntLevelLocking", &PrefsManager::SetStuntLevelLocking);
    type.staticMethod("GetDRIFTLevelLocking", &PrefsManager::GetDRIFTLevelLocking);
    type.staticMethod("SetDRIFTLevelLocking", &PrefsManager::SetDRIFTLevelLocking);
    type.staticMethod("GetLevelMode", &PrefsManager::GetLevelMode);
    type.staticMethod("SetLevelMode", &PrefsManager::SetLevelMode);
    type.staticMethod("GetGameMode", &PrefsManager::GetGameMode);
    type.staticMethod("SetGameMode", &PrefsManager::SetGameMode);
    type.staticMethod("GetFreeRoamVariant", &PrefsManager::GetFreeRoamVariant);
    type.staticMethod("SetFreeRoamVariant", &PrefsManager::SetFreeRoamVariant);
    type.staticMethod("GetFreeModeLocked", &PrefsManager::GetFreeModeLocked);
    type.staticMethod("SetFreeModeLocked", &PrefsManager::SetFreeModeLocked);
    type.staticMethod("GetDinoModeLocked", &PrefsManager::GetDinoModeLocked);
    type.staticMethod("SetDinoModeLocked", &PrefsManager::SetDinoModeLocked);
    type.staticMethod("GetChaseModeLocked", &PrefsManager::GetChaseModeLocked);
    type.staticMethod("SetChaseModeLocked", &PrefsManager::SetChaseModeLocked);
    type.staticMethod("GetGameQuality", &PrefsManager::GetGameQuality);
    type.staticMethod("SetGameQuality", &PrefsManager::SetGameQuality);
    type.staticMethod("GetControlls", &PrefsManager::GetControlls);
    type.staticMethod("SetControlls", &PrefsManager::SetControlls);
    type.staticMethod("GetSound", &PrefsManager::GetSound);
    type.staticMethod("SetSound", &PrefsManager::SetSound);
    type.staticMethod("GetInterInt", &PrefsManager::GetInterInt);
    type.staticMethod("SetInterInt", &PrefsManager::SetInterInt);
    type.staticMethod("GetNosCounter", &PrefsManager::GetNosCounter);
    type.staticMethod("SetNosCounter", &PrefsManager::SetNosCounter);
    type.staticMethod("GetComeFromSplash", &PrefsManager::GetComeFromSplash);
    type.staticMethod("SetComeFromSplash", &PrefsManager::SetComeFromSplash);
    type.staticMethod("GetComeForModeSelection", &PrefsManager::GetComeForModeSelection);
    type.staticMethod("SetComeForModeSelection", &PrefsManager::SetComeForModeSelection);
    type.staticMethod("GetProfileFill", &PrefsManager::GetProfileFill);
    type.staticMethod("SetProfileFill", &PrefsManager::SetProfileFill);
    type.staticMethod("SetPrivacyPolicy", &PrefsManager::SetPrivacyPolicy);
    type.staticMethod("GetPrivacyPolicy", &PrefsManager::GetPrivacyPolicy);
    type.staticMethod("GetComeForSelection", &PrefsManager::GetComeForSelection);
    type.staticMethod("SetComeForSelection", &PrefsManager::SetComeForSelection);
    type.staticMethod("GetLockedLevel", &PrefsManager::GetLockedLevel);
    type.staticMethod("SetLockedLevel", &PrefsManager::SetLockedLevel);
    type.staticMethod("GetPlayer", &PrefsManager::GetPlayer);
    type.staticMethod("SetPlayer", &PrefsManager::SetPlayer);
    type.staticMethod("GetDirtSelectedPlayerValue", &PrefsManager::GetDirtSelectedPlayerValue);
    type.staticMethod("SetDirtSelectedPlayerValue", &PrefsManager::SetDirtSelectedPlayerValue);
    type.staticMethod("GetAdValue", &PrefsManager::GetAdValue);
    type.staticMethod("SetAdValue", &PrefsManager::SetAdValue);
    type.staticMethod("GetFirstTimeGame", &PrefsManager::GetFirstTimeGame);
    type.staticMethod("SetFirstTimeGame", &PrefsManager::SetFirstTimeGame);
    type.staticMethod("GetTestDrive", &PrefsManager::GetTestDrive);
    type.staticMethod("SetTestDrive", &PrefsManager::SetTestDrive);
    type.staticMethod("GetFuel", &PrefsManager::GetFuel);
    type.staticMethod("SetFuel", &PrefsManager::SetFuel);
}

using engine::Prefs;

namespace {

// Keys used only by the accessors below, so they stay out of the class. Like the keys in the
// header, their text must match existing saves.
constexpr std::string_view kComeForSelection = "ComeForSelection";
constexpr std::string_view kCurrentPlayer = "CURRENT_PLAYER";
constexpr std::string_view kDirtSelectedPlayer = "SELECTEDPlayerDirt";
constexpr std::string_view kShowAds = "ShowAds";
constexpr std::string_view kFirstTimeGame = "FirstTimeGame";
constexpr std::string_view kFuelSuffix = "FuelCapacity";

// Vehicle 3 gives "player3". The number is used as it is, without padding or a range check, so
// reader and writer must count vehicles from the same base.
std::string PlayerKey(int playerNumber) {
    std::string key = "player";
    key += std::to_string(playerNumber);
    return key;
}

}  // namespace

int PrefsManager::GetCoinsValue() {
    return Prefs::GetInt(coinsEarned, 0);
}
// Replaces the total. To add coins, read the balance, add to it and write the sum, as
// MoneyCounterAdd does.
void PrefsManager::SetCoinsValue(int coinsValue) {
    Prefs::SetInt(coinsEarned, coinsValue);
}

// Kept apart from the dirt selection, which has its own key, so changing one leaves the other as
// it was.
int PrefsManager::GetSelectedPlayerValue() {
    return Prefs::GetInt(selectedPlayer, 0);
}
void PrefsManager::SetSelectedPlayerValue(int selectedPlayerVal) {
    Prefs::SetInt(selectedPlayer, selectedPlayerVal);
}

// A vehicle that was never saved reads as 0, the same as one saved with 0.
int PrefsManager::GetPlayerState(int playerNumber) {
    return Prefs::GetInt(PlayerKey(playerNumber), 0);
}
// SetPlayerState(3, 1) writes 1 to "player3" and 3 to "UnlockLastjeep". When several vehicles are
// set in a row, the last call decides the marker; a caller that wants another value there must
// call SetLastJeepUnlock afterwards.
void PrefsManager::SetPlayerState(int playerNumber, int PlayerVal) {
    Prefs::SetInt(PlayerKey(playerNumber), PlayerVal);
    Prefs::SetInt(UnlockLastjeep, playerNumber);
}

// A result of 0 can mean vehicle 0 or that nothing has been recorded yet.
int PrefsManager::GetLastJeepUnlock() {
    return Prefs::GetInt(UnlockLastjeep, 0);
}
void PrefsManager::SetLastJeepUnlock(int PlayerVal) {
    Prefs::SetInt(UnlockLastjeep, PlayerVal);
}

// The default of 0 lies outside the 1-based levels that LevelResults::RewardOfLevel accepts, so no
// reward is found until a level has been set.
int PrefsManager::GetCurrentLevel() {
    return Prefs::GetInt(CurrentLevel, 0);
}
void PrefsManager::SetCurrentLevel(int currentPlayer) {
    Prefs::SetInt(CurrentLevel, currentPlayer);
}

// A new game reads 1 here. Each of the level-locking getters for snow, desert, stunt and drift
// uses the same default under its own key, so progress in one does not move another.
int PrefsManager::GetLevelLocking() {
    return Prefs::GetInt(UnlockedLevel, 1);
}
// A lower number replaces a higher one, so a caller replaying an early level must compare first if
// progress is to be kept.
void PrefsManager::SetLevelLocking(int AdValue) {
    Prefs::SetInt(UnlockedLevel, AdValue);
}

int PrefsManager::GetSnowLevelLocking() {
    return Prefs::GetInt(unlockLevelSnow, 1);
}
void PrefsManager::SetSnowLevelLocking(int AdValue) {
    Prefs::SetInt(unlockLevelSnow, AdValue);
}

int PrefsManager::GetDesertLevelLocking() {
    return Prefs::GetInt(unlockLevelDesert, 1);
}
void PrefsManager::SetDesertLevelLocking(int AdValue) {
    Prefs::SetInt(unlockLevelDesert, AdValue);
}

// The stored key is "ChaseLevels", which differs from the accessor's name. Renaming it to match
// would lose the progress in existing saves.
int PrefsManager::GetStuntLevelLocking() {
    return Prefs::GetInt(STuntLevel, 1);
}
void PrefsManager::SetStuntLevelLocking(int AdValue) {
    Prefs::SetInt(STuntLevel, AdValue);
}

int PrefsManager::GetDRIFTLevelLocking() {
    return Prefs::GetInt(DRIFTLevels, 1);
}
void PrefsManager::SetDRIFTLevelLocking(int AdValue) {
    Prefs::SetInt(DRIFTLevels, AdValue);
}

// An integer under "selectMode", independent of the text that GetGameMode returns; setting one
// does not update the other.
int PrefsManager::GetLevelMode() {
    return Prefs::GetInt(Modes, 1);
}
void PrefsManager::SetLevelMode(int quality) {
    Prefs::SetInt(Modes, quality);
}

// The member GameMode holds the key, not the mode itself. The default repeats the text of
// kFreeMode, so the two must change together.
std::string PrefsManager::GetGameMode() {
    return Prefs::GetString(GameMode, "Free");
}
// Stored without a check against the known modes. Pass kFreeMode or kChallengeMode rather than
// typing the text, because the saved spelling "challange" has to match exactly.
void PrefsManager::SetGameMode(std::string value) {
    Prefs::SetString(GameMode, value);
}
std::string PrefsManager::GetFreeRoamVariant() {
    return Prefs::GetString(FreeRoamVariant, "city");
}
void PrefsManager::SetFreeRoamVariant(std::string value) {
    Prefs::SetString(FreeRoamVariant, value);
}

// This flag and the dino and chase ones are plain integers that start at 0. Nothing here
// interprets them, so the callers must agree on what each value means.
int PrefsManager::GetFreeModeLocked() {
    return Prefs::GetInt(FreeModeLocked, 0);
}
void PrefsManager::SetFreeModeLocked(int value) {
    Prefs::SetInt(FreeModeLocked, value);
}

int PrefsManager::GetDinoModeLocked() {
    return Prefs::GetInt(DinoModeLocked, 0);
}
void PrefsManager::SetDinoModeLocked(int value) {
    Prefs::SetInt(DinoModeLocked, value);
}

int PrefsManager::GetChaseModeLocked() {
    return Prefs::GetInt(ChaseModeLocked, 0);
}
void PrefsManager::SetChaseModeLocked(int value) {
    Prefs::SetInt(ChaseModeLocked, value);
}

// The default of 2 applies only while the key is missing; a saved 0 comes back as 0.
int PrefsManager::GetGameQuality() {
    return Prefs::GetInt(gameQuality, 2);
}
void PrefsManager::SetGameQuality(int quality) {
    Prefs::SetInt(gameQuality, quality);
}

int PrefsManager::GetControlls() {
    return Prefs::GetInt(controlls, 0);
}
void PrefsManager::SetControlls(int quality) {
    Prefs::SetInt(controlls, quality);
}

// Stored as a float, unlike most settings here, with a default of 1. Values are not clamped in
// either direction.
float PrefsManager::GetSound() {
    return Prefs::GetFloat(Sounds, 1.0f);
}
void PrefsManager::SetSound(float AdValue) {
    Prefs::SetFloat(Sounds, AdValue);
}

// The default of 1 differs from kSplashInterstitialPending, so on a new store
// LoadInterstitialUnlessPending goes ahead with its request.
int PrefsManager::GetInterInt() {
    return Prefs::GetInt(LoadInt, 1);
}
void PrefsManager::SetInterInt(int quality) {
    Prefs::SetInt(LoadInt, quality);
}

// A new game starts with 2. The setter takes the new count, not a change to it.
int PrefsManager::GetNosCounter() {
    return Prefs::GetInt(NosCounter, 2);
}
void PrefsManager::SetNosCounter(int value) {
    Prefs::SetInt(NosCounter, value);
}

// The key text comes from ComeSplash at each call, so renaming that string makes this pair use
// another entry and leaves the old value behind.
int PrefsManager::GetComeFromSplash() {
    return Prefs::GetInt(ComeSplash, 0);
}
void PrefsManager::SetComeFromSplash(int value) {
    Prefs::SetInt(ComeSplash, value);
}

int PrefsManager::GetComeForModeSelection() {
    return Prefs::GetInt(ComeForModeSelection, 0);
}
void PrefsManager::SetComeForModeSelection(int PlayerVal) {
    Prefs::SetInt(ComeForModeSelection, PlayerVal);
}

// Its key can be renamed too, through the ProfileFill string.
int PrefsManager::GetProfileFill() {
    return Prefs::GetInt(ProfileFill, 0);
}
void PrefsManager::SetProfileFill(int value) {
    Prefs::SetInt(ProfileFill, value);
}

void PrefsManager::SetPrivacyPolicy(int value) {
    Prefs::SetInt(PrivacyPolicy, value);
}
// Reads 0 until SetPrivacyPolicy has been called, so a caller can tell a first run only if it
// saves something other than 0.
int PrefsManager::GetPrivacyPolicy() {
    return Prefs::GetInt(PrivacyPolicy, 0);
}

// Separate from ComeForModeSelection despite the similar key; each has to be set and reset on its
// own.
int PrefsManager::GetComeForSelection() {
    return Prefs::GetInt(kComeForSelection, 0);
}
void PrefsManager::SetComeForSelection(int PlayerVal) {
    Prefs::SetInt(kComeForSelection, PlayerVal);
}

// On a new game this returns 0 while GetLevelLocking returns 1. Once either setter has stored 4,
// both getters return 4.
int PrefsManager::GetLockedLevel() {
    return Prefs::GetInt(UnlockedLevel, 0);
}
// Has the same effect as SetLevelLocking, so a write here also changes what that pair reports.
void PrefsManager::SetLockedLevel(int currentPlayer) {
    Prefs::SetInt(UnlockedLevel, currentPlayer);
}

// "CURRENT_PLAYER" is a different entry from "SELECTEDPlayer", so SetSelectedPlayerValue does not
// change this value.
int PrefsManager::GetPlayer() {
    return Prefs::GetInt(kCurrentPlayer, 0);
}
void PrefsManager::SetPlayer(int currentPlayer) {
    Prefs::SetInt(kCurrentPlayer, currentPlayer);
}

int PrefsManager::GetDirtSelectedPlayerValue() {
    return Prefs::GetInt(kDirtSelectedPlayer, 0);
}
void PrefsManager::SetDirtSelectedPlayerValue(int value) {
    Prefs::SetInt(kDirtSelectedPlayer, value);
}

// Holds a number for the callers to interpret; no advert code in these accessors acts on it.
int PrefsManager::GetAdValue() {
    return Prefs::GetInt(kShowAds, 0);
}
void PrefsManager::SetAdValue(int AdValue) {
    Prefs::SetInt(kShowAds, AdValue);
}

int PrefsManager::GetFirstTimeGame() {
    return Prefs::GetInt(kFirstTimeGame, 0);
}
void PrefsManager::SetFirstTimeGame(int value) {
    Prefs::SetInt(kFirstTimeGame, value);
}

// Stores a number under the key held in TestDrivePlayer. The isTestDrive flag lives only in memory
// and is not touched here, so a caller that needs both must set both.
int PrefsManager::GetTestDrive() {
    return Prefs::GetInt(TestDrivePlayer, 0);
}
void PrefsManager::SetTestDrive(int selectedTestPlayerVal) {
    Prefs::SetInt(TestDrivePlayer, selectedTestPlayerVal);
}

// The name is taken by value, so the suffix is added to a local copy. "Jeep" reads
// "JeepFuelCapacity", and a vehicle with nothing saved starts at 100.
float PrefsManager::GetFuel(std::string Name) {
    Name += kFuelSuffix;
    return Prefs::GetFloat(Name, 100.0f);
}
// Must build the key exactly as GetFuel does, or the saved amount would not be found again.
// Renaming a vehicle also starts a new entry. The amount is not limited to the default of 100.
void PrefsManager::SetFuel(std::string Name, float currentPlayer) {
    Name += kFuelSuffix;
    Prefs::SetFloat(Name, currentPlayer);
}
