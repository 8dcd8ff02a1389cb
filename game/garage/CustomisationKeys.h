#pragma once
// The stored keys of the customisation screens. Each joins a text with the
// vehicle's `playerID` (and an item index) in decimal, with no separator.

#include <string>
#include <string_view>

namespace garage {

// The value a purchased key holds once its item is bought; any other means not.
inline constexpr int kPurchased = 2;
// The price of every colour, tyre set, spoiler and decal.
inline constexpr int kItemPrice = 1000;

// One list of parts: the key prefix of its purchases and of its confirmed choice.
struct PartKeys {
    std::string_view purchased;  // + id + item
    std::string_view chosen;     // + id
};

inline constexpr PartKeys kColourKeys{"colorPurchased", "PlayerColor"};
inline constexpr PartKeys kTyreKeys{"tyrePurchased", "PlayerTyres"};
inline constexpr PartKeys kSpoilerKeys{"spoilerPurchased", "PlayerSpoilers"};
inline constexpr PartKeys kDecalKeys{"decalsPurchased", "PlayerDecals"};

inline std::string PurchasedKey(const PartKeys& keys, int playerID, int item) {
    return std::string(keys.purchased) + std::to_string(playerID) + std::to_string(item);
}

// The confirmed colour's key ends with the name of the record that lists the
// body renderers, so it differs in shape from the other three.
inline std::string ChosenKey(const PartKeys& keys, int playerID) {
    std::string key = std::string(keys.chosen) + std::to_string(playerID);
    if (keys.chosen == kColourKeys.chosen) key += "playerStats";
    return key;
}

}  // namespace garage
