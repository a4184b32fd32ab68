/*
 * Scans an address by hand, either to find what is wrong with it or to make a form of it for the
 * log. The checks run from general to specific (length, control characters, scheme, slashes,
 * host), and the first to fail supplies the message. Both functions end the authority at the first
 * slash, question mark or hash and drop what precedes its last at sign.
 */
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine::platform {
namespace {

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The backslash is escaped as well, so that \x0A typed literally in an address comes out as
// \x5Cx0A and cannot be mistaken for a real newline.
std::string escaped(std::string_view s) {
    std::string out;
    for (unsigned char c : s) {
        if (isControl(c) || c == '"' || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

std::string webAddressProblem(std::string_view url) {
    if (url.empty()) return "the address is empty";
    if (url.size() > kMaxWebAddressBytes) {
        return "the address is " + std::to_string(url.size()) + " bytes long, more than the " +
               std::to_string(kMaxWebAddressBytes) + " allowed";
    }
    for (size_t i = 0; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (isControl(c)) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "the address holds a control character (byte 0x%02X at %zu)", c,
                          i);
            return buf;
        }
    }
    const size_t colon = url.find(':');
    const std::string scheme = lower(url.substr(0, colon == std::string_view::npos ? 0 : colon));
    if (colon == std::string_view::npos || (scheme != "http" && scheme != "https")) {
        return colon == std::string_view::npos || scheme.empty()
                   ? "the address has no scheme; only http:// and https:// addresses are allowed"
                   : "the scheme \"" + escaped(scheme) + "\" is not allowed; only http:// and https:// are";
    }
    // colon + 1 is at most the size, where substr gives an empty view instead of throwing; passing
    // this test also makes colon + 3 a valid start below.
    if (url.substr(colon + 1, 2) != "//") {
        return "the address does not go on with \"//\" after \"" + scheme + ":\"";
    }
    std::string_view authority = url.substr(colon + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const size_t at = authority.rfind('@');
    // User and password go first, or the colon in "user:pw@host:80" would end the host too early.
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    if (!host.empty() && host.front() == '[') {
        // An IPv6 literal has colons of its own, so it is cut after the bracket: "[::1]:8080"
        // gives "[::1]". An empty "[]" or a missing closing bracket counts as no host.
        host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
        if (host.size() <= 2 || host.back() != ']') host = {};
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return "the address has no host";
    return {};
}

std::string webAddressForLog(std::string_view url) {
    std::string_view shown = url;
    std::string prefix;
    const size_t sep = shown.find("://");
    if (sep != std::string_view::npos) {
        prefix = std::string(shown.substr(0, sep + 3));
        shown.remove_prefix(sep + 3);
        const size_t authorityEnd = std::min(shown.find_first_of("/?#"), shown.size());
        const size_t at = shown.substr(0, authorityEnd).rfind('@');
        if (at != std::string_view::npos) shown.remove_prefix(at + 1);
    }
    shown = shown.substr(0, shown.find_first_of("?#"));
    std::string out = escaped(prefix) + escaped(shown);
    // Measured after escaping, since one control byte grows to four characters; 117 bytes and
    // three dots make 120.
    if (out.size() > 120) out = out.substr(0, 117) + "...";
    return out;
}

}  // namespace engine::platform
