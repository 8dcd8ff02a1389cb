#pragma once
// `rotate`: each frame its local rotation is a roll about the forward axis of
// the frame's own length x 360 degrees. The angle does not add up, so the
// object jitters with the frame rate rather than spinning (a loading
// indicator's flicker).

#include "engine/core/World.h"

class rotate : public engine::Behaviour {
    PATROL_OBJECT(rotate, engine::Behaviour);

    void Update() override;
};
