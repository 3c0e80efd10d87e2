#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/logic/childitem_logic.h"

namespace dravik {

class AnimationClip;
class Holdable;
class MyPanel2;
class ParticalInstance;
namespace entity {
struct CollegeCourse;
struct HeroTuPoBase;
}  // namespace entity
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// What the two growth cards share, the information panel's and the college's: the fruit rows, their costs and the
/// hold repeat of the level-up area, the breakthrough materials and request, and the level-up effects. Each card names
/// its operation box, "attri_up" on the one and "attribox" on the other, which holds "up_info" and "tupo_info".
/// Every task runs on the owning panel.
class HeroGrowthCard : public ChilditemLogic {
 public:
  /// Draws one breakthrough material against the bag; true when it is short.
  static bool updateitemGO(const Weak<SceneObject>& go, const Ref<ItemBoxInfo>& item);

  /// The breakthrough area is shown, due, and paid for.
  bool CanTupo() const;
  void updateview(bool ani);

  Ref<HeroInfo> m_heroinfo;
  Weak<MyPanel2> parent;
  Ref<PackBuildings::BuildingsPositionDetail> Buildinfo;
  Ref<entity::CollegeCourse> m_collegeinfo;
  int32_t m_select_fruit_type = 1;
  Action<> OnClose;

  bool m_max_level = false;
  bool m_tupoItemShort = false;
  int32_t m_shortitemid = 0;
  bool m_tupoSiverShort = false;
  int64_t m_needsilver = 0;

  static constexpr std::string_view QuickUpdateTaskName = "quickupdate";

 protected:
  explicit HeroGrowthCard(std::string operbox) : _operbox_name(std::move(operbox)) {}

  virtual void updateHeroitem() = 0;

  // The level-up area.
  void hideAllUpItemInfo();
  void updateSelctItem();
  void updateLevelupItemInfo(const Ref<HeroInfo>& hero);
  bool upFunction();
  void onUpbtnHoldChange();
  void StopQuickUpTask();
  void OnClickLevelup();
  void OnClickSet();
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;

  // The breakthrough area.
  void updateTupoItem(const Weak<SceneObject>& tupogo, const Ref<entity::HeroTuPoBase>& row);
  void OnClickTupo();

  // The effects.
  Routine _ShowLevelUpEffect(int32_t type, Ref<HeroInfo> oldinfo, Ref<HeroInfo> nowheroinfo);
  Routine _updateLate();
  Routine _showTalkTip();
  Routine _hideeffect();
  void stoptask();

  Weak<SceneObject> m_operboxGo;
  Weak<SceneObject> m_upboxGo;
  Weak<SceneObject> m_tupoboxGo;
  Weak<SceneObject> m_levelupgo;
  Weak<SceneObject> m_talktipGO;
  Weak<Holdable> m_holdableComp;
  Weak<ParticalInstance> _effect;

 private:
  std::string _operbox_name;
};

}  // namespace dravik
