#pragma once

#include "base/base.h"

namespace dravik::sandbox {

/// Makes a UI-tree file of a node that is described as a `Template` is. A node tagged "sub:NAME" becomes the sub-tree
/// of that name. Assets are only named, and not checked. `atlases` are loaded with the tree, beside those of its
/// sprites. Throws `FormatError`.
Bytes CompileLayout(std::string_view name, const Value& node, const Array<std::string>& atlases);

}  // namespace dravik::sandbox
