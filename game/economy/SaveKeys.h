#pragma once
// Every key the game keeps in the save, in one place: the fixed keys, and the key families made of
// a prefix and a name from the content (an item id, a station) or from the platform (a
// notification's number). Each says what it holds and who writes it.
//
// These strings are saved data: players' saves hold them, so they stay exactly as they are. A new
// key goes in here first, and must not start with one of the prefixes nor be one of the keys; the
// save tests check the shipped content against this list.

#include <string>
#include <string_view>

#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/DeviceInfo.h"

namespace thimble::SaveKeys {

/// What a key holds. A flag is the integer 1 (true) or 0 (false).
enum class Type { Int, Flag, Float, Text };

struct Entry {
    std::string_view key;  // the whole key, or the prefix of a family
    Type type;
    std::string_view owner;
};

// --- Fixed keys ---------------------------------------------------------------------------------

/// Coin balance (ResourcesManager).
inline constexpr std::string_view kCoins = "coins";
/// Key balance (ResourcesManager).
inline constexpr std::string_view kKeys = "keys";
/// Sound switch, on by default (SetupInfo).
inline constexpr std::string_view kSound = "setting_sound";
/// Vibration switch, on by default (SetupInfo).
inline constexpr std::string_view kVibration = "setting_vibration";
/// Level reached, from 1 (LevelManager).
inline constexpr std::string_view kLevel = "currentLevel";
/// Step within the level's round, 1 to 4 (LevelManager).
inline constexpr std::string_view kSubLevel = "currentSubLevel";
/// The shop's cash display, an amount with decimals (CoinsController).
inline constexpr std::string_view kCash = "currentCoins";
/// The star tip was seen (StarMark). It shares the hints' prefix: no station may be called StarBar.
inline constexpr std::string_view kLearntStarBar = "learnt_StarBar";
/// The device's UUID (engine platform: DesktopDeviceInfo); a stored one that is no UUID is kept
/// aside under this key plus ".invalid".
inline constexpr std::string_view kDeviceId = engine::platform::kDeviceIdKey;
/// The scheduled notifications' JSON list of numbers and the next number to hand out (engine
/// platform: DesktopNotifications); an unreadable one is kept aside under its key plus
/// ".unreadable".
inline constexpr std::string_view kNotificationIndex = engine::platform::kNotificationIndexKey;
inline constexpr std::string_view kNotificationNext = engine::platform::kNotificationNextKey;

// --- Families: prefix + name ----------------------------------------------------------------------

/// + item id: the item is unlocked, a flag (ItemInfo).
inline constexpr std::string_view kUnlockedPrefix = "unlocked_";
/// + item id: the item is the one worn in its tab, a flag (ItemInfo).
inline constexpr std::string_view kSelectedPrefix = "selected_";
/// + item id: videos watched towards the item (ItemInfo).
inline constexpr std::string_view kVideosPrefix = "videos_";
/// + station (the phase name up to its '_'): the gesture hint was learnt, a flag (GestureHint).
inline constexpr std::string_view kLearntPrefix = "learnt_";
/// + number: one scheduled notification as a JSON object (engine platform: DesktopNotifications).
inline constexpr std::string_view kNotificationPrefix = engine::platform::kNotificationKeyPrefix;
/// Everything the platform services keep (the notification keys above, and any later one).
inline constexpr std::string_view kPlatformPrefix = "platform.";

/// Reminders: each id of the Notifications list is itself the key that holds the number the
/// device gave that notification (MobileNotificationsManager); the shipped ids start with this.
inline constexpr std::string_view kReminderPrefix = "reminder_";

inline std::string unlocked(std::string_view itemId) {
    return std::string(kUnlockedPrefix).append(itemId);
}
inline std::string selected(std::string_view itemId) {
    return std::string(kSelectedPrefix).append(itemId);
}
inline std::string videos(std::string_view itemId) {
    return std::string(kVideosPrefix).append(itemId);
}
inline std::string learnt(std::string_view station) {
    return std::string(kLearntPrefix).append(station);
}

// --- The lists ----------------------------------------------------------------------------------

/// Every fixed key.
inline constexpr Entry kFixed[] = {
    {kCoins, Type::Int, "ResourcesManager"},
    {kKeys, Type::Int, "ResourcesManager"},
    {kSound, Type::Flag, "SetupInfo"},
    {kVibration, Type::Flag, "SetupInfo"},
    {kLevel, Type::Int, "LevelManager"},
    {kSubLevel, Type::Int, "LevelManager"},
    {kCash, Type::Float, "CoinsController"},
    {kLearntStarBar, Type::Flag, "StarMark"},
    {kDeviceId, Type::Text, "engine platform (device info)"},
    {kNotificationIndex, Type::Text, "engine platform (notifications)"},
    {kNotificationNext, Type::Int, "engine platform (notifications)"},
};

/// Every family whose names come from the content or the platform; a notification id may not
/// start with any of them. (device_id is here too, for the id kept aside under "device_id.invalid".)
inline constexpr Entry kFamilies[] = {
    {kUnlockedPrefix, Type::Flag, "ItemInfo"},
    {kSelectedPrefix, Type::Flag, "ItemInfo"},
    {kVideosPrefix, Type::Int, "ItemInfo"},
    {kLearntPrefix, Type::Flag, "GestureHint"},
    {kPlatformPrefix, Type::Text, "engine platform"},
    {kDeviceId, Type::Text, "engine platform (device info)"},
};

/// The notifications' own family: each id in the Notifications list is a key of the device's
/// number for it.
inline constexpr Entry kNotificationIds = {kReminderPrefix, Type::Int, "MobileNotificationsManager"};

/// Whether key is one of the fixed keys or in one of the families.
inline bool isTaken(std::string_view key) {
    for (const Entry& e : kFixed)
        if (key == e.key) return true;
    for (const Entry& e : kFamilies)
        if (key.substr(0, e.key.size()) == e.key) return true;
    return false;
}

}  // namespace thimble::SaveKeys
