/*
 * Checks that the static Prefs calls act on whichever store PrefsStore::Current() returns, and do
 * nothing lasting when there is none. Tests install a store with a Scope, then write on one side
 * and read on the other.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include "PrefsTestFixture.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::Prefs;
using engine::PrefsStore;

TEST(PrefsFacadeTest, WithoutAStoreReadsFallBackAndWritesAreDropped) {
    // A store left installed would receive these writes, and the fallback checks below would fail
    // for the wrong reason.
    ASSERT_EQ(PrefsStore::Current(), nullptr);
    Prefs::SetInt("i", 1);
    Prefs::SetFloat("f", 1.0f);
    Prefs::SetString("s", "x");
    Prefs::DeleteKey("i");
    Prefs::DeleteAll();
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("i", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("f", 7.5f), 7.5f);
    EXPECT_EQ(Prefs::GetString("s", "fallback"), "fallback");
    EXPECT_FALSE(Prefs::HasKey("i"));

    // Nothing was kept aside to land in the next store installed.
    auto store = PrefsStore::InMemory();
    PrefsStore::Scope scope(*store);
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_FALSE(store->HasPendingChanges());
}

TEST(PrefsFacadeTest, EveryCallReachesTheCurrentStore) {
    auto store = PrefsStore::InMemory();
    PrefsStore::Scope scope(*store);
    Prefs::SetInt("i", 3);
    Prefs::SetFloat("f", 0.25f);
    Prefs::SetString("s", "text");
    EXPECT_EQ(store->GetInt("i"), 3);
    EXPECT_EQ(store->GetFloat("f"), 0.25f);
    EXPECT_EQ(store->GetString("s"), "text");

    // Changed behind the facade's back: reading 4 shows that it asks the store each time and keeps
    // no copy.
    store->SetInt("i", 4);
    EXPECT_EQ(Prefs::GetInt("i"), 4);
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_TRUE(Prefs::HasKey("s"));
    Prefs::DeleteKey("s");
    EXPECT_FALSE(store->HasKey("s"));
    Prefs::DeleteAll();
    EXPECT_TRUE(store->Keys().empty());
}

class PrefsSaveTest : public prefs_test::PrefsFileTest {};

TEST_F(PrefsSaveTest, SaveCommitsTheCurrentStoreNow) {
    {
        auto store = PrefsStore::Open(file());
        PrefsStore::Scope scope(*store);
        Prefs::SetInt("coins", 250);
        Prefs::Save();
        EXPECT_FALSE(store->HasPendingChanges());
        // Read back while the first store is still open: the row is on disk now.
        EXPECT_EQ(PrefsStore::Open(file())->GetInt("coins"), 250);
    }
    // Stricter than looking for errors: no line of any level may be logged.
    EXPECT_TRUE(sink().Take().empty());
}

}  // namespace
