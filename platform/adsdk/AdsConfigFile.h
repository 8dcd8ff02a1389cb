#pragma once
// Reading ads.json (its format is in AdsConfig.h). A missing file means the
// defaults, silently; a bad one (not JSON, a wrong type, an unknown network,
// format or field) gets one error line naming the file and the problem, and the
// defaults are used whole, so a half-read file never mixes with them.

#include <filesystem>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "platform/adsdk/AdsConfig.h"

namespace adsdk {

inline constexpr const char* kAdsConfigFileName = "ads.json";

// Throws engine::DataError naming the file, the field and the problem.
AdsConfig ParseAdsConfig(const engine::DataNode& root);

// `dataDirectory`/ads.json, or the defaults when the folder is empty or the file missing.
AdsConfig LoadAdsConfig(const std::filesystem::path& dataDirectory, engine::LogSink& log);

}  // namespace adsdk
