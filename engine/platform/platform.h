#pragma once
// Platform services: the one header game code includes for them. Each is an interface with a
// desktop implementation and a recording fake for tests; a phone port brings its own.
//   Haptics        transient ticks and continuous buzzes
//   Notifications  local notifications on channels, scheduled by fire time
//   Browser        opening an http(s) address in the system's browser
//   Http           a synchronous GET
//   DeviceInfo     a stable id for this installation, the platform's name
//   AudioOutput    one-shot clips, music, master mute
//   installDesktopServices / installRecordingServices, and haptics(), http(), ... to reach them

#include "engine/platform/AudioOutput.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Http.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Services.h"
#include "engine/platform/WebAddress.h"
