#pragma once
// The save in a browser: a DocumentStore kept in the page's local storage under kBrowserSaveKey.

#include <memory>
#include <string>

#include "engine/prefs/Store.h"

namespace engine::web {

/// The local storage key of the save. A save that cannot be read is moved to
/// "thimble.save.corrupt-YYYYmmdd-HHMMSS" (local time; "-2", "-3", ... after it when taken).
inline constexpr const char* kBrowserSaveKey = "thimble.save";

/// Opens the save. *message says in one line what happened when it was not a clean open (a save
/// moved aside, or why there is none). Returns nullptr when the page has no usable local storage
/// (turned off, refused in private browsing, full, or a newer build's save that is left alone);
/// the caller then plays on a prefs::MemoryStore and tells the player, as with a desktop file
/// that cannot be opened.
std::unique_ptr<prefs::Store> openBrowserStore(std::string* message);

}  // namespace engine::web
