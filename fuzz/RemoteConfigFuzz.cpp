// remote_config.json: the remote switches, read on the SDK's callback thread.

#include "DataFileFuzzer.h"
#include "platform/analytics/RemoteConfig.h"

PATROL_DATA_FILE_FUZZER("remote_config.json", analytics::RemoteConfig::ParseServerValues(file.root()))
