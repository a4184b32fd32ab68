/*
 * Finds or makes the identifier of this installation and names the platform chosen at compile
 * time. A request for the identifier looks in memory first, then in the store, and makes a new one
 * when neither holds a usable value. The generator and the format check agree on one layout, so an
 * identifier saved here passes the check when a later run reads it back.
 */
#include "engine/platform/DeviceInfo.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <random>

#include "engine/core/Runtime.h"
#include "engine/prefs/Store.h"

namespace engine::platform {

DesktopDeviceInfo::DesktopDeviceInfo(prefs::Store& store) : store_(store) {}

// ownStore_ is declared before store_, so it already holds the store when store_ binds to it; the
// pointer must not be null.
DesktopDeviceInfo::DesktopDeviceInfo(std::unique_ptr<prefs::Store> ownStore)
    : ownStore_(std::move(ownStore)), store_(*ownStore_) {}

// Defaulted here because the header only declares prefs::Store, and unique_ptr needs the full type
// to delete it.
DesktopDeviceInfo::~DesktopDeviceInfo() = default;

std::string DesktopDeviceInfo::deviceId() {
    // A UUID is never empty, so empty text means that none has been chosen yet.
    if (!id_.empty()) return id_;
    const std::string key(kDeviceIdKey);
    if (store_.hasKey(key)) {
        std::string stored = store_.getString(key);
        if (isUuid(stored)) {
            id_ = std::move(stored);
            return id_;
        }
        engine::log().warning("platform: the stored device id (key \"" + key +
                              "\") is not a UUID; keeping it under \"" + key +
                              ".invalid\" and making a new one");
        // An int or float under the key reads as empty text; keep what can be kept.
        if (!stored.empty()) store_.setString(key + ".invalid", stored);
    }
    id_ = makeUuidV4();
    store_.setString(key, id_);
    return id_;
}

std::string DesktopDeviceInfo::platformName() const {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(__linux__)
    return "Linux";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Desktop";
#endif
}

std::string makeUuidV4() {
    std::random_device source;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = source();
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    // The high half of the byte is replaced: 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // These dashes land at text positions 8, 13, 18 and 23, where isUuid looks for them.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

bool isUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace engine::platform
