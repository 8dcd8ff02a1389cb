#pragma once
// One remote-configuration value. Values travel as text, as the server sends
// them, and are read as the type the caller asks for.

#include <cstdint>
#include <string>

namespace analytics {

// Static: neither the server nor the defaults have the key (reads false, 0, "").
enum class ValueSource { Static, Default, Remote };

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    // True for "true", "1", "yes", "on" (any case); false for anything else.
    bool BooleanValue() const;
    // The whole number the text holds (a fraction is cut off); 0 when it is none.
    int64_t LongValue() const;
    double DoubleValue() const;
    const std::string& StringValue() const { return text_; }
    ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

}  // namespace analytics
