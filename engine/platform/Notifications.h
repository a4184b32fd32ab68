#pragma once
// Local notifications: channels, and notifications scheduled to appear at a given time, each
// known by the positive number send() returns.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine::platform {

/// How insistently a channel's notifications show (Android's levels).
enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id{};
    std::string name{};
    std::string description{};
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title{};
    std::string text{};
    std::string smallIcon{};  ///< icon resource name
    std::string largeIcon{};  ///< icon resource name
    std::chrono::system_clock::time_point fireTime{};
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId{};
    Notification notification{};
};

class Notifications : public engine::Service {
public:
    /// Registers (or updates) the channel with this id.
    virtual void registerChannel(std::string id, std::string name, std::string description,
                                 Importance importance) = 0;
    /// Schedules notification on channelId; returns its number, positive and not used before.
    virtual int send(const Notification& notification, std::string_view channelId) = 0;
    /// Cancels the notification with this number, scheduled or shown; an unknown number (0 among
    /// them) is ignored.
    virtual void cancel(int id) = 0;
    /// Cancels every notification of the game.
    virtual void cancelAll() = 0;
    /// The notifications sent and not cancelled, oldest first.
    virtual std::vector<ScheduledNotification> scheduled() = 0;
};

struct NotificationCall {
    enum class Kind { RegisterChannel, Send, Cancel, CancelAll };
    Kind kind = Kind::Send;
    NotificationChannel channel{};  ///< RegisterChannel
    int id = 0;                     ///< Send: the number returned; Cancel: the number asked for
    std::string channelId{};        ///< Send
    Notification notification{};    ///< Send
};

/// Test stand-in: records every call in order and keeps the schedule in memory.
class RecordingNotifications : public Notifications {
public:
    void registerChannel(std::string id, std::string name, std::string description,
                         Importance importance) override;
    int send(const Notification& notification, std::string_view channelId) override;
    void cancel(int id) override;
    void cancelAll() override;
    std::vector<ScheduledNotification> scheduled() override { return scheduled_; }

    const std::vector<NotificationCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    std::vector<NotificationCall> calls_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
};

}  // namespace engine::platform
