// gameplay_levels.json: every challenge level and free-roam variant.

#include "DataFileFuzzer.h"
#include "content/levels/LevelCatalogue.h"

PATROL_DATA_FILE_FUZZER("gameplay_levels.json", content::levels::ParseLevelCatalogue(file))
