#pragma once
// A fresh folder per test (removed afterwards) and a log sink that captures lines
// instead of printing them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace prefs_test {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink_.SetEcho(nullptr);
        sink_.SetCapture(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised test names hold '/', which must not nest folders.
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() / ("patrol-prefs-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    const fs::path& dir() const { return dir_; }
    fs::path file() const { return dir_ / "prefs.sqlite"; }

    // Entries of the test folder whose names start with `prefix`, sorted.
    std::vector<fs::path> Entries(const std::string& prefix) const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    engine::LogSink& sink() { return sink_; }

private:
    engine::LogSink sink_;
    engine::LogSink::Scope scope_{sink_};
    fs::path dir_;
};

}  // namespace prefs_test
