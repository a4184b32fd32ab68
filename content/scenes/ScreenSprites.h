#pragma once
// The drawn icons of the screens between levels (made by tools/make_icons.py), beside SceneKit's.

namespace thimble::content::sprites {

inline constexpr const char* keyEmpty = "Sprites/Icons/key_empty";
inline constexpr const char* chestClosed = "Sprites/Icons/chest_closed";
inline constexpr const char* chestOpen = "Sprites/Icons/chest_open";
inline constexpr const char* gift = "Sprites/Icons/gift";
inline constexpr const char* video = "Sprites/Icons/video";
inline constexpr const char* lock = "Sprites/Icons/lock";
inline constexpr const char* ring = "Sprites/UI/ring";
inline constexpr const char* close = "Sprites/Icons/close";

}  // namespace thimble::content::sprites
