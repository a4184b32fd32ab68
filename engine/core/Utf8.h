#pragma once
// UTF-8 as the engine reads text it did not write (saves, web pages): well-formed sequences only,
// no overlong forms, no surrogates, nothing above U+10FFFF.

#include <cstddef>
#include <string_view>

namespace engine {

/// The length of the well-formed UTF-8 sequence `text` starts with (1 to 4), or 0 when it starts
/// with none (or is empty).
std::size_t utf8SequenceLength(std::string_view text);

/// Whether all of `bytes` is well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

}  // namespace engine
