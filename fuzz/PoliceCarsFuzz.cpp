// police_cars.json: the garage's cars, their prices, statistics and colours.

#include "DataFileFuzzer.h"
#include "content/garage/PoliceCarData.h"

PATROL_DATA_FILE_FUZZER("police_cars.json", content::garage::ParsePoliceCars(file))
