/*
 * Checks the car customisation screen built by a CustomisationFixture inside a TestWorld. One test
 * sends the wheel records through the reflected "tyres" field, out as an engine::Value and back
 * in; the other sets the static AdType and reports a watched advert, then looks at which panels
 * became active.
 */
#include <gtest/gtest.h>

#include <string>

#include "CustomisationFixture.h"
#include "engine/core/Reflection.h"
#include "game/boot/Data_KT.h"
#include "game/garage/Payercusmaizationui.h"
#include "game/garage/PlayerCustomization.h"
#include "support/TestWorld.h"

namespace garage_test {
namespace {

// The inspector and the driver read the wheel records and write them back;
// a malformed one is refused with what is wrong.
TEST(CustomisationRegistration, TyreRecordsRoundTripAndBadOnesAreRefused) {
    testing_support::TestWorld tw;
    CustomisationFixture f{tw.world()};
    const engine::TypeInfo::Field* tyres = engine::TypeRegistry::Find("PlayerCustomization")->FindField("tyres");
    ASSERT_NE(tyres, nullptr);
    // The value is taken before the vector is cleared, so the records found after set can have
    // come from nowhere but that value. An empty string from set means success.
    const engine::Value read = tyres->get(*f.customization);
    f.customization->tyres.clear();
    EXPECT_EQ(tyres->set(*f.customization, read), "");
    ASSERT_EQ(f.customization->tyres.size(), static_cast<size_t>(CustomisationFixture::kWheels));
    EXPECT_EQ(f.customization->tyres[1].name, "Wheel1");
    EXPECT_EQ(f.customization->tyres[1].Models.size(), static_cast<size_t>(CustomisationFixture::kItems));

    // A list whose one element is the number 3 has the right outer shape but holds no record. The
    // setter has to refuse it before touching the existing records, hence the size check below.
    const std::string error = tyres->set(*f.customization, engine::Value(engine::Value::List{engine::Value(3)}));
    EXPECT_NE(error.find("TyresModel"), std::string::npos) << error;
    EXPECT_EQ(f.customization->tyres.size(), static_cast<size_t>(CustomisationFixture::kWheels)) << "nothing lost";
}

TEST(CustomisationReward, TheRewardForKindNineOpensTheScreenOnTheColourTab) {
    testing_support::TestWorld tw;
    CustomisationFixture f{tw.world()};
    tw.Step(1);
    Data_KT::AdType = 9;
    Data_KT::RewardedAdWatched();
    EXPECT_TRUE(f.screen->activeSelf());
    EXPECT_TRUE(f.colourPanel->activeSelf());
    EXPECT_TRUE(f.panels->Colerboll);
}

}  // namespace
}  // namespace garage_test
