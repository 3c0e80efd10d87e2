#pragma once

#include "base/base.h"
#include "ui/widgets/core/standard_registry.h"

namespace dravik {

class Font;

struct IFontChangeReceiver {
  /// The glyphs that were handed out before are void. `font` is null when it is not known which font it was.
  virtual void OnFontTextureChanged(const Ref<Font>& font) = 0;
};

/// Tells the enabled texts that a font's texture was rebuilt. A receiver leaves through its node.
namespace FontChangeRegistry {

using Node = StandardRegistry<IFontChangeReceiver>::Node;

void Register(Node& node, IFontChangeReceiver& receiver);
void OnFontChange(const Ref<Font>& font);

}  // namespace FontChangeRegistry
}  // namespace dravik
