/*
 * Reads and replaces whole files, as raw bytes, in the one folder the cache was built with. An
 * empty folder path turns both off: Read gives nothing and Write fails with an error. FileFor
 * turns an address into the name that callers then pass to Read and Write.
 */
#include "game/promo/PromoCache.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace promo {

std::optional<std::string> PromoCache::Read(const std::string& name) const {
    if (!enabled()) return std::nullopt;
    std::ifstream in(folder_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

bool PromoCache::Write(const std::string& name, std::string_view bytes, std::string& error) const {
    if (!enabled()) {
        error = "no data folder";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        error = "cannot make " + folder_.string() + " (" + ec.message() + ")";
        return false;
    }
    const std::filesystem::path target = folder_ / name;
    const std::filesystem::path temporary = folder_ / (name + ".part");
    {
        // The inner scope closes the stream before the rename, which some platforms refuse on an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Bytes may still sit in the stream's buffer; flushing here lets the test below see a full
        // disk.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        // The text is built first because remove() below reuses ec.
        error = "cannot replace " + target.string() + " (" + ec.message() + ")";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

// FNV-1a over the address: stable across runs, and a file name whatever the
// address holds.
std::string PromoCache::FileFor(std::string_view address) {
    uint64_t hash = 14695981039346656037ull;
    // Without the unsigned cast, a byte such as 0xE9 would sign-extend where char is signed and
    // give another hash.
    for (char c : address) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "image-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

}  // namespace promo
