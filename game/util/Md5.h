#pragma once
// MD5 (RFC 1321) in plain C++, for the builds that have no crypto library to ask. It names a
// device or a file; it is no protection against anyone who means harm.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace thimble {

/// The 16-byte MD5 digest of the bytes.
std::array<std::uint8_t, 16> Md5Digest(std::string_view bytes);
/// The same as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace thimble
