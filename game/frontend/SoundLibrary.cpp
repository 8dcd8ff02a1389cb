#include "game/frontend/SoundLibrary.h"

#include "game/frontend/GameSounds.h"

namespace frontend {

const SoundLibrary& SoundLibrary::Get() {
    static const SoundLibrary library{sounds::MenuMusic(),     sounds::GameplayMusic(), sounds::Click(),
                                      sounds::LevelComplete(), sounds::LevelFail(),     sounds::CountdownTick()};
    return library;
}

}  // namespace frontend
