#pragma once

#include "base/base.h"

namespace dravik {

/// A class or struct as its source defines it: `class FailTipsPanel : public MyPanel2 {`.
struct SourceClass {
  std::string name;
  /// From the repository's root, such as "src/battle/dialogs/fail_tips_panel.h".
  std::string file;
  /// Without namespaces or template arguments.
  Array<std::string> bases;
};

/// The repository, as seen from a program in build/<preset>/: the tests, and the tour, which counts the windows.
Files::Path SourceFolder();

/// Every class that the headers and sources under the repository's folder define (a forward declaration defines
/// none), read without a compiler: comments are skipped, and a name may repeat in other namespaces.
Array<SourceClass> SourceClasses(std::string_view folder);

/// Those of the classes that derive from the named one, directly or through others among them.
Array<SourceClass> DerivedFrom(const Array<SourceClass>& classes, std::string_view base);

}  // namespace dravik
