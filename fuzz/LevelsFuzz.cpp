// levels.json: the level modes of the level-selection screens.

#include "DataFileFuzzer.h"
#include "content/garage/LevelData.h"

PATROL_DATA_FILE_FUZZER("levels.json", content::garage::ParseLevelModes(file))
