/*
 * Turns JSON text into checked values whose errors name the file, the field's path and the
 * problem. DataFile parses a document through ParseJson, whose SAX builder follows the position as
 * it reads, and hands out a root DataNode. Each node carries the file name and its own path, and a
 * nested object or list extends that path. The typed readers share Field for lookup and Fail for
 * reporting. Nodes point into the DataFile's JSON, so the file must outlive them and stay in place
 * while they are used.
 */
#include "engine/core/DataFile.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {
namespace {

// Wording for error messages. Integers and floats differ here, so refusing 2.5 as an integer reads
// "expected an integer, got a number".
const char* KindOf(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "true/false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::string:
            return "text";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// Builds the value the way nlohmann's own parser does, and in addition knows
// where in the document it is, to say so in an error, and how deep, to stop early.
class LimitedBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit LimitedBuilder(nlohmann::json& root) : root_(root) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(nlohmann::json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(nlohmann::json::object()); }
    bool key(string_t& name) override {
        // The key arrives before its value, so it is kept for Place to store under and for Where
        // to report.
        frames_.back().key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(nlohmann::json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) override {
        error_ = ex.what();
        return false;
    }

    // The problem, with the place it was found; empty when the parse succeeded.
    std::string Error() const {
        if (error_.empty()) return {};
        const std::string where = Where();
        return where.empty() ? error_ : "at " + where + ": " + error_;
    }

private:
    struct Frame {
        nlohmann::json* container;
        std::string key;   // the member being read, in an object
        size_t index = 0;  // the element being read, in a list
    };

    // Stores a value at the current position and returns where it now lives. With no open
    // container it becomes the root; a repeated member name overwrites the earlier value. Open
    // keeps the returned pointer in a frame: it stays valid because a parent list takes no further
    // element until the child is closed.
    nlohmann::json* Place(nlohmann::json value) {
        if (frames_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& frame = frames_.back();
        if (frame.container->is_object()) return &((*frame.container)[frame.key] = std::move(value));
        frame.container->push_back(std::move(value));
        ++frame.index;
        return &frame.container->back();
    }
    bool Put(nlohmann::json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(nlohmann::json container) {
        // The outermost container is level 1, so 64 may be open at once and the 65th is refused
        // before it is stored. Returning false ends the parse.
        if (frames_.size() >= static_cast<size_t>(kMaxJsonDepth)) {
            error_ = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        nlohmann::json* placed = Place(std::move(container));
        // A list counts its element once it is closed, so the index names it while open.
        if (frames_.size() > 0 && frames_.back().container->is_array()) --frames_.back().index;
        frames_.push_back({placed, {}, 0});
        return true;
    }
    bool Close() {
        frames_.pop_back();
        // After the pop, back() is the parent; counting the closed child here makes up for the
        // step back in Open.
        if (!frames_.empty() && frames_.back().container->is_array()) ++frames_.back().index;
        return true;
    }
    // Joins the open frames into a path. For {"a":[5,{"b": the root frame holds key a; the 5 moved
    // the list index to 1 and the open object leaves it there; the inner frame holds b, giving
    // a[1].b. An object whose first key hasn't been read yet ends the path.
    std::string Where() const {
        std::string out;
        for (const Frame& frame : frames_) {
            if (frame.container->is_object()) {
                if (frame.key.empty()) break;
                if (!out.empty()) out += '.';
                out += frame.key;
            } else {
                out += "[" + std::to_string(frame.index) + "]";
            }
        }
        return out;
    }

    nlohmann::json& root_;
    std::vector<Frame> frames_;
    std::string error_;
};

}  // namespace

nlohmann::json ParseJson(const std::string& text) {
    nlohmann::json root;
    LimitedBuilder builder(root);
    bool ok = false;
    try {
        // Syntax errors and the depth limit come back as false, with the text kept in the builder;
        // the catch turns exceptions thrown by the library itself into DataError as well.
        ok = nlohmann::json::sax_parse(text, &builder);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(e.what());
    }
    if (!ok) throw DataError(builder.Error());
    return root;
}

std::string DescribeJson(const nlohmann::json& value) {
    constexpr size_t kMaxExcerpt = 40;
    // `replace` keeps invalid UTF-8 from throwing; the depth is bounded by ParseJson.
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A list whose compact dump has 100 characters becomes its first 40, then "... (a list, 100
    // characters)".
    if (text.size() <= kMaxExcerpt) return text;
    const char* kind = value.is_array() ? "a list, " : value.is_object() ? "an object, " : "";
    return text.substr(0, kMaxExcerpt) + "... (" + kind + std::to_string(text.size()) + " characters)";
}

// An empty name means the node itself. With path cars[2], the name price gives cars[2].price; at
// the root, where the path is empty, it gives just price.
std::string DataNode::Where(const std::string& name) const {
    if (name.empty()) return path_.empty() ? "(top level)" : path_;
    return path_.empty() ? name : path_ + "." + name;
}

void DataNode::Fail(const std::string& name, const std::string& problem) const {
    throw DataError(file_ + ": " + Where(name) + ": " + problem);
}

// False also when the node isn't an object, so an optional reader then returns its fallback where
// a required one fails.
bool DataNode::Has(const std::string& name) const {
    return json_->is_object() && json_->contains(name);
}

const nlohmann::json& DataNode::Field(const std::string& name) const {
    if (!json_->is_object()) Fail("", std::string("expected an object, got ") + KindOf(*json_));
    auto it = json_->find(name);
    if (it == json_->end()) Fail(name, "missing");
    return *it;
}

// Goes through double, which holds every int exactly. A float with no fraction counts as an
// integer, so 3.0 reads as 3 while 3.5 is refused. The range is tested before the cast, because
// casting a double outside int's range is undefined.
int DataNode::Int(const std::string& name, int min, int max) const {
    const nlohmann::json& v = Field(name);
    double d = 0;
    if (v.is_number_integer() || v.is_number_unsigned())
        d = v.get<double>();
    else if (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>())
        d = v.get<double>();
    else
        Fail(name, std::string("expected an integer, got ") + KindOf(v));
    if (d < min || d > max)
        Fail(name, "must be between " + std::to_string(min) + " and " + std::to_string(max) + ", got " + v.dump());
    return static_cast<int>(d);
}

// The fallback serves an absent field only and isn't itself range-checked; a field present as null
// still fails. Both bounds must be given: Int(name, 5) picks the other overload and means a
// minimum of 5.
int DataNode::Int(const std::string& name, int fallback, int min, int max) const {
    return Has(name) ? Int(name, min, max) : fallback;
}

float DataNode::Float(const std::string& name, float min, float max) const {
    const nlohmann::json& v = Field(name);
    if (!v.is_number()) Fail(name, std::string("expected a number, got ") + KindOf(v));
    const double d = v.get<double>();
    // Written as a negated test so that NaN would fail too.
    if (!(d >= min && d <= max)) {
        std::ostringstream range;
        range << "must be between " << min << " and " << max << ", got " << v.dump();
        Fail(name, range.str());
    }
    return static_cast<float>(d);
}

float DataNode::Float(const std::string& name, float fallback, float min, float max) const {
    return Has(name) ? Float(name, min, max) : fallback;
}

bool DataNode::Bool(const std::string& name) const {
    const nlohmann::json& v = Field(name);
    if (!v.is_boolean()) Fail(name, std::string("expected true or false, got ") + KindOf(v));
    return v.get<bool>();
}

bool DataNode::Bool(const std::string& name, bool fallback) const {
    return Has(name) ? Bool(name) : fallback;
}

std::string DataNode::Text(const std::string& name) const {
    const nlohmann::json& v = Field(name);
    if (!v.is_string()) Fail(name, std::string("expected text, got ") + KindOf(v));
    return v.get<std::string>();
}

std::string DataNode::Text(const std::string& name, const std::string& fallback) const {
    return Has(name) ? Text(name) : fallback;
}

DataNode DataNode::Object(const std::string& name) const {
    const nlohmann::json& v = Field(name);
    if (!v.is_object()) Fail(name, std::string("expected an object, got ") + KindOf(v));
    return DataNode(file_, Where(name), v);
}

std::vector<DataNode> DataNode::Array(const std::string& name, size_t minSize) const {
    const nlohmann::json& v = Field(name);
    if (!v.is_array()) Fail(name, std::string("expected a list, got ") + KindOf(v));
    if (v.size() < minSize)
        Fail(name, "needs at least " + std::to_string(minSize) + " entries, has " + std::to_string(v.size()));
    // Wraps the list in a node carrying its path, so that Elements names the entries cars[0],
    // cars[1] and so on.
    return DataNode(file_, Where(name), v).Elements();
}

std::vector<DataNode> DataNode::Elements() const {
    if (!json_->is_array()) Fail("", std::string("expected a list, got ") + KindOf(*json_));
    std::vector<DataNode> out;
    for (size_t i = 0; i < json_->size(); ++i)
        out.emplace_back(file_, path_ + "[" + std::to_string(i) + "]", (*json_)[i]);
    return out;
}

DataFile DataFile::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // Only the bare file name is passed on, so later errors show it without the directory, unlike
    // the failure to open above.
    return Parse(file.filename().string(), text.str());
}

DataFile DataFile::Parse(std::string name, const std::string& text) {
    nlohmann::json json;
    try {
        json = ParseJson(text);
    } catch (const DataError& e) {
        throw DataError(name + ": not valid JSON (" + e.what() + ")");
    }
    if (!json.is_object()) throw DataError(name + ": the top level must be an object, got " + KindOf(json));
    return DataFile(std::move(name), std::move(json));
}

}  // namespace engine
