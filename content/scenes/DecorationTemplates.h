#pragma once
// The templates the decorations of the "Decorations" catalogue name: a sticker showing the
// decoration's icon, to be placed on the garment.

namespace thimble::content {

/// Registers a template under every decoration's `template` name.
void registerDecorationTemplates();

}  // namespace thimble::content
