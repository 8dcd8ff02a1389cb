#pragma once
// A fresh folder under the system's temporary one, unique to this process and
// object, removed with its contents when it goes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class TempDir {
public:
    // `label` names the folder, so a folder left by a crashed run says whose it is.
    explicit TempDir(std::string_view label = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `text` to the file `name` in the folder, replacing what was there.
    void Write(const std::string& name, std::string_view text) const;
    // The lines of the file `name`, without their line ends; none when it is missing.
    std::vector<std::string> Lines(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
