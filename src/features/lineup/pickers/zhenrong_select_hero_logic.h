#pragma once

#include "features/lineup/zhenrong_info.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class CommonMenuLogic;
class List;
struct HeroInfoRow;
struct SimpleMenuItem;

/// The grid of hero cards from which a team is picked, by colour tab and camp. Its host decides through the hooks what
/// a tap does, which cards are marked as chosen and which heroes the rules bar.
class ZhenrongSelectHeroLogic : public UILogic {
 public:
  ZhenrongSelectHeroLogic();

  /// Takes the hero out, or puts it into the first empty position; true when the line-up changed.
  static bool ClickZhenrongHeroItem(const Ref<ZhenRongDetail>& zhenronginfo, const Ref<HeroInfo>& heroinfo);
  /// The editor's card hook: the tower's health bar.
  static void UpdateZhenrongHero(const Weak<SceneObject>& heroitemgo, const Ref<HeroInfo>& info, int32_t wanfaid);

  /// Cards a row, shared by every picker; it follows the measured width of the list.
  static inline int default_col = 6;

  /// Filters, sorts and draws the heroes again, while shown.
  void updateview();
  /// The shown heroes and their rows: owned, of the tab's colour and the camp, allowed ones first, then by power.
  void BuildList();
  /// Draws the cards of the shown heroes again, without filtering or sorting.
  void updateHeros();
  bool isHeroSelect(const Ref<HeroInfo>& info) const { return IsHeroSelectFunc && IsHeroSelectFunc(info); }
  /// A click on the widget of that name, as a tap would give it.
  void OutClick(const std::string& id) { RunClick(id); }

  const Array<Ref<HeroInfo>>& ShowHeroList() const { return m_showHeroList; }
  const Array<Ref<HeroInfoRow>>& HeroRows() const { return m_herorows; }
  Weak<List> RowListGo() const { return m_herolist; }
  int32_t selecttype() const { return m_selecttype; }

  /// A tap on a hero: true when it changed the choice, and the cards are drawn again.
  Callback<bool(const Ref<HeroInfo>&)> OnSelectHero;
  Action<Weak<SceneObject>, Ref<HeroInfo>> OnUpdateHero;
  Callback<bool(const Ref<HeroInfo>&)> IsHeroSelectFunc;
  /// The rules' answer for the hero, `ZhenrongUtils::ZhenrongHeroOk` when it may be chosen.
  Callback<int32_t(const Ref<HeroInfo>&)> IsHeroLimitSelectFunc;
  /// The confirm button.
  Action<> OnClose;
  Array<Ref<HeroInfo>> AllHerolist;

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClick(const std::string& id) override;
  void ToggleMenu();
  void Done();
  void OnHold(const std::string& id, bool is_start) override;
  void OnChange(const std::string& id) override;

 private:
  void updateRow(Weak<SceneObject> go, Ref<HeroInfoRow> row);
  void updateHero(Weak<SceneObject> go, Ref<HeroInfo> info);
  /// Hides the cards of a row from `first` on, each without a hero's name or marks.
  static void HideCardsFrom(List& cards, int first);
  void selectMenu(Ref<SimpleMenuItem> item);
  int measureCol() const;

  Weak<List> m_herolist;
  Array<Ref<HeroInfo>> m_showHeroList;
  Array<Ref<HeroInfoRow>> m_herorows;
  int32_t m_selecttype = 0;
  const Ref<CommonMenuLogic> m_menulogic;
  Weak<SceneObject> m_menugo;
  int32_t m_select_zhenying = 0;
};

}  // namespace dravik
