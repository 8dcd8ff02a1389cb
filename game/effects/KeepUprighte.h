#pragma once
// The same behaviour as KeepUpright, under the second name scenes use.

#include "game/effects/KeepUpright.h"

class KeepUprighte : public KeepUpright {
    PATROL_OBJECT(KeepUprighte, KeepUpright);
};
