// A downloaded promotion catalogue and picture: whatever the bytes, the parser
// and the decoder answer (a catalogue or an error) and never crash, and a
// catalogue they accept reads back the same after it is written out.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/promo/PromoCatalogue.h"
#include "game/promo/PromoImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto catalogue = promo::ParseCatalogue(bytes, error)) {
        const auto again = promo::ParseCatalogue(promo::CatalogueToJson(*catalogue), error);
        if (!again || !(*again == *catalogue)) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    error.clear();
    if (!promo::DecodeImage(bytes, error) && error.empty()) __builtin_trap();
    return 0;
}
