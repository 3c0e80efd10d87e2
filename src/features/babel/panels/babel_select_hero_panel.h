#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroInfo;
class List;
struct HeroInfoRow;
namespace entity {
struct BabelBase;
}
namespace PackBabel {
struct Restore;
}

/// The heroes that a reward floor's offer may heal or revive, by colour tab: the player picks as many as the offer
/// takes, each bar showing the health after it. Made anew for each offer.
class BabelSelectHeroPanel : public MyPanel2 {
 public:
  static constexpr int default_row = 5;

  explicit BabelSelectHeroPanel(Ref<PackBabel::Restore> restoreinfo);

  /// Hides the one open first.
  static Ref<BabelSelectHeroPanel> ShowPanel(const Ref<PackBabel::Restore>& restoreinfo);
  static void HidePanel();
  /// The columns of the grid, which follow the list's width.
  static inline int default_col = 6;

  const Ref<PackBabel::Restore> restoreinfo;

 private:
  void OnShow() override;
  void OnRefresh() override { updateview(); }
  void OnUpdate() override;
  void OnHold(const std::string& id, bool is_start) override;
  void OnChange(const std::string& id) override;
  void OnGridLayout(const std::string& id, int horz_count) override;

  void updateview();
  void ScrollToTop();
  void UpdateRow(Weak<SceneObject> row, Ref<HeroInfoRow> data);
  void UpdateHero(Weak<SceneObject> item, Ref<HeroInfo> info);
  /// A tap on a hero: chooses or gives it up, as far as the offer lets.
  void ChooseOrGiveUp(const Ref<HeroInfo>& info);
  void Confirm();
  bool Ignore(const Ref<HeroInfo>& hero) const;
  /// The health that the offer adds to that hero.
  float AddedHp(const HeroInfo& info) const;
  int ChosenCount() const;
  int OwnedCount() const;
  /// The rows whose cards, empty or not, reach the grid's foot: five at the least.
  int RowsThatFill() const;

  Node<SceneObject> m_grid{this, "herocontent"};
  Node<List> m_herolist{this, "herolist"};
  int m_rows = default_row;
  Ref<entity::BabelBase> m_curbabelInfo;
  int32_t m_selecttype = 0;  ///< The colour tab; 0 for all.
  Array<Ref<HeroInfo>> m_heroDatalist;
  Array<Ref<HeroInfoRow>> m_herorows;
};

}  // namespace dravik
