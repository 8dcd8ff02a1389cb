#pragma once
// Web addresses of the app store pages the menu opens: the store's address
// (a setting), a fixed path, and an optional "id" query whose value is
// percent-encoded, so a developer name with spaces or '&' stays one value.

#include <string>
#include <string_view>

namespace frontend {

// Every byte outside the unreserved set (letters, digits, "-._~") as %XX.
std::string PercentEncode(std::string_view text);

// `store` + `path` (one '/' between them, whatever `store` ends with), plus
// "?id=" and the encoded `id` when `id` is not empty.
std::string StoreLink(std::string_view store, std::string_view path, std::string_view id = {});

}  // namespace frontend
