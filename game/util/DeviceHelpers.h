#pragma once
// TorvelUtils' text, hashing, device and network helpers, and the hooks that show nothing.

#include <string>
#include <string_view>
#include <vector>

namespace thimble::TorvelUtils {

/// Seconds GetHtmlFromUri waits for an answer, connecting included.
inline constexpr float kHtmlTimeoutSeconds = 10.0f;
/// Characters GetHtmlFromUri reads from a body.
inline constexpr int kHtmlChars = 80;

/// The lines of the text resource at file ("Texts/Tips" reads Texts/Tips.txt), split at every
/// "\r\n", empty lines dropped. A missing or unreadable resource gives no lines, with a warning.
std::vector<std::string> GetLinesFromFile(std::string_view file);

/// The MD5 digest of the text's bytes (UTF-8) as 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);
/// This installation's identifier (the platform's device id) hashed with Md5Sum, upper-cased:
/// 32 hexadecimal digits that do not reveal the id itself.
std::string GetAndroidAdMobID();

/// GETs resource (http:// or https:// only; at most timeoutSeconds) and returns the first 80
/// characters of the body, NUL-padded to 80 characters (multi-byte UTF-8 characters count as
/// one; bytes that are not UTF-8 read as U+FFFD). A status outside 200..298, a refused address,
/// or any failure gives the empty text.
std::string GetHtmlFromUri(std::string_view resource, float timeoutSeconds = kHtmlTimeoutSeconds);

/// url escaped for use in an address: letters, digits and "-_.~" kept, a space written "%20",
/// every other byte (UTF-8) as %XX in upper-case hexadecimal ("+" becomes "%2B").
std::string MyEscapeURL(std::string_view url);

/// Always true: the game does not test the connection.
bool CheckInternet();
/// Always the empty text (no localisation service).
std::string GetTextFromSmartLoc(std::string_view key);
/// Hooks kept where the game would show a message; they show nothing.
void ShowMessage(std::string_view title, std::string_view msg);
void ShowNoAdAvailable();

}  // namespace thimble::TorvelUtils
