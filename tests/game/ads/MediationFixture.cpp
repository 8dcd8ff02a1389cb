/*
 * Gives a test its own temporary directory for configuration files and removes it with its
 * contents afterwards.
 */
#include "MediationFixture.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace ads_test {

DataDir::DataDir() {
    static std::atomic<int> next{0};
    path_ = std::filesystem::temp_directory_path() /
            ("mediation-test-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::filesystem::create_directories(path_);
}

DataDir::~DataDir() {
    // The overload with an error code reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void DataDir::Write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name) << text;
}

}  // namespace ads_test
