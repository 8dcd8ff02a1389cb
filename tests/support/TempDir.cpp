/*
 * Creates an empty folder for a test, writes and reads small files in it and deletes it at the
 * end.
 */
#include "TempDir.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir(std::string_view label) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("patrol-" + std::string(label) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Process ids are reused, so a crashed run may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, std::string_view text) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << text;
    // Also catches a failed open, after which the write does nothing.
    if (!out) throw std::runtime_error("cannot write " + (path_ / name).string());
}

std::vector<std::string> TempDir::Lines(const std::string& name) const {
    std::ifstream in(path_ / name);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace testing_support
