#pragma once
// Who and what the device is: a stable identifier for this installation and the platform's name.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine::prefs {
class Store;
}

namespace engine::platform {

class DeviceInfo : public engine::Service {
public:
    /// The same text on every call and every run of this installation.
    virtual std::string deviceId() = 0;
    /// A short name such as "Linux", "Android" or "Web" (a browser).
    virtual std::string platformName() const = 0;
};

/// Store key of the desktop device id.
inline constexpr std::string_view kDeviceIdKey = "device_id";

/// A random UUID version 4 made on first use and kept in the store under kDeviceIdKey. A stored
/// value that is not a UUID is kept under "device_id.invalid" (with a warning) and replaced.
class DesktopDeviceInfo : public DeviceInfo {
public:
    /// store must outlive this service.
    explicit DesktopDeviceInfo(prefs::Store& store);
    /// Keeps the id in a store of its own (nothing installed one; the id lasts for this run only).
    explicit DesktopDeviceInfo(std::unique_ptr<prefs::Store> ownStore);
    ~DesktopDeviceInfo() override;

    std::string deviceId() override;
    std::string platformName() const override;

private:
    std::unique_ptr<prefs::Store> ownStore_;
    prefs::Store& store_;
    std::string id_;
};

/// Test stand-in with fixed answers, settable; counts the id requests.
class RecordingDeviceInfo : public DeviceInfo {
public:
    std::string deviceId() override {
        ++idRequests;
        return id;
    }
    std::string platformName() const override { return name; }

    std::string id = "00000000-0000-4000-8000-000000000000";
    std::string name = "Test";
    int idRequests = 0;
};

/// A new random UUID version 4 in lower-case 8-4-4-4-12 form, from the system's random source.
std::string makeUuidV4();
/// True for text in 8-4-4-4-12 hexadecimal form (either case).
bool isUuid(std::string_view text);

}  // namespace engine::platform
