#pragma once
// A designers' data file broken one edit at a time, each edit to be refused
// with a message that names what is wrong.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/DataFile.h"

namespace testing_support {

struct DataFileEdit {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* error;  // a part of the refusal's message
};

// Applies each edit to the JSON `text` of `fileName` and expects `parse`,
// given the edited file, to throw a DataError holding the edit's `error`.
template <typename Parse>
void ExpectEachEditRefused(const char* fileName, std::string_view text, std::span<const DataFileEdit> edits,
                           Parse parse) {
    for (const DataFileEdit& broken : edits) {
        SCOPED_TRACE(broken.what);
        nlohmann::json file = nlohmann::json::parse(text);
        broken.edit(file);
        try {
            parse(engine::DataFile::Parse(fileName, file.dump()));
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& error) {
            EXPECT_NE(std::string(error.what()).find(broken.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace testing_support
