#pragma once
// Checks on web addresses before they reach the browser or the HTTP client, and a safe way to
// name one in the log.

#include <string>
#include <string_view>

namespace engine::platform {

/// Longest address the browser and the HTTP client accept, in bytes.
inline constexpr size_t kMaxWebAddressBytes = 8192;

/// Empty when url is an http:// or https:// address with a host, no control characters and at
/// most kMaxWebAddressBytes; otherwise one line saying what is wrong with it. Spaces and shell
/// characters are allowed: the address only ever travels as one argument, never through a shell.
std::string webAddressProblem(std::string_view url);

/// The address as it may appear in a log line: user name, password, query and fragment left out
/// (they may carry secrets), control characters written as \xNN, cut to 120 bytes.
std::string webAddressForLog(std::string_view url);

}  // namespace engine::platform
