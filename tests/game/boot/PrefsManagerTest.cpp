/*
 * Checks which key each PrefsManager accessor uses, what it returns when the key is absent, and
 * that nothing is cached in between. The fixture puts an in-memory store in place of the current
 * one, so a test can write through the manager and look in the store, or the other way round. The
 * int accessors are run from one table of keys, fallbacks and function pointers; sound, game mode,
 * vehicle state and fuel are checked by hand because their types or arguments differ. Some key
 * names are writable static fields, so tests that rename them must put them back.
 */
#include "game/boot/PrefsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace {

using engine::PrefsStore;

// Key names are written out here rather than taken from PrefsManager, so that a
// misspelt constant fails instead of agreeing with itself.
struct IntAccessor {
    const char* key;
    // What the getter must return while the key is absent from the store.
    int fallback;
    int (*get)();
    void (*set)(int);
};

// UNLOCKED_LEVEL stands here twice with fallbacks 1 and 0, since two pairs of accessors share that
// key. Loops that write therefore clear the store for each row.
const IntAccessor kIntAccessors[] = {
    {"COINSEARNED", 0, &PrefsManager::GetCoinsValue, &PrefsManager::SetCoinsValue},
    {"SELECTEDPlayer", 0, &PrefsManager::GetSelectedPlayerValue, &PrefsManager::SetSelectedPlayerValue},
    {"UnlockLastjeep", 0, &PrefsManager::GetLastJeepUnlock, &PrefsManager::SetLastJeepUnlock},
    {"CURRENT_LEVEL", 0, &PrefsManager::GetCurrentLevel, &PrefsManager::SetCurrentLevel},
    {"UNLOCKED_LEVEL", 1, &PrefsManager::GetLevelLocking, &PrefsManager::SetLevelLocking},
    {"UNLOCKLEVELSNOW", 1, &PrefsManager::GetSnowLevelLocking, &PrefsManager::SetSnowLevelLocking},
    {"UNLOCKLEVELDESERT", 1, &PrefsManager::GetDesertLevelLocking, &PrefsManager::SetDesertLevelLocking},
    {"ChaseLevels", 1, &PrefsManager::GetStuntLevelLocking, &PrefsManager::SetStuntLevelLocking},
    {"DRIFTLevels", 1, &PrefsManager::GetDRIFTLevelLocking, &PrefsManager::SetDRIFTLevelLocking},
    {"selectMode", 1, &PrefsManager::GetLevelMode, &PrefsManager::SetLevelMode},
    {"FreeModeLocked", 0, &PrefsManager::GetFreeModeLocked, &PrefsManager::SetFreeModeLocked},
    {"DinoModeLocked", 0, &PrefsManager::GetDinoModeLocked, &PrefsManager::SetDinoModeLocked},
    {"ChaseModeLocked", 0, &PrefsManager::GetChaseModeLocked, &PrefsManager::SetChaseModeLocked},
    {"Quality", 2, &PrefsManager::GetGameQuality, &PrefsManager::SetGameQuality},
    {"Controls", 0, &PrefsManager::GetControlls, &PrefsManager::SetControlls},
    {"LoadInt", 1, &PrefsManager::GetInterInt, &PrefsManager::SetInterInt},
    {"NosCounter", 2, &PrefsManager::GetNosCounter, &PrefsManager::SetNosCounter},
    {"ComeSplash", 0, &PrefsManager::GetComeFromSplash, &PrefsManager::SetComeFromSplash},
    {"ComeForModeSelection", 0, &PrefsManager::GetComeForModeSelection, &PrefsManager::SetComeForModeSelection},
    {"ProfileFill", 0, &PrefsManager::GetProfileFill, &PrefsManager::SetProfileFill},
    {"policy", 0, &PrefsManager::GetPrivacyPolicy, &PrefsManager::SetPrivacyPolicy},
    {"ComeForSelection", 0, &PrefsManager::GetComeForSelection, &PrefsManager::SetComeForSelection},
    {"UNLOCKED_LEVEL", 0, &PrefsManager::GetLockedLevel, &PrefsManager::SetLockedLevel},
    {"CURRENT_PLAYER", 0, &PrefsManager::GetPlayer, &PrefsManager::SetPlayer},
    {"SELECTEDPlayerDirt", 0, &PrefsManager::GetDirtSelectedPlayerValue, &PrefsManager::SetDirtSelectedPlayerValue},
    {"ShowAds", 0, &PrefsManager::GetAdValue, &PrefsManager::SetAdValue},
    {"FirstTimeGame", 0, &PrefsManager::GetFirstTimeGame, &PrefsManager::SetFirstTimeGame},
    {"Testdrive", 0, &PrefsManager::GetTestDrive, &PrefsManager::SetTestDrive},
};

