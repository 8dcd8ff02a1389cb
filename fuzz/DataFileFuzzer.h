#pragma once
// One libFuzzer entry point for a data-file loader: the input is the file's text,
// parsed as DataFile::Parse does and handed to `parse`. A loader may refuse any
// input, but only with an engine::DataError: anything else escaping (another
// exception, a crash, a sanitizer finding) is a finding.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/DataFile.h"

#define PATROL_DATA_FILE_FUZZER(fileName, parse)                                     \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {        \
        const std::string text(reinterpret_cast<const char*>(data), size);           \
        try {                                                                        \
            const engine::DataFile file = engine::DataFile::Parse(fileName, text);   \
            (void)(parse);                                                           \
        } catch (const engine::DataError& error) {                                   \
            /* The message names the file first, whatever the input. */              \
            if (std::string(error.what()).rfind(fileName, 0) != 0) __builtin_trap(); \
        }                                                                            \
        return 0;                                                                    \
    }
