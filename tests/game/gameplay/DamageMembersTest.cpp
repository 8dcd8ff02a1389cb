// The damage classes register every field and operation the scenes, Invoke
// and the driver reach them by, under exactly these names.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"
#include "game/gameplay/CarCollisionManager.h"
#include "game/gameplay/DamagManager.h"
#include "game/gameplay/DamgeForAi.h"
#include "game/gameplay/Playerhitcar.h"

namespace gameplay_test {
namespace {

// The names are looked up as strings, so the compiler cannot notice a renamed member. The odd
// spellings are the registered ones and must match letter for letter.
TEST(DamageMembers, EveryNamedMemberIsRegistered) {
    struct Row {
        const char* type;
        std::vector<std::string_view> members;
    };
    const Row rows[] = {
        {"Playerhitcar",
         {"maxHealth", "currentHealth", "smokke", "Expoled", "bodyMaterial", "carHit", "color", "cardestroy",
          "Givedamge", "TakeDamage", "ResetHealth", "UpdateHealthUI", "ChangeUIColor", "OnResetButtonClicked",
          "ResetUIColor"}},
        {"DamagManager",
         {"currentHp", "TotalHp", "healthBar", "hud", "InstialteCar", "rb", "color", "isDeath", "Damage",
          "ShowProgressBar", "Death", "ExplodeNow"}},
        {"DamgeForAi",
         {"maxHealth", "currentHealth", "smokke", "bodyMaterial", "carHit", "color", "TakeDamage", "resthelath"}},
        {"CarCollisionManager", {"isCarhit"}},
    };
    for (const Row& row : rows) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(row.type);
        // An assertion that ends the test, because the pointer is dereferenced in the loop below.
        ASSERT_NE(type, nullptr) << row.type;
        // A name passes as either a field or an operation, so the rows need not say which it is. A
        // miss does not stop the loop, and one run lists every absent member as type.member.
        for (std::string_view member : row.members)
            EXPECT_TRUE(type->FindField(member) || type->FindOperation(member)) << row.type << "." << member;
    }
}

}  // namespace
}  // namespace gameplay_test
