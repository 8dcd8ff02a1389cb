/*
 * Builds a figure from simple meshes and swings its limbs from the controller's motion.
 * BuildCharacterFigure creates the node tree under the character and stores the limb pivots and
 * torso in the component. Each Update then turns ground speed into a stride phase and a swing
 * width, and writes both to those pivots as pitch. The figure only reads the controller and never
 * moves it.
 */
#include "platform/character/CharacterFigure.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "platform/character/ThirdPersonCharacter.h"

namespace character {

PATROL_REFLECT(CharacterFigure) {
    type.field("leftArm", &CharacterFigure::leftArm);
    type.field("rightArm", &CharacterFigure::rightArm);
    type.field("leftLeg", &CharacterFigure::leftLeg);
    type.field("rightLeg", &CharacterFigure::rightLeg);
    type.field("torso", &CharacterFigure::torso);
    type.field("strideLength", &CharacterFigure::strideLength);
    type.field("walkSwing", &CharacterFigure::walkSwing);
    type.field("runSwing", &CharacterFigure::runSwing);
    type.readonly("groundSpeed", &CharacterFigure::groundSpeed);
    type.readonly("swing", &CharacterFigure::swing);
}

namespace {
using engine::Vector3;

// Replaces the limb's whole local rotation, so any yaw or roll set on a pivot is lost at the next
// Update. An unset limb is skipped.
void SetPitch(const engine::Ref<engine::Transform>& limb, float degrees) {
    if (limb) limb->SetLocalEulerAngles(Vector3{degrees, 0, 0});
}
}  // namespace

// Looks at the direct parent only. Without a controller there the reference stays empty, and
// Update treats the figure as standing still.
void CharacterFigure::Awake() {
    const engine::Transform* parent = transform().parent();
    character_ =
        engine::Ref<ThirdPersonCharacter>(parent ? parent->gameObject().GetComponent<ThirdPersonCharacter>() : nullptr);
}

void CharacterFigure::Update() {
    const float dt = world().time().deltaTime;
    if (dt <= 0) return;
    Vector3 velocity = character_ ? character_->velocity() : Vector3{0};
    velocity.y = 0;
    // In the air the speed counts as zero, so the legs settle during a jump or fall.
    groundSpeed_ = character_ && character_->isGrounded() ? glm::length(velocity) : 0.0f;
    // The lower bounds keep walk above zero and run above walk, because both walk and run - walk
    // are divisors below.
    const float walk = character_ ? std::max(0.1f, character_->walkSpeed) : 2.2f;
    const float run = character_ ? std::max(walk + 0.1f, character_->runSpeed) : 5.5f;

    float wanted = 0;
    if (groundSpeed_ > 0.15f) {
        // A longer stride at a run, so the cadence rises less than the speed.
        const float pace = std::clamp((groundSpeed_ - walk) / (run - walk), 0.0f, 1.0f);
        const float stride = strideLength * (1 + 0.6f * pace);
        // With walk 2.2 and run 5.5, walking gives 2.2 / 1.5 * 360 = 528 degrees a second. Running
        // stretches the stride to 2.4 and gives 825, so 2.5 times the speed needs only about 1.56
        // times the cadence.
        phase_ = std::fmod(phase_ + groundSpeed_ / stride * 360.0f * dt, 360.0f);
        // Below walking pace the swing grows in proportion to speed: 1.1 of 2.2 m/s gives 14 of 28
        // degrees. Above it the swing blends towards runSwing. Both branches meet at walkSwing, so
        // there is no jump between them.
        wanted = groundSpeed_ < walk ? walkSwing * groundSpeed_ / walk : glm::mix(walkSwing, runSwing, pace);
    }
    // Closes a share of the gap each frame: at rate 8, a 0.02 s frame closes 16 percent. The cap
    // at 1 keeps a long frame from overshooting.
    swing_ += (wanted - swing_) * std::min(1.0f, settleRate * dt);
    // Easing alone would only creep towards zero. The snap ends it, which also lets the torso
    // change from the step bob to breathing.
    if (wanted == 0 && swing_ < 0.5f) swing_ = 0;

    const float s = std::sin(glm::radians(phase_));
    SetPitch(leftLeg, swing_ * s);
    SetPitch(rightLeg, -swing_ * s);
    // Arms against the legs, a little less.
    SetPitch(leftArm, -0.8f * swing_ * s);
    SetPitch(rightArm, 0.8f * swing_ * s);
    if (torso) {
        // 90 degrees a second makes one breath every four seconds.
        breath_ = std::fmod(breath_ + dt * 90.0f, 360.0f);
        const float lean = runLean * std::clamp(swing_ / std::max(1.0f, runSwing), 0.0f, 1.0f);
        // The absolute value gives two rises in each stride cycle, one for each leg's swing. Head,
        // cap and badge hang from the torso and stretch with it.
        const float bob = swing_ > 0 ? 0.02f * std::abs(s) : 0.006f * std::sin(glm::radians(breath_));
        torso->SetLocalEulerAngles(Vector3{lean, 0, 0});
        torso->SetLocalScale(Vector3{1, 1 + bob, 1});
    }
}

namespace {

std::shared_ptr<engine::Material> Cloth(std::string name, const engine::Color& color) {
    auto material = engine::Material::Create(std::move(name));
    material->SetColor(color);
    return material;
}

// Shares three meshes among all the pieces of one figure and puts every node on the same layer.
struct FigureKit {
    engine::World& world;
    int layer;
    std::shared_ptr<engine::Mesh> box = engine::shapes::Box();
    std::shared_ptr<engine::Mesh> ball = engine::shapes::Sphere(0.5f, 16, 10);
    std::shared_ptr<engine::Mesh> drum = engine::shapes::Cylinder(0.5f, 1, 16);

