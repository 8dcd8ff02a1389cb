#pragma once
// Reading the designers' JSON data files. Every error names the file, the field
// (as a path such as cars[2].price) and the problem, so a bad edit is found at
// once.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& what) : std::runtime_error(what) {}
};

// Deeper nesting than this is refused when parsing: printing, copying and freeing
// a value recurse once per level, and no data file or driver line needs more.
inline constexpr int kMaxJsonDepth = 64;

// Parses `text` as one JSON value. Throws DataError whose text says what is wrong
// and where ("at cars[2].price: number overflow ..."): invalid JSON, a number too
// large for a double, nesting deeper than kMaxJsonDepth.
nlohmann::json ParseJson(const std::string& text);

// `value` as written, cut short after 40 characters, for an error message. For
// values from ParseJson, whose depth is bounded.
std::string DescribeJson(const nlohmann::json& value);

class DataNode {
public:
    DataNode(std::string file, std::string path, const nlohmann::json& json)
        : file_(std::move(file)), path_(std::move(path)), json_(&json) {}

    bool Has(const std::string& name) const;
    int Int(const std::string& name, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
    int Int(const std::string& name, int fallback, int min, int max) const;  // optional field
    float Float(const std::string& name, float min = -std::numeric_limits<float>::max(),
                float max = std::numeric_limits<float>::max()) const;
    float Float(const std::string& name, float fallback, float min, float max) const;
    bool Bool(const std::string& name) const;
    bool Bool(const std::string& name, bool fallback) const;
    std::string Text(const std::string& name) const;
    std::string Text(const std::string& name, const std::string& fallback) const;
    DataNode Object(const std::string& name) const;
    std::vector<DataNode> Array(const std::string& name, size_t minSize = 0) const;
    // The elements of this node, which must be an array.
    std::vector<DataNode> Elements() const;

    // Raises a DataError about `name` (or this node when empty).
    [[noreturn]] void Fail(const std::string& name, const std::string& problem) const;
    const nlohmann::json& json() const { return *json_; }
    const std::string& path() const { return path_; }

private:
    const nlohmann::json& Field(const std::string& name) const;
    std::string Where(const std::string& name) const;

    std::string file_;
    std::string path_;
    const nlohmann::json* json_;
};

// A loaded data file; its root must be a JSON object.
class DataFile {
public:
    static DataFile Load(const std::filesystem::path& file);  // throws DataError
    static DataFile Parse(std::string name, const std::string& text);
    DataNode root() const { return DataNode(name_, "", json_); }
    const std::string& name() const { return name_; }

private:
    DataFile(std::string name, nlohmann::json json) : name_(std::move(name)), json_(std::move(json)) {}
    std::string name_;
    nlohmann::json json_;
};

}  // namespace engine
