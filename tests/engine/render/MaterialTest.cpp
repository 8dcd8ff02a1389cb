/*
 * Covers how renderers share or own materials, and how a material keeps its textures, keywords,
 * emission and version. The fixture gives two renderers the same red material, so a change through
 * one shows whether the other still shares it. The remaining tests work on a material alone,
 * without a world.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector2;

class RendererMaterialTest : public ::testing::Test {
protected:
    RendererMaterialTest()
        : shared(Material::Create("Body")), a(tw->Create<MeshRenderer>("a")), b(tw->Create<MeshRenderer>("b")) {
        shared->SetColor(Color::Red());
        a.SetSharedMaterial(shared);
        b.SetSharedMaterial(shared);
    }
    // Members are initialised in declaration order, and the constructor creates both renderers
    // through this world, so it must stay above them.
    testing_support::TestWorld tw;
    std::shared_ptr<Material> shared;
    MeshRenderer& a;
    MeshRenderer& b;
};

TEST_F(RendererMaterialTest, SharedMaterialChangesReachEveryRenderer) {
    a.sharedMaterial()->SetColor(Color::Green());
    EXPECT_EQ(b.sharedMaterial()->color(), Color::Green());
}

TEST_F(RendererMaterialTest, MaterialGivesThisRendererItsOwnCopyOnce) {
    // The first call copies the shared material and puts the copy in the renderer's slot, which is
    // why sharedMaterial() returns the copy from then on. Later calls find it already owned and
    // return it again.
    const auto own = a.material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Body (Instance)");
    EXPECT_EQ(own->color(), Color::Red());
    EXPECT_EQ(a.material(), own);  // no second copy
    EXPECT_EQ(a.sharedMaterial(), own);
    own->SetColor(Color::Black());
    EXPECT_EQ(b.sharedMaterial()->color(), Color::Red());
    EXPECT_EQ(shared->color(), Color::Red());

    a.SetSharedMaterial(shared);  // back to sharing: the next material() copies again
    EXPECT_NE(a.material(), own);
}

TEST_F(RendererMaterialTest, SetMaterialAndMaterialsFollowTheSameRule) {
    const auto mine = Material::Create("Mine");
    // A material handed over this way counts as the renderer's own, unlike one given to
    // SetSharedMaterial, so material() returns it without copying.
    a.SetMaterial(mine);
    EXPECT_EQ(a.material(), mine);  // already its own: not copied

    const auto glass = Material::Create("Glass");
    b.SetSharedMaterials({shared, glass});
    const auto copies = b.materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], shared);
    EXPECT_NE(copies[1], glass);
    // Each slot was replaced by its own copy on the first call, so the second call returns the
    // same two pointers.
    EXPECT_EQ(b.materials(), copies);

    auto& bare = tw->Create<MeshRenderer>("bare");
    EXPECT_EQ(bare.material(), nullptr);
    EXPECT_EQ(bare.sharedMaterial(), nullptr);
}

TEST(Material, TexturesHaveNamesOffsetsAndScales) {
    const auto m = Material::Create("Cone");
    EXPECT_EQ(m->mainTexture(), "");
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0));
    EXPECT_EQ(m->mainTextureScale(), Vector2(1));
    m->SetMainTexture("stripes");
    m->SetMainTextureOffset({0, 1.5f});
    m->SetTexture("_Decal", "flames");
    m->SetTextureScale("_Decal", {2, 2});
    EXPECT_EQ(m->GetTexture(Material::kMainTexture), "stripes");
    // The main texture is an ordinary named slot, so a value written through the main texture
    // setters is read back here by name.
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), Vector2(0, 1.5f));
    EXPECT_EQ(m->GetTexture("_Decal"), "flames");
    EXPECT_EQ(m->GetTextureScale("_Decal"), Vector2(2));
    EXPECT_EQ(m->GetTextureOffset("_Decal"), Vector2(0));

    // The copy takes over every texture slot but keeps its own values: moving its offset to 3
    // leaves the source at 1.5.
    const auto copy = Material::Instantiate(*m);
    copy->SetMainTextureOffset({0, 3});
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0, 1.5f));
    EXPECT_EQ(copy->GetTexture("_Decal"), "flames");
}

TEST(Material, EmissionNeedsTheKeywordAndAnEmissionThatIsNotBlack) {
    const auto m = Material::Create("Siren");
    m->SetColor(Material::kEmissionColor, Color::Red());
    struct Case {
        bool keyword;
        engine::EmissionIllumination flags;
        bool emissive;
    };
    // The emission colour stays red throughout, so the keyword and the flag alone decide the
    // result. One material serves all cases, which is why the loop also switches the keyword off
    // explicitly.
    for (const Case c : {Case{true, engine::EmissionIllumination::Realtime, true},
                         Case{true, engine::EmissionIllumination::EmissiveIsBlack, false},
                         Case{false, engine::EmissionIllumination::Realtime, false}}) {
        if (c.keyword)
            m->EnableKeyword(Material::kEmissionKeyword);
        else
            m->DisableKeyword(Material::kEmissionKeyword);
        m->SetGlobalIlluminationFlags(c.flags);
        EXPECT_EQ(m->emissive(), c.emissive);
    }
    // The last case left the keyword off, so the list starts empty, and enabling it twice must
    // still leave a single entry.
    m->EnableKeyword("_EMISSION");
    m->EnableKeyword("_EMISSION");
    EXPECT_EQ(m->keywords(), std::vector<std::string>{"_EMISSION"});
    EXPECT_EQ(m->emissionColor(), Color::Red());
}

TEST(Material, EveryChangeBumpsTheVersion) {
    const auto m = Material::Create("m");
    uint64_t last = m->version();
    // Order matters here: disabling the keyword is a real change because the entry before it has
    // just enabled it.
    const std::function<void()> changes[] = {
        [&] { m->SetColor(Color::Red()); },     [&] { m->SetFloat("_Glossiness", 0.5f); },
        [&] { m->SetMainTexture("t"); },        [&] { m->SetMainTextureOffset({1, 0}); },
        [&] { m->EnableKeyword("_EMISSION"); }, [&] { m->DisableKeyword("_EMISSION"); },
    };
    for (const auto& change : changes) {
        change();
        // Only growth is required, so a setter may raise the version by more than one.
        EXPECT_GT(m->version(), last);
        last = m->version();
    }
}

}  // namespace
}  // namespace render_test
