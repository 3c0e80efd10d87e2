#include "base/collections/array.h"

#include <numeric>

namespace dravik {

// A bottom-up merge sort: its bounds never depend on the comparator's answers, unlike the standard sorts'.
std::vector<int> detail::StableOrder(int count, const std::function<bool(int, int)>& before) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> merged(count);
  for (int width = 1; width < count; width *= 2) {
    for (int start = 0; start < count; start += 2 * width) {
      const int middle = std::min(start + width, count);
      const int end = std::min(middle + width, count);
      for (int left = start, right = middle, out = start; out < end; ++out) {
        const bool take_right = left == middle || (right < end && before(order[right], order[left]));
        merged[out] = order[take_right ? right++ : left++];
      }
    }
    order.swap(merged);
  }
  return order;
}

}  // namespace dravik
