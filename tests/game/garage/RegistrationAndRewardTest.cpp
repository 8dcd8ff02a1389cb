#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CustomisationFixture.h"
#include "engine/core/Reflection.h"
#include "game/boot/Data_KT.h"
#include "game/garage/Payercusmaizationui.h"
#include "game/garage/PlayerCustomization.h"
#include "support/TestWorld.h"

namespace garage_test {
namespace {

struct Members {
    const char* type;
    std::vector<std::string_view> names;
};

// The scenes, the driver and the inspector reach these by name.
TEST(CustomisationRegistration, EveryClassRegistersItsMembersByName) {
    const std::vector<Members> classes{
        {"PlayerCustomization", {"instance",       "playerID",     "defaultColor",  "allColors",       "tyres",
                                 "spoilers",       "decals",       "activeTyresID", "activeSpoilerID", "activeDecalsID",
                                 "buttonUsed",     "checkTyres",   "checkSpoilers", "checkDecals",     "updateTyres",
                                 "updateSpoilers", "updateDecals", "buyTyres",      "buySpoilers",     "buyDecals"}},
        {"PayercusmaizationMangment",
         {"maneger",
          "UI_ColorsObj",
          "UI_TyresObj",
          "UI_SpoilersObj",
          "UI_DecalsObj",
          "Next",
          "Back",
          "buyColorsBtn",
          "buyTyresBtn",
          "buySpoilerBtn",
          "buyDecalsBtn",
          "successfullyPurchased",
          "insufficentCash",
          "Players",
          "cameraColorPosition",
          "cameraTyrePosition",
          "cameraSpoilerPosition",
          "cameraDecalsPosition",
          "cameraDfultePosition",
          "colorPosition",
          "tyrePosition",
          "spoilerPosition",
          "decalsPosition",
          "defultPosition",
          "BodyColer",
          "activeColorID",
          "currentPlayerId",
          "currentPlayerCustomization",
          "updateColor",
          "UpdateColerNext",
          "UpdateColerBack",
          "buyColor",
          "updateTyres",
          "updateSpoiler",
          "updateDecals",
          "buyTyres",
          "buySpoiler",
          "buyDecals",
          "isColorPurchased",
          "isTyrePurchased",
          "isSpoilerPurchased",
          "isDecalPurchased",
          "colors",
          "tyres",
          "Spoilers",
          "Defult",
          "engines",
          "Decals",
          "backBtn"}},
        {"Payercusmaizationui", {"INCTANCE",       "Cusmatizationcanvas", "cointext",          "coloerpanel",
                                 "tyerpanel",      "spoilerpanel",        "ColerButon",        "tyerbutn",
                                 "spoilerbutn",    "NoPlateButon",        "Colerboll",         "tyerbool",
                                 "spoilerbool",    "Defultebool",         "oncolerpanel",      "ontyerpanel",
                                 "onspolierpanel", "ontatoopanel",        "onbAMPERpanel",     "Offeverthing",
                                 "menuset",        "oncusnazited",        "onpencusmIapPanel", "showInterAd"}},
    };
    for (const Members& c : classes) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(c.type);
        ASSERT_NE(type, nullptr) << c.type << " is not registered";
        for (std::string_view name : c.names)
            EXPECT_TRUE(type->FindField(name) || type->FindOperation(name) || type->FindStaticField(name))
                << c.type << "." << name << " is not registered";
    }
}

// The inspector and the driver read the wheel records and write them back;
// a malformed one is refused with what is wrong.
TEST(CustomisationRegistration, TyreRecordsRoundTripAndBadOnesAreRefused) {
    testing_support::TestWorld tw;
    CustomisationFixture f{tw.world()};
    const engine::TypeInfo::Field* tyres = engine::TypeRegistry::Find("PlayerCustomization")->FindField("tyres");
    ASSERT_NE(tyres, nullptr);
    const engine::Value read = tyres->get(*f.customization);
    f.customization->tyres.clear();
    EXPECT_EQ(tyres->set(*f.customization, read), "");
    ASSERT_EQ(f.customization->tyres.size(), static_cast<size_t>(CustomisationFixture::kWheels));
    EXPECT_EQ(f.customization->tyres[1].name, "Wheel1");
    EXPECT_EQ(f.customization->tyres[1].Models.size(), static_cast<size_t>(CustomisationFixture::kItems));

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
