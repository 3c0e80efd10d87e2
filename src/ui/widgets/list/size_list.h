#pragma once

#include "base/base.h"

namespace dravik {

/// The sizes of a list's items by data index. Changing one and summing any number of them both take logarithmic time,
/// so a long list scrolls as cheaply as a short one. An element that has not been measured counts the template's size,
/// or, for a template of no size (an item that fits its content), the mean of the elements measured so far.
class SizeList {
 public:
  void Reset(int count, float size) { Change(0, 0, count, size); }
  /// For elements of which the first `kept_first` and the last `kept_last` stayed: they keep their measures, and the
  /// others, `count` in all, are unmeasured.
  void Change(int kept_first, int kept_last, int count, float size) {
    Array<float> sizes(count, kUnmeasured);
    for (int i = 0; i < kept_first; ++i) sizes[i] = _sizes[i];
    for (int i = 1; i <= kept_last; ++i) sizes[count - i] = _sizes[_sizes.size() - i];
    _template_size = size;
    Build(std::move(sizes));
  }

  /// `count` unmeasured elements more at the end, the others keeping their measures, in time linear in `count` only.
  void Append(int count, float size) {
    const int old = this->size();
    _template_size = size;
    _sizes.resize(old + count, kUnmeasured);
    _sums.resize(old + count + 1, 0.0);
    _counts.resize(old + count + 1, 0.0);
    // A new node sums the old elements that its span covers; the new ones add nothing yet.
    for (int node = old + 1; node <= old + count; ++node) {
      const int low = node - SpanOf(node);
      if (low >= old) continue;
      _sums[node] = SumOf(_sums, old) - SumOf(_sums, low);
      _counts[node] = SumOf(_counts, old) - SumOf(_counts, low);
    }
  }

  int size() const { return _sizes.size(); }
  float operator[](int index) const { return IsMeasured(index) ? _sizes[index] : static_cast<float>(Estimate()); }
  void Set(int index, float new_size) {
    const bool was_measured = IsMeasured(index);
    const double change = static_cast<double>(new_size) - (was_measured ? _sizes[index] : 0);
    _sizes[index] = new_size;
    Add(_sums, index, change);
    _measured_sum += change;
    if (was_measured) return;
    Add(_counts, index, 1);
    ++_measured_count;
  }
  double SumBefore(int index) const { return SumOf(_sums, index) + (index - SumOf(_counts, index)) * Estimate(); }

 private:
  static constexpr float kUnmeasured = -1;

  static int SpanOf(int node) { return node & -node; }
  static void Add(Array<double>& tree, int index, double change) {
    for (int node = index + 1; change != 0 && node < tree.size(); node += SpanOf(node)) tree[node] += change;
  }
  static double SumOf(const Array<double>& tree, int index) {
    double sum = 0;
    for (int node = index; node > 0; node -= SpanOf(node)) sum += tree[node];
    return sum;
  }
  bool IsMeasured(int index) const { return _sizes[index] >= 0; }
  double Estimate() const {
    if (_template_size > 0 || _measured_count == 0) return _template_size;
    return _measured_sum / _measured_count;
  }
  void Build(Array<float> sizes) {
    _sizes = std::move(sizes);
    _sums = Array<double>(size() + 1, 0.0);
    _counts = Array<double>(size() + 1, 0.0);
    _measured_sum = 0;
    _measured_count = 0;
    for (int node = 1; node <= size(); ++node) {
      if (IsMeasured(node - 1)) {
        _sums[node] += _sizes[node - 1];
        _counts[node] += 1;
        _measured_sum += _sizes[node - 1];
        ++_measured_count;
      }
      if (const int parent = node + SpanOf(node); parent <= size()) {
        _sums[parent] += _sums[node];
        _counts[parent] += _counts[node];
      }
    }
  }

  /// An element's measure, or `kUnmeasured`.
  Array<float> _sizes;
  /// Fenwick trees: entry n sums the measures, and counts the measured elements, of the `SpanOf(n)` before index n.
  Array<double> _sums;
  Array<double> _counts;
  double _measured_sum = 0;
  int _measured_count = 0;
  float _template_size = 0;
};

}  // namespace dravik
