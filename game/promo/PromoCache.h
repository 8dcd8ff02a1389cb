#pragma once
// Files the promotion keeps in its folder of the data directory: the last good
// catalogue and the pictures it named, so a run without a network shows what
// the last one fetched. Writes go to a temporary file renamed into place, so a
// crash leaves the old file or the new one, never half of one. Without a
// folder nothing is kept.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace promo {

class PromoCache {
public:
    explicit PromoCache(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    bool enabled() const { return !folder_.empty(); }
    std::optional<std::string> Read(const std::string& name) const;
    // False with `error` saying why (no folder, a full disk, no permission).
    bool Write(const std::string& name, std::string_view bytes, std::string& error) const;

    // The file name a downloaded address is kept under.
    static std::string FileFor(std::string_view address);
    static constexpr const char* kCatalogueFile = "catalogue.json";

private:
    std::filesystem::path folder_;
};

}  // namespace promo
