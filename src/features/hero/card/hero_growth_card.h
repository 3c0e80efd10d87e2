#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/logic/childitem_logic.h"

namespace dravik {

class AnimationClip;
class Holdable;
class MyPanel2;
class ParticalInstance;
namespace entity {
struct CollegeCourse;
struct Effects;
struct HeroTuPoBase;
}  // namespace entity
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// What the two growth cards share, the information panel's and the college's: the fruit rows, their costs and the
/// hold repeat of the level-up area, the breakthrough area and its request, and the level-up effects. Each card names
/// its operation box, "attri_up" on the one and "attribox" on the other, which holds "up_info" and "tupo_info".
/// Every task runs on the owning panel, so that a redraw of the panel's list, which makes new cards, stops them.
class HeroGrowthCard : public ChilditemLogic {
 public:
  /// The attributes of the hero; zeros for a hero that the server sent without them.
  static Ref<entity::Effects> AttrsOf(const Ref<HeroInfo>& hero);
  /// Draws one breakthrough material against the bag; true when it is short.
  static bool updateitemGO(const Weak<SceneObject>& go, const Ref<ItemBoxInfo>& item);

  /// The breakthrough area is shown, due, and paid for.
  bool CanTupo() const;
  /// Redraws the card while it is shown; `ani` is unused.
  void updateview(bool ani) { updateHeroitem(); }
  void netresp(int32_t type, Ref<HeroInfo> oldinfo, Ref<HeroInfo> nowinfo);
  void OnPackageUpdate();
  /// Its node went to another card of a list: it hears nothing more, and lets its glow go, which the node's next card
  /// starts again.
  void Retire();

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
  explicit HeroGrowthCard(std::string operbox);

  virtual void updateHeroitem() = 0;
  /// The level preview of the level-up area; the college's card draws none.
  virtual void updateLevelInfo(const Weak<SceneObject>& upbox, const Ref<HeroInfo>& hero,
                               const Ref<entity::HeroTuPoBase>& tupoinfo, bool ani) {}
  /// A hero update of the shown hero, after the fruit choice was corrected.
  virtual void OnOwnHeroUpdate(int32_t type, const Ref<HeroInfo>& oldinfo, const Ref<HeroInfo>& nowinfo) = 0;

  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnHold(const std::string& id, bool is_start) override;
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;
  /// `ClickOn` for a button of the card: as at every tap on the card, the level-up effects stop first.
  template <class Self>
  void CardClickOn(std::string id, void (Self::*method)()) {
    ClickOn(std::move(id), Action<>{this, [card = static_cast<Self*>(this), method] {
      card->stoptask();
      (card->*method)();
    }});
  }
  /// The taps by an item's data or a prefix that both cards take; false for an id that is the card's own.
  bool OnSharedClick(const std::string& id);
  /// Any other tap: the common tip of what the tapped node stands for, beside that node.
  void ShowCommonTip(const std::string& id);
  void ShowSkillTip();
  void ShowStory();
  void OpenAutoEatSet();
  void Close();

  Weak<SceneObject> FindNode(std::string_view path) const;
  /// The course row of the building's level, looked up again while a building is set.
  void UpdateCollegeInfo();
  int32_t BuildingLevel() const;
  /// Shows the level-up area, or the breakthrough area, in the operation box.
  void ShowUpArea();
  void ShowTupoArea();
  void StartTask(std::string_view name, Routine routine);
  void StopTask(std::string_view name);

  // The level-up area.
  void hideAllUpItemInfo();
  void updateSelctItem();
  void updateLevelupItemInfo(const Ref<HeroInfo>& hero);
  bool upFunction();
  void onUpbtnHoldChange();
  /// One use at once, then one every 250 ms while each is sent.
  Routine _QuickUp();
  void StopQuickUpTask() { StopTask(QuickUpdateTaskName); }
  void OnClickUp();
  void OnClickLevelup();
  /// Opens where the item is had, to come back to this card's hero and college.
  void ShowItemGet(int32_t item) const;

  /// "act_info", "def_info" and "hp_info" of the box: each value now, and what `levels` times the gain adds.
  static void ShowAttributeGain(const Weak<SceneObject>& box, const Ref<HeroInfo>& hero,
                                const ValueTable& gain_per_level, int32_t levels);

  // The breakthrough area.
  void updateTupoInfo(const Weak<SceneObject>& tupogo, const Ref<HeroInfo>& hero);
  void updateTupoItem(const Weak<SceneObject>& tupogo, const Ref<entity::HeroTuPoBase>& row);
  void OnClickTupo();

  // The effects.
  Routine _ShowLevelUpEffect(int32_t type, Ref<HeroInfo> oldinfo, Ref<HeroInfo> nowheroinfo);
  /// Rolls the bars of `lvgo` from what they show to the preview, in `usetime` seconds; `leaveFunc` runs at the end.
  static Routine _addExpEffect(Weak<SceneObject> lvgo, Ref<HeroInfo> nowheroinfo, LevelExpAddInfo nowvalue,
                               float usetime, Action<> leaveFunc, int32_t sorttype);
  Routine _updateLate();
  Routine _showTalkTip();
  Routine _hideeffect();
  void stoptask();
  void ReleaseCardEffect();
  /// The breakthrough area's glow on the next step, started at each of its draws.
  void ReleaseTupoGlow();

  Weak<SceneObject> m_operboxGo;
  Weak<SceneObject> m_upboxGo;
  Weak<SceneObject> m_tupoboxGo;
  Weak<SceneObject> m_levelupgo;
  Weak<SceneObject> m_talktipGO;
  Weak<Holdable> m_holdableComp;
  Weak<ParticalInstance> _effect;
  /// The glow of the next breakthrough step, released at every redraw.
  Weak<ParticalInstance> _tupo_glow;
  /// The college's card shows stored levels and no gain in its breakthrough area.
  bool _college_card = false;

 private:
  std::string _operbox_name;
  bool _retired = false;
};

}  // namespace dravik
