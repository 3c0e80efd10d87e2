/*
 * Keeps one level index for the whole process, starting at "Medium". `Set` checks it against
 * `Names` before storing, so a refused index leaves the level unchanged.
 */
#include "platform/render/quality_levels.h"

namespace dravik::QualityLevels {
namespace {

constexpr int kDefaultLevel = 1;
int g_current = kDefaultLevel;

}  // namespace

const Array<std::string>& Names() {
  static const Array<std::string> names{"Low", "Medium", "High"};
  return names;
}

int Current() { return g_current; }

void Set(int index) {
  if (index < 0 || index >= Names().size()) throw UsageError(Format("no quality level {0}", index));
  g_current = index;
}

}  // namespace dravik::QualityLevels