class PrefsManagerTest : public ::testing::Test {
protected:
    // Declared before scope, which holds a reference to it: members are destroyed in reverse
    // order, so the scope ends while the store still exists.
    std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
    PrefsStore::Scope scope{*store};
};

TEST_F(PrefsManagerTest, FreshStoreGivesEveryDefault) {
    for (const IntAccessor& a : kIntAccessors) {
        EXPECT_EQ(a.get(), a.fallback) << a.key;
    }
    EXPECT_EQ(PrefsManager::GetSound(), 1.0f);
    EXPECT_EQ(PrefsManager::GetGameMode(), "Free");
    // The state getter takes unusual numbers too: a negative vehicle simply has no key yet and
    // reads as 0.
    for (int vehicle : {0, 1, 12, -4}) EXPECT_EQ(PrefsManager::GetPlayerState(vehicle), 0);
    for (const char* name : {"Jeep", "", "Police Car 2"}) {
        EXPECT_EQ(PrefsManager::GetFuel(name), 100.0f) << name;
    }
    // Reading never writes a default back.
    EXPECT_TRUE(store->Keys().empty());
    // An empty key list alone would not show a read that marked the store as changed.
    EXPECT_FALSE(store->HasPendingChanges());
}

TEST_F(PrefsManagerTest, EveryAccessorWritesAndReadsExactlyItsKeyUncached) {
    // Counts down from -1001, so each row writes a number no other row used and no fallback
    // equals. A value left over from an earlier row cannot pass for the new one.
    int value = -1000;
    for (const IntAccessor& a : kIntAccessors) {
        SCOPED_TRACE(a.key);
        // With the store empty, the key list after the write shows both that the right key was
        // written and that no other was.
        store->DeleteAll();
        // Negative values are stored as given.
        a.set(--value);
        EXPECT_EQ(store->Keys(), std::vector<std::string>{a.key});
        EXPECT_EQ(store->GetInt(a.key, 0), value);
        EXPECT_EQ(a.get(), value);
        // Changed behind the manager's back: the next read sees it.
        store->SetInt(a.key, 77);
        EXPECT_EQ(a.get(), 77);
        // Removing the key has to bring the fallback back, which a remembered value would prevent.
        store->DeleteKey(a.key);
        EXPECT_EQ(a.get(), a.fallback);
    }

    store->DeleteAll();
    PrefsManager::SetSound(0.35f);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"sounds"});
    EXPECT_EQ(store->GetFloat("sounds"), 0.35f);
    // A negative volume comes back as stored: the getter does not clamp.
    store->SetFloat("sounds", -2.0f);
    EXPECT_EQ(PrefsManager::GetSound(), -2.0f);

    store->DeleteAll();
    PrefsManager::SetGameMode("Chase");
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"GameMode"});
    EXPECT_EQ(store->GetString("GameMode"), "Chase");
    store->SetString("GameMode", "Dino");
    EXPECT_EQ(PrefsManager::GetGameMode(), "Dino");
}

TEST_F(PrefsManagerTest, LockedLevelAndLevelLockingShareOneKeyWithDifferentDefaults) {
    EXPECT_EQ(PrefsManager::GetLockedLevel(), 0);
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 1);
    // Writing 0 is the telling case. GetLevelLocking must then return 0 and not its default of 1,
    // so a stored zero counts as a value and not as an absent key.
    const std::pair<void (*)(int), int> writes[] = {{&PrefsManager::SetLockedLevel, 0},
                                                    {&PrefsManager::SetLevelLocking, 0},
                                                    {&PrefsManager::SetLockedLevel, 6},
                                                    {&PrefsManager::SetLevelLocking, -3}};
    for (const auto& [set, value] : writes) {
        set(value);
        EXPECT_EQ(PrefsManager::GetLockedLevel(), value);
        EXPECT_EQ(PrefsManager::GetLevelLocking(), value);
    }
}

TEST_F(PrefsManagerTest, SetPlayerStateAlsoRecordsTheLastUnlockedVehicle) {
    struct Case {
        int vehicle;
        int state;
        const char* key;
    };
    // The vehicle is recorded as last unlocked whatever the state is, even for state 0 or a
    // negative one. The number is appended as it prints, so -2 gives "player-2".
    const Case cases[] = {{5, 0, "player5"}, {12, 3, "player12"}, {0, 1, "player0"}, {-2, -7, "player-2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        store->DeleteAll();
        PrefsManager::SetPlayerState(c.vehicle, c.state);
        // Keys are expected in sorted order, with capitals before small letters, not in the order
        // of writing.
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"UnlockLastjeep", c.key}));
        // No case uses 99, so a missing key cannot look like a correct value.
        EXPECT_EQ(store->GetInt(c.key, 99), c.state);
        EXPECT_EQ(store->GetInt("UnlockLastjeep", 99), c.vehicle);
        EXPECT_EQ(PrefsManager::GetPlayerState(c.vehicle), c.state);
        EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), c.vehicle);
    }

    // The avatar key "player" belongs to no vehicle.
    store->DeleteAll();
    // Vehicle 0 must use "player0". Dropping the zero would read this 9 as its state, and the
    // write below would overwrite it.
    store->SetInt("player", 9);
    for (int vehicle : {0, 1, 9}) EXPECT_EQ(PrefsManager::GetPlayerState(vehicle), 0);
    PrefsManager::SetPlayerState(0, 4);
    EXPECT_EQ(store->GetInt("player"), 9);
}

