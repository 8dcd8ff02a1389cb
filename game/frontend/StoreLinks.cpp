/*
 * Builds page addresses by joining store and path as they come and percent-encoding the id alone.
 */
#include "game/frontend/StoreLinks.h"

namespace frontend {
namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Goes through unsigned char because plain char may be signed, and a byte such as 0xC3
        // could then index kHex with a negative number. As unsigned it gives "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// Slashes are trimmed on both sides of the joint: "s//", "/p" and id "a b" give "s/p?id=a%20b".
std::string StoreLink(std::string_view store, std::string_view path, std::string_view id) {
    while (!store.empty() && store.back() == '/') store.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::string link(store);
    link += '/';
    link += path;
    if (!id.empty()) link += "?id=" + PercentEncode(id);
    return link;
}

}  // namespace frontend