    engine::Transform& Node(const char* name, engine::Transform& parent, const Vector3& at) const {
        engine::GameObject& go = world.CreateGameObject(name, &parent);
        go.SetLayer(layer);
        go.transform().SetLocalPosition(at);
        return go.transform();
    }
    // The size becomes the node's own scale, so a piece should stay a leaf: a child would be
    // stretched with it. Joints use plain Node for that reason.
    void Piece(const char* name, engine::Transform& parent, const std::shared_ptr<engine::Mesh>& mesh,
               const std::shared_ptr<engine::Material>& material, const Vector3& at, const Vector3& size) const {
        engine::Transform& node = Node(name, parent, at);
        node.SetLocalScale(size);
        node.gameObject().AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        node.gameObject().AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
};

}  // namespace

CharacterFigure& BuildCharacterFigure(engine::World& world, ThirdPersonCharacter& character, float height) {
    CharacterFigure* figure = nullptr;
    world.Construct([&] {
        // The layer is read once here, so a later change of the character's layer does not reach
        // the parts.
        const FigureKit kit{world, character.gameObject().layer()};
        // Proportions of a 1.8 m figure, scaled to `height`.
        const float k = height / 1.8f;
        auto shirt = Cloth("Uniform shirt", {0.13f, 0.20f, 0.38f, 1});
        auto trousers = Cloth("Uniform trousers", {0.07f, 0.09f, 0.16f, 1});
        auto black = Cloth("Boots and belt", {0.04f, 0.04f, 0.05f, 1});
        auto skin = Cloth("Skin", {0.86f, 0.66f, 0.52f, 1});
        auto badge = Cloth("Badge", {0.95f, 0.78f, 0.22f, 1});
        badge->SetColor(engine::Material::kEmissionColor, {0.35f, 0.28f, 0.08f, 1});
        badge->EnableKeyword(engine::Material::kEmissionKeyword);

        engine::Transform& root = kit.Node("Figure", character.transform(), Vector3{0});
        // The root is already a child of the character at this point, which Awake relies on to
        // find the controller.
        figure = root.gameObject().AddComponent<CharacterFigure>();

        // The hip height is both the torso's origin and the leg pivots' height, so the running
        // lean bends the body at the hips.
        const float hip = 0.92f * k, shoulder = 1.46f * k;
        engine::Transform& torso = kit.Node("Torso", root, Vector3{0, hip, 0});
        kit.Piece("Chest", torso, kit.box, shirt, Vector3{0, 0.29f * k, 0}, Vector3{0.44f, 0.56f, 0.24f} * k);
        kit.Piece("Belt", torso, kit.box, black, Vector3{0, 0.03f * k, 0}, Vector3{0.46f, 0.07f, 0.26f} * k);
        kit.Piece("Badge", torso, kit.box, badge, Vector3{-0.11f * k, 0.42f * k, 0.125f * k},
                  Vector3{0.07f, 0.08f, 0.01f} * k);
        kit.Piece("Neck", torso, kit.drum, skin, Vector3{0, 0.6f * k, 0}, Vector3{0.1f, 0.08f, 0.1f} * k);
        kit.Piece("Head", torso, kit.ball, skin, Vector3{0, 0.74f * k, 0.01f * k}, Vector3{0.22f, 0.25f, 0.23f} * k);
        kit.Piece("Cap", torso, kit.drum, trousers, Vector3{0, 0.86f * k, 0}, Vector3{0.24f, 0.08f, 0.25f} * k);
        kit.Piece("Visor", torso, kit.box, black, Vector3{0, 0.83f * k, 0.14f * k}, Vector3{0.2f, 0.02f, 0.1f} * k);

        // The pivot is the joint and stays unscaled. The limb box hangs half its length below, so
        // turning the pivot swings it from its top. The end piece follows underneath, moved
        // forward by a quarter of its depth: a boot 0.28 deep sits 0.07 ahead.
        auto limb = [&](const char* name, float x, float top, float length, float width,
                        const std::shared_ptr<engine::Material>& cloth, const std::shared_ptr<engine::Material>& end,
                        const Vector3& endSize) -> engine::Transform& {
            engine::Transform& pivot = kit.Node(name, root, Vector3{x, top, 0});
            kit.Piece("Limb", pivot, kit.box, cloth, Vector3{0, -length / 2, 0}, Vector3{width, length, width});
            kit.Piece("End", pivot, kit.box, end, Vector3{0, -length - endSize.y / 2, endSize.z * 0.25f}, endSize);
            return pivot;
        };
        // Leaves room for the boot: at 1.8 m the leg is 0.92 - 0.09 = 0.83 long, and the 0.09 boot
        // brings the sole to the origin.
        const float legLength = hip - 0.09f * k;
        figure->leftLeg = engine::Ref<engine::Transform>(
            &limb("LeftLeg", -0.11f * k, hip, legLength, 0.17f * k, trousers, black, Vector3{0.16f, 0.09f, 0.28f} * k));
        figure->rightLeg = engine::Ref<engine::Transform>(
            &limb("RightLeg", 0.11f * k, hip, legLength, 0.17f * k, trousers, black, Vector3{0.16f, 0.09f, 0.28f} * k));
        figure->leftArm = engine::Ref<engine::Transform>(
            &limb("LeftArm", -0.29f * k, shoulder, 0.56f * k, 0.12f * k, shirt, skin, Vector3{0.1f, 0.1f, 0.1f} * k));
        figure->rightArm = engine::Ref<engine::Transform>(
            &limb("RightArm", 0.29f * k, shoulder, 0.56f * k, 0.12f * k, shirt, skin, Vector3{0.1f, 0.1f, 0.1f} * k));
        figure->torso = engine::Ref<engine::Transform>(&torso);
    });
    return *figure;
}

}  // namespace character
