#pragma once
// The templates the decorations of the "Decorations" catalogue name: a decoration that the finger
// drags over the garment, drawn on the cloth by its projector as a sticker, and shown as a card
// facing the camera until it is first touched.

#include <string>

namespace thimble::content {

/// Registers a template under every decoration's `template` name.
void registerDecorationTemplates();

/// The sticker picture of a decoration whose button shows `icon` ("Sprites/Items/deco_bow" →
/// "Sprites/Decorations/deco_bow", drawn by tools/make_styling.py).
std::string stickerOf(const std::string& icon);

}  // namespace thimble::content
