/*
 * Fills a world with a repeatable load for the renderer: a ground, a near-square grid of boxes,
 * one directional light and a main camera whose place depends on the grid's depth. All variety
 * comes from arithmetic on the box index, so two runs with the same count give the same scene. The
 * boxes share one mesh and eight materials.
 */
#include "content/sandbox/BoxField.h"

#include <array>
#include <cmath>
#include <string>

#include "content/sandbox/Props.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshShapes.h"

namespace content {

// The number of boxes must be positive, because the column count taken from it is a divisor for
// the rows and for the camera's depth. Ten boxes give 4 columns and rows 0 to 2, the last one only
// partly filled.
void BuildBoxField(engine::World& world, int boxes) {
    using sandbox::MakeProp;
    using sandbox::SolidMaterial;
    MakeProp(world, "Ground", engine::shapes::Plane(400, 400, 8), SolidMaterial("Ground", {0.35f, 0.40f, 0.35f, 1}),
             {{0, 0, 90}});
    std::array<std::shared_ptr<engine::Material>, 8> palette;
    for (size_t i = 0; i < palette.size(); ++i) {
        // Goes once round the colour circle in eight steps. The three channels are cosines a third
        // of a turn apart, so index 0 gives about (1, 0.26, 0.26), a red.
        const float hue = static_cast<float>(i) / static_cast<float>(palette.size());
        palette[i] = SolidMaterial("Box " + std::to_string(i), {0.5f + 0.5f * std::cos(6.283f * hue),
                                                                0.5f + 0.5f * std::cos(6.283f * (hue - 0.33f)),
                                                                0.5f + 0.5f * std::cos(6.283f * (hue - 0.67f)), 1});
    }
    auto box = engine::shapes::Box();
    // Rows across the view, every box inside the camera's frustum.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(boxes))));
    auto& field = world.CreateGameObject("Boxes");
    for (int i = 0; i < boxes; ++i) {
        const int row = i / columns, column = i % columns;
        // Cycles through 1, 3, 5, 2, 4, so neighbours in a row differ in height.
        const float height = 1 + static_cast<float>((i * 37) % 5);
        // Half the height as y puts the base on the ground. Boxes stand 3 apart and are 1.6 wide,
        // about 2.3 across the diagonal, so they do not touch whatever their turn.
        MakeProp(world, "Box", box, palette[static_cast<size_t>(i) % palette.size()],
                 {{(static_cast<float>(column) - static_cast<float>(columns) / 2) * 3, height / 2,
                   10 + static_cast<float>(row) * 3},
                  {0, static_cast<float>((i * 13) % 90), 0},
                  {1.6f, height, 1.6f}},
                 &field.transform());
    }

    auto& sun = world.Create<engine::Light>("Sun");
    sun.SetType(engine::LightType::Directional);
    sun.transform().SetEulerAngles({45, -35, 0});
    auto& camera = world.Create<engine::Camera>("Main Camera");
    camera.gameObject().SetTag(std::string(engine::Camera::kMainCameraTag));
    camera.SetFarClipPlane(600);
    // Roughly where the last row ends. A hundred boxes give 10 + 10 * 3 = 40, which puts the
    // camera at (0, 24, -10) looking at z 22, while the rows run from 10 to 37.
    const float depth = 10 + static_cast<float>(boxes / columns) * 3;
    camera.transform().SetPosition({0, depth * 0.6f, -depth * 0.25f});
    camera.transform().LookAt(engine::Vector3(0, 0, depth * 0.55f));
}

}  // namespace content
