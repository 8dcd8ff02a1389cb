#pragma once
// The horn button: the horn sounds while the button is held (pressing calls
// `playhorn`, releasing `stophorn`; scenes may bind them instead).

#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class AudioSource;
}

class hornbtn : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    PATROL_OBJECT(hornbtn, engine::Behaviour);

    engine::Ref<engine::AudioSource> horn;

    void playhorn();
    void stophorn();
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
};
