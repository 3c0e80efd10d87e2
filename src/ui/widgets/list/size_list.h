#pragma once

#include "base/base.h"

namespace dravik {

/// The sizes of a list's items by data index. Changing one and summing any number of them both take logarithmic time,
/// so a long list scrolls as cheaply as a short one.
class SizeList {
 public:
  void Reset(int count, float size) {
    _sizes = Array<float>(count, size);
    _sums.resize(count + 1);
    for (int node = 1; node <= count; ++node) _sums[node] = static_cast<double>(size) * SpanOf(node);
  }

  int size() const { return _sizes.size(); }
  float operator[](int index) const { return _sizes[index]; }
  void Set(int index, float new_size) {
    const double change = static_cast<double>(new_size) - std::exchange(_sizes[index], new_size);
    for (int node = index + 1; change != 0 && node <= size(); node += SpanOf(node)) _sums[node] += change;
  }
  double SumBefore(int index) const {
    double sum = 0;
    for (int node = index; node > 0; node -= SpanOf(node)) sum += _sums[node];
    return sum;
  }

 private:
  static int SpanOf(int node) { return node & -node; }

  Array<float> _sizes;
  /// A Fenwick tree: entry n is the sum of the `SpanOf(n)` sizes before index n.
  Array<double> _sums;
};

}  // namespace dravik
