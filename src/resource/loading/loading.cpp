/*
 * Adds up loaded and total bytes and derives a rate from them.
 */
#include "resource/loading/loading.h"

#include "util/math/math_utils.h"

namespace dravik {

void ProgressInfo::Add(int32_t loaded, int32_t total, std::string_view name) {
  // Skips both sizes, so a 100-byte file reported by two loads adds 100, not 200.
  if (!name.empty() && !_names.emplace(name).second) return;
  _bytes_loaded += loaded;
  _bytes_total += total;
}

void ProgressInfo::Clear() {
  _names.clear();
  _bytes_loaded = _bytes_total = 0;
}

float ProgressInfo::rate() const { return MathUtils::GetRate(_bytes_loaded, _bytes_total); }

std::string ProgressInfo::ToString() const { return Format("{0},{1:N3}/{2:N3}", rate(), _bytes_loaded, _bytes_total); }

}  // namespace dravik
