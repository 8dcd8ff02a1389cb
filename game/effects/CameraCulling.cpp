/*
 * Chooses one set of three scenery distances at the start, writes it into the per-layer list and
 * hands the whole list to the camera. Later changes go through Update, which works only while its
 * flag is raised and then lowers it. Both paths fill the list first and call Apply second, because
 * the camera receives the values only there.
 */
#include "game/effects/CameraCulling.h"

#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "game/boot/PrefsManager.h"

PATROL_REFLECT(CameraCulling) {
    type.field("camera", &CameraCulling::camera);
    type.field("distances", &CameraCulling::distances);
    type.field("LargeDistance", &CameraCulling::LargeDistance);
    type.field("MedDistance", &CameraCulling::MedDistance);
    type.field("SmallDistance", &CameraCulling::SmallDistance);
    type.field("LowLargeDistance", &CameraCulling::LowLargeDistance);
    type.field("LowMedDistance", &CameraCulling::LowMedDistance);
    type.field("LowSmallDistance", &CameraCulling::LowSmallDistance);
    type.field("LowSmallCameraFar", &CameraCulling::LowSmallCameraFar);
    type.field("updatevalue", &CameraCulling::updatevalue);
}

void CameraCulling::Start() {
    camera = GetComponent<engine::Camera>();
    // Either condition is enough: 2560 MB counts as weak at any quality, 2561 MB only at the low
    // one.
    const bool weak =
        engine::SystemInfo::systemMemorySize() < kWeakDeviceMegabytes || PrefsManager::GetGameQuality() == kLowQuality;
    if (weak) {
        SetSceneryDistances(LowLargeDistance, LowMedDistance, LowSmallDistance);
        if (camera) camera->SetFarClipPlane(LowSmallCameraFar);
    } else {
        SetSceneryDistances(LargeDistance, MedDistance, SmallDistance);
    }
    Apply();
    // A flag already raised in the scene acts at once and replaces the short distances, but not
    // the far plane.
    Update();
}

void CameraCulling::Update() {
    if (!updatevalue) return;
    SetSceneryDistances(LargeDistance, MedDistance, SmallDistance);
    Apply();
    updatevalue = false;
}

// A list set shorter in a scene is padded, so the three scenery entries exist.
void CameraCulling::SetSceneryDistances(float large, float medium, float small) {
    // A list of 10 grows to 15; a longer one keeps its size and its other layers' values.
    if (distances.size() <= kSmallLayer) distances.resize(kSmallLayer + 1, 0.0f);
    distances[kLargeLayer] = large;
    distances[kMediumLayer] = medium;
    distances[kSmallLayer] = small;
}

void CameraCulling::Apply() {
    if (camera) camera->SetLayerCullDistances(distances);
}
