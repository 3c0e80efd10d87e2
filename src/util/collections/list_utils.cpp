/*
 * Answers stateless queries on integer and text arrays, each with a defined result for an empty
 * array: -1, 0, false or the caller's default.
 */
#include "util/collections/list_utils.h"

namespace dravik {

int ArrayUtils::MaxIndex(const Array<int32_t>& arr) {
  return arr.empty() ? -1 : arr.IndexOf(std::ranges::max(arr.span()));
}

int32_t ArrayUtils::GetAvg(const Array<int32_t>& list) {
  // Summing in 64 bits keeps large items from overflowing; {-3, -4} gives -7 / 2 = -3.
  return list.empty() ? 0 : static_cast<int32_t>(std::accumulate(list.begin(), list.end(), int64_t{0}) / list.size());
}

bool ArrayUtils2::RangeArrayContains(const Array<int32_t>& range_arr, int32_t value) {
  // A last bound without a partner is ignored: {1, 5, 10} contains 5 but not 10.
  for (int i = 0; i + 1 < range_arr.size(); i += 2) {
    if (range_arr[i] <= value && value <= range_arr[i + 1]) return true;
  }
  return false;
}

std::string ArrayUtils2::SafeGet(const Array<std::string>& arr, int index, std::string_view dft_value) {
  return arr.HasIndex(index) && !arr[index].empty() ? arr[index] : std::string(dft_value);
}

bool ArrayUtils2::ArrInArr(const Array<int32_t>& arr1, const Array<int32_t>& arr2) {
  return arr1.Any([&](int32_t item) { return arr2.Contains(item); });
}

}  // namespace dravik
