// ads.json: what the simulated ad networks do.

#include "DataFileFuzzer.h"
#include "platform/adsdk/AdsConfigFile.h"

PATROL_DATA_FILE_FUZZER("ads.json", adsdk::ParseAdsConfig(file.root()))
