/*
 * Checks an address and returns the first problem as a phrase that can follow the address in a
 * message, or an empty string when there is none. The scheme is tested first, then every character
 * and escape, and last the host and port cut out of the rest.
 */
#include "engine/device/WebAddress.h"

#include <cctype>
#include <cstdio>

namespace engine {
namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// RFC 3986: unreserved and reserved characters, plus '%' for escapes.
bool IsAddressCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
    return kAllowed.find(c) != std::string_view::npos;
}

// Spaces, control characters and bytes outside ASCII are described in words, so only visible ASCII
// is quoted in the message.
std::string Describe(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ' ') return "a space";
    if (byte < 0x20 || byte == 0x7f) return "a control character";
    if (byte >= 0x80) return "a character outside ASCII (it must be percent-encoded)";
    char text[32];
    std::snprintf(text, sizeof text, "the character '%c'", c);
    return text;
}

std::string HostProblem(std::string_view authority) {
    if (authority.empty()) return "it has no host";
    // Text before an '@' is user information, though it can look like the host.
    if (authority.find('@') != std::string_view::npos) return "it carries a user name before the host";
    const size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty()) return "it has no host";
    // Narrower than IsAddressCharacter: a bracketed IPv6 host is refused at its '['.
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.')
            return "its host contains " + Describe(c);
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        // Five digits are the length of the highest port, 65535.
        if (port.empty() || port.size() > 5) return "its port is not a number";
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return "its port is not a number";
    }
    return {};
}

}  // namespace

std::string WebAddressProblem(std::string_view address) {
    size_t schemeEnd = 0;
    if (StartsWithNoCase(address, "https://"))
        schemeEnd = 8;
    else if (StartsWithNoCase(address, "http://"))
        schemeEnd = 7;
    else
        return "only http and https addresses can be opened";
    for (size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        if (!IsAddressCharacter(c)) return "it contains " + Describe(c);
        // The length test comes first and keeps both lookups in range: a '%' at index 8 of 10
        // characters is refused before index 10 is read.
        if (c == '%' && (i + 2 >= address.size() || !IsHex(address[i + 1]) || !IsHex(address[i + 2])))
            return "it has a '%' that is not followed by two hex digits";
    }
    const std::string_view rest = address.substr(schemeEnd);
    // The authority ends at the first '/', '?' or '#'; without one, npos takes the whole rest.
    return HostProblem(rest.substr(0, rest.find_first_of("/?#")));
}

}  // namespace engine
