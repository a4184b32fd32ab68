/*
 * Reads text resources, derives a device identifier, fetches the start of a web page and escapes
 * text for addresses, next to a few hooks with fixed answers. Nothing is kept between calls.
 * Failures in reading or fetching come back as empty results; only the resource reader also logs a
 * warning. The identifier is built on Md5Sum, whose definition is chosen per build.
 */
#include "game/util/DeviceHelpers.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Utf8.h"
#include "engine/platform/platform.h"

namespace thimble::TorvelUtils {

namespace {

void warn(const std::string& line) {
    if (engine::Runtime::exists()) engine::log().warning(line);
}

constexpr char kUpperHex[] = "0123456789ABCDEF";

}  // namespace

std::vector<std::string> GetLinesFromFile(std::string_view file) {
    std::optional<std::string> text;
    try {
        text = engine::assets::database().readText(file);
    } catch (const engine::assets::AssetError& e) {
        warn(std::string("util: GetLinesFromFile: ") + e.what());
        return {};
    }
    if (!text) {
        warn("util: GetLinesFromFile: there is no text resource \"" + std::string(file) + "\" (" +
             std::string(file) + ".txt in the content folder)");
        return {};
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text->size()) {
        // A find that fails gives npos, which min turns into the end of the text. "a\r\n\r\nb"
        // yields "a", then an empty piece that is skipped, then "b"; a lone "\n" does not split
        // and stays in its line.
        const std::size_t end = std::min(text->find("\r\n", start), text->size());
        if (end > start) lines.push_back(text->substr(start, end - start));
        // Steps over the two bytes of the break. After the last piece this passes the text's size,
        // which ends the loop.
        start = end + 2;
    }
    return lines;
}

std::string GetAndroidAdMobID() {
    std::string id = Md5Sum(engine::platform::deviceInfo().deviceId());
    // Only a to f need changing, since Md5Sum writes lower-case hexadecimal digits.
    for (char& c : id)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return id;
}

std::string GetHtmlFromUri(std::string_view resource, float timeoutSeconds) {
    const engine::platform::HttpResponse response = engine::platform::http().get(resource, timeoutSeconds);
    if (!response.error.empty() || response.status < 200 || response.status > 298) return {};
    std::string out;
    std::string_view body = response.body;
    int chars = 0;
    for (; chars < kHtmlChars && !body.empty(); ++chars) {
        // Each turn counts one character but removes all its bytes, so the limit never cuts a
        // multi-byte character in half.
        const std::size_t n = engine::utf8SequenceLength(body);
        if (n == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no character
            body.remove_prefix(1);
        } else {
            out += body.substr(0, n);
            body.remove_prefix(n);
        }
    }
    // A body of "abc" gets 77 NULs, and an empty body with a good status gets 80. An empty result
    // therefore means failure, not an empty page.
    out.append(static_cast<std::size_t>(kHtmlChars - chars), '\0');
    return out;
}

// Separators are escaped too, so pass one part of an address, not a whole one: "a/b" becomes
// "a%2Fb". Text that is already escaped is escaped again, "%20" becoming "%2520".
std::string MyEscapeURL(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    for (const char ch : url) {
        // Bytes from 0x80 up could be negative as plain char and would then index outside the
        // digit table below.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += ch;
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += '%';
            out += kUpperHex[c >> 4];
            out += kUpperHex[c & 0xF];
        }
    }
    return out;
}

bool CheckInternet() {
    return true;
}

std::string GetTextFromSmartLoc(std::string_view) {
    return {};
}

void ShowMessage(std::string_view, std::string_view) {}

void ShowNoAdAvailable() {}

}  // namespace thimble::TorvelUtils
