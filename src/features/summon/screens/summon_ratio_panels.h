#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// The chances of a hero pool by quality.
class HeroSummonRatioPanel : public MyPanel2 {
 public:
  struct QualityRatio : Object {
    int32_t quality = 0;
    int32_t ratio = 0;  ///< The summed weight.
  };

  HeroSummonRatioPanel();
  void OpenWith(int32_t pool_id) { PoolID = pool_id; }

  /// The pool's rate rows summed by quality, in ascending quality, and their total.
  static Array<Ref<QualityRatio>> Groups(int32_t pool_id, int32_t& total);
  /// The percentage that a group shows: its share in pools 1 and 2, fixed figures from pool 3 on.
  static std::string ShareText(int32_t pool_id, const QualityRatio& group, int32_t total);

 private:
  int32_t PoolID = 0;

  void OnRefresh() override;

  Node<List> _item_list{this, "ratio"};
  int32_t _total = 0;
};

/// The chances of an equipment pool by quality, legendary pieces after the others.
class EquipSummonRatioPanel : public MyPanel2 {
 public:
  struct QualityRatio : Object {
    int32_t quality = 0;
    bool is_legendary = false;
    int32_t ratio = 0;
  };

  EquipSummonRatioPanel();
  void OpenWith(int32_t pool_id) { PoolID = pool_id; }

  static Array<Ref<QualityRatio>> Groups(int32_t pool_id, int32_t& total);

 private:
  int32_t PoolID = 0;

  void OnRefresh() override;

  Node<List> _item_list{this, "ratio"};
  int32_t _total = 0;
};

/// "{0:N0}" of a group's share of the total in percent; 0 for a total of 0.
std::string SummonShareText(int32_t ratio, int32_t total);

}  // namespace dravik
