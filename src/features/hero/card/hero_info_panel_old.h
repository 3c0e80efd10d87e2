#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ParticalInstance;
class ScrollRect;

/// The earlier hero detail screen, on the same tree as the information panel: cards that the panel draws itself, with
/// a skill panel that opens by a drag or a tap, and roads to the training, the story and sharing.
class HeroInfoPanel_old : public MyPanel2 {
 public:
  HeroInfoPanel_old();

  void updateview();
  void skillupdateResp(int32_t usenum);

  /// The collapsed height of the skill panel.
  static constexpr float minh = 288;

  Array<Ref<HeroInfo>> Herolist;
  int32_t select_index = 0;
  bool ShowShare = false;

 private:
  void OnInit() override;
  void OnRefresh() override { updateview(); }
  void OnHide() override { ReleaseEffects(); }
  void OnUpdate() override;
  void OnScrollStop(const std::string& id) override;
  /// Any other part shows its common tip.
  void OnClick(const std::string& id) override;
  void UpSkill();
  void OnBeginDrag(const std::string& id) override;
  void OnDrag(const std::string& id) override;
  void OnEndDrag(const std::string& id) override;
  bool OnPressBack() override;

  void netresp(int32_t type, Ref<HeroInfo> oldinfo, Ref<HeroInfo> nowinfo);
  void updateHeroitem(Weak<SceneObject> item, Ref<HeroInfo> hero);
  void updateSkillInfo(const Weak<SceneObject>& skillpanel, const Ref<HeroInfo>& hero, int64_t have);
  void ReleaseEffects();
  void Page(int32_t step);
  void PageLeft() { Page(-1); }
  void PageRight() { Page(1); }
  void Train();
  void OpenStory();
  void Share();
  /// The skill box opens to its whole text, or folds back.
  void FoldSkill();
  /// The skill panel of the centred card.
  Weak<SceneObject> CurSkillPanel() const;
  Ref<HeroInfo> CurHero() const;
  void MoveSkill(float target);
  Routine _MoveSkill(Weak<SceneObject> panel, float from, float to);

  Weak<ScrollRect> m_scrollview;
  Weak<List> m_herolistGo;
  Array<Weak<ParticalInstance>> _effects;
};

}  // namespace dravik
