// Installing the platform services and reaching them through the accessors.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"

namespace engine::platform {
namespace {

TEST(PlatformServicesTest, AccessorsFallBackToRecordingFakesWithOneWarningEach) {
    engine::Runtime runtime;
    // The accessors take no runtime, so the one constructed above is found without being passed.
    // This first call creates the fake; the next returns the same object and logs nothing more.
    Haptics& first = haptics();
    EXPECT_NE(dynamic_cast<RecordingHaptics*>(&first), nullptr);
    EXPECT_EQ(&haptics(), &first);
    ASSERT_EQ(runtime.log().lines().size(), 1u);
    EXPECT_EQ(runtime.log().lines()[0].level, LogLevel::Warning);
    EXPECT_NE(runtime.log().lines()[0].text.find("Haptics"), std::string::npos);

    notifications();
    browser();
    http();
    deviceInfo();
    audio();
    audio();
    // One warning from haptics() and five from the services asked for here; the repeated audio()
    // adds none, hence 6 and not 7.
    EXPECT_EQ(runtime.log().lines().size(), 6u);
}

TEST(PlatformServicesTest, RecordingServicesAreWhatTheAccessorsReturn) {
    engine::Runtime runtime;
    // Installing before the first access is what keeps the log empty at the end: no accessor has
    // to fall back.
    const RecordingServices fakes = installRecordingServices(runtime);
    EXPECT_EQ(&haptics(), fakes.haptics);
    EXPECT_EQ(&notifications(), fakes.notifications);
    EXPECT_EQ(&browser(), fakes.browser);
    EXPECT_EQ(&http(), fakes.http);
    EXPECT_EQ(&deviceInfo(), fakes.deviceInfo);
    EXPECT_EQ(&audio(), fakes.audio);
    EXPECT_TRUE(runtime.log().lines().empty());
}

TEST(PlatformServicesTest, DesktopServicesKeepTheirDataInTheRuntimesStore) {
    engine::Runtime runtime;
    // Added before the desktop services, which look for a store while they are being installed;
    // the next test shows the warning they log when there is none.
    auto& store = runtime.addService<prefs::Store>(std::make_unique<prefs::MemoryStore>());
    installDesktopServices(runtime);
    EXPECT_TRUE(runtime.log().lines().empty());
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&haptics()), nullptr);
    EXPECT_NE(dynamic_cast<CurlHttp*>(&http()), nullptr);
    EXPECT_EQ(store.getString(kDeviceIdKey), deviceInfo().deviceId());
    notifications().send({.title = "t"}, "c");
    // The key turning up in this very store proves that the notification service writes to it and
    // not to a store of its own.
    EXPECT_TRUE(store.hasKey(kNotificationIndexKey));
    EXPECT_EQ(deviceInfo().platformName(), "Linux");
}

TEST(PlatformServicesTest, DesktopServicesWithoutAStoreStillWorkForTheRun) {
    engine::Runtime runtime;
    installDesktopServices(runtime);
    // Device id and notifications both go without a store, yet there is a single warning.
    ASSERT_EQ(runtime.log().lines().size(), 1u);
    EXPECT_NE(runtime.log().lines()[0].text.find("no store"), std::string::npos);
    // Kept as a copy, so the second call is compared with the first answer: the id must not be
    // generated afresh on each call.
    const std::string id = deviceInfo().deviceId();
    EXPECT_TRUE(isUuid(id));
    EXPECT_EQ(deviceInfo().deviceId(), id);
    const int n = notifications().send({.title = "t"}, "c");
    ASSERT_EQ(notifications().scheduled().size(), 1u);
    EXPECT_EQ(notifications().scheduled()[0].id, n);
}

TEST(AudioOutputTest, KeepsMuteAndMusicStateAndRecordsCalls) {
    RecordingAudioOutput audioOut;
    audioOut.playMusic("Audio/Theme", true);
    audioOut.setMuted(true);
    audioOut.playOneShot("Audio/Click");
    EXPECT_TRUE(audioOut.muted());
    EXPECT_EQ(audioOut.music(), "Audio/Theme") << "muting keeps the music going";
    EXPECT_TRUE(audioOut.musicLoops());
    audioOut.stopMusic();
    EXPECT_EQ(audioOut.music(), "");
    // Four state-changing calls are recorded; the queries muted(), music() and musicLoops() leave
    // no trace.
    ASSERT_EQ(audioOut.calls().size(), 4u);
    EXPECT_EQ(audioOut.calls()[0].kind, AudioCall::Kind::PlayMusic);
    // For PlayMusic the flag carries the loop argument.
    EXPECT_TRUE(audioOut.calls()[0].flag);
    EXPECT_EQ(audioOut.calls()[1].kind, AudioCall::Kind::SetMuted);
    // The one-shot is recorded although the output was muted by then.
    EXPECT_EQ(audioOut.calls()[2].clip, "Audio/Click");
    EXPECT_EQ(audioOut.calls()[3].kind, AudioCall::Kind::StopMusic);
}

}  // namespace
}  // namespace engine::platform
