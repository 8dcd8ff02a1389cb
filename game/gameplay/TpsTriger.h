#pragma once
// On the walking character: standing at a car's handle ("HandleTrigger")
// offers the get-in button and makes that car the one at hand; the police AI
// route then heads for it. Walking away takes the offer back.

#include "engine/core/World.h"

class TpsTriger : public engine::Behaviour {
    PATROL_OBJECT(TpsTriger, engine::Behaviour);

    static constexpr const char* kHandleTag = "HandleTrigger";

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void AtHandle(engine::Collider& handle);
};
