/*
 * Converts an identifier set to and from a reflection value. Both directions walk the same list of
 * member pointers, so writing and reading cannot disagree about the order.
 */
#pragma once
// Lets reflection read and write an identifier set as a list of eleven texts
// in the record's field order (admobAppID first, Vireo_RewardedVideo last).

#include <array>
#include <string>

#include "engine/core/ValueTraits.h"
#include "game/ads/admobADIDs.h"

namespace Corvane_Mediation::detail {
// A new text in admobADIDs is neither saved nor read until it is added here and the count 11 is
// raised. Changing the order gives lists already written a different meaning, as entries carry no
// names.
inline std::array<std::string admobADIDs::*, 11> IdentifierFields() {
    return {&admobADIDs::admobAppID,
            &admobADIDs::banner1,
            &admobADIDs::banner2,
            &admobADIDs::interstitialID,
            &admobADIDs::rewardedVideo,
            &admobADIDs::bigBannerID,
            &admobADIDs::rewardInterstitial,
            &admobADIDs::appOpenID,
            &admobADIDs::VireoId,
            &admobADIDs::Vireo_Interstitial_ID,
            &admobADIDs::Vireo_RewardedVideo};
}
}  // namespace Corvane_Mediation::detail

template <>
struct engine::ValueTraits<Corvane_Mediation::admobADIDs> {
    static constexpr const char* kName = "identifier set";
    static Value To(const Corvane_Mediation::admobADIDs& ids) {
        Value::List list;
        for (auto field : Corvane_Mediation::detail::IdentifierFields()) list.push_back(ids.*field);
        return list;
    }
    static bool From(const Value& v, Corvane_Mediation::admobADIDs& out, std::string& error) {
        const auto fields = Corvane_Mediation::detail::IdentifierFields();
        // Refused without setting `error`, unlike the two refusals below.
        if (!v.is<Value::List>()) return false;
        const Value::List& list = v.as<Value::List>();
        if (list.size() != fields.size()) {
            error =
                "an identifier set has " + std::to_string(fields.size()) + " texts, not " + std::to_string(list.size());
            return false;
        }
        // Filled in a local set first, so `out` keeps its old value if a later entry is refused.
        Corvane_Mediation::admobADIDs ids;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (!list[i].is<std::string>()) {
                // Counted from one: a bad list[2] is reported as "identifier 3 is not a text".
                error = "identifier " + std::to_string(i + 1) + " is not a text";
                return false;
            }
            ids.*fields[i] = list[i].as<std::string>();
        }
        out = std::move(ids);
        return true;
    }
};