TEST_F(PrefsManagerTest, FuelIsKeptPerVehicleName) {
    PrefsManager::SetFuel("Jeep", 42.5f);
    // The name goes in front of a fixed suffix, so an empty name leaves the bare key
    // "FuelCapacity", which is still separate from any named vehicle's.
    PrefsManager::SetFuel("", 3.0f);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"FuelCapacity", "JeepFuelCapacity"}));
    EXPECT_EQ(store->GetFloat("JeepFuelCapacity"), 42.5f);
    EXPECT_EQ(PrefsManager::GetFuel("Jeep"), 42.5f);
    EXPECT_EQ(PrefsManager::GetFuel(""), 3.0f);
    // Names are case-sensitive: "jeep" has no key of its own and gets the full default.
    EXPECT_EQ(PrefsManager::GetFuel("jeep"), 100.0f);
}

// Restores a renamable key field however the test ends.
class FieldRestorer {
public:
    // Keeps a reference to the field and a copy of its text. The copy must be taken before the
    // rename, so the restorer has to be created first.
    explicit FieldRestorer(std::string& field) : field_(field), saved_(field) {}
    ~FieldRestorer() { field_ = saved_; }
    FieldRestorer(const FieldRestorer&) = delete;
    FieldRestorer& operator=(const FieldRestorer&) = delete;

private:
    std::string& field_;
    std::string saved_;
};

// The key fields are static and outlive the test, so a name left changed would send later tests to
// the wrong key.
TEST_F(PrefsManagerTest, AccessorsFollowTheirRenamableKeyFields) {
    struct Case {
        std::string* field;
        int (*get)();
        void (*set)(int);
    };
    const Case cases[] = {
        {&PrefsManager::TestDrivePlayer, &PrefsManager::GetTestDrive, &PrefsManager::SetTestDrive},
        {&PrefsManager::ProfileFill, &PrefsManager::GetProfileFill, &PrefsManager::SetProfileFill},
        {&PrefsManager::ComeSplash, &PrefsManager::GetComeFromSplash, &PrefsManager::SetComeFromSplash},
        {&PrefsManager::LoadInt, &PrefsManager::GetInterInt, &PrefsManager::SetInterInt},
        {&PrefsManager::NosCounter, &PrefsManager::GetNosCounter, &PrefsManager::SetNosCounter},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each field has its old name again before the next is
        // changed.
        FieldRestorer restore(*c.field);
        const std::string renamed = *c.field + "Renamed";
        *c.field = renamed;
        store->DeleteAll();
        c.set(8);
        EXPECT_EQ(store->Keys(), std::vector<std::string>{renamed});
        // The setter has just been shown to follow the new name. Writing 9 straight to the store
        // shows that the getter does too, since it would otherwise not see the change from 8.
        store->SetInt(renamed, 9);
        EXPECT_EQ(c.get(), 9) << renamed;
    }

    FieldRestorer restore(PrefsManager::GameMode);
    PrefsManager::GameMode = "Mode2";
    store->DeleteAll();
    PrefsManager::SetGameMode("Drift");
    EXPECT_EQ(store->GetString("Mode2"), "Drift");
    EXPECT_EQ(PrefsManager::GetGameMode(), "Drift");
}

TEST_F(PrefsManagerTest, EveryAccessorIsReachableByNameForTheDriver) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find("PrefsManager");
    // Stops the test here on a null type, because the lines below dereference it.
    ASSERT_NE(type, nullptr);
    // The 28 rows of the int table make 56 accessors, and the pairs for sound, game mode, vehicle
    // state and fuel add 8, which gives 64.
    EXPECT_GE(type->staticOperations().size(), 64u);
    const engine::Value args[] = {engine::Value(5), engine::Value(0)};
    ASSERT_TRUE(type->CallStatic("SetPlayerState", args).ok);
    const engine::CallResult last = type->CallStatic("GetLastJeepUnlock", {});
    ASSERT_TRUE(last.ok);
    // Integers come back through the by-name call as 64-bit values, although the accessor itself
    // returns int.
    EXPECT_EQ(last.value->as<int64_t>(), 5);
    EXPECT_EQ(type->FindStaticField("LoadInt")->get().as<std::string>(), "LoadInt");
    // A call with too few arguments must report failure in its result.
    EXPECT_FALSE(type->CallStatic("SetPlayerState", {}).ok);
}

}  // namespace
