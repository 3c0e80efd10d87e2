#pragma once

#include "core/task/task.h"
#include "features/summon/equip_summon_messages.h"
#include "features/summon/summon_messages.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ClipPlayer;
class ParticalInstance;

/// What the two card flips share: the 3D layer, the spread's trails, the speed-up, the clip and sound of each card.
class SummonFanpaiBase : public MyPanel2 {
 public:
  /// A tap doubles the speed while a card is turning.
  void TrySpeedUp();
  /// Fades to black and opens the result list there.
  void PlayResultList();
  virtual void ShowResultListPanel() = 0;

  /// The looping background of a best quality, and the trail of a card of that quality.
  static int32_t GetBgParticalID(int32_t quality);
  static int32_t GetTuoweoEffect(int32_t quality);
  /// The clip of a card's flight and the shake of the screen with it (empty for none), by the prefix "hero_summon_"
  /// or "equip_summon_".
  struct CardClips {
    std::string anim;
    std::string shock;
  };
  static CardClips ChooseClips(std::string_view prefix, bool first, bool high, int32_t quality);
  /// The delay of a turning card's sound in seconds; 0 for none.
  static float TurnSoundDelay(bool first, bool high, int32_t quality);

  /// For the checks: whether a tap now speeds up, and the trails of the spread.
  bool CanSpeedUp() const { return _can_speed_up; }
  int TrailCount() const { return _particals.size(); }

 protected:
  explicit SummonFanpaiBase(std::string tree);

  void OnInit() override;
  /// Plays the reveal's music, opens its skip panel and starts the cards, once a showing: the cards' routines draw the
  /// draw step by step, and nothing redraws them.
  void OnShow() override;
  void OnHide() override;
  /// Opens the skip panel of the draw's kind: its skip opens the result list, and a tap speeds up.
  virtual void ShowSkip() = 0;
  /// Starts the cards, one or the whole draw.
  virtual void ShowEffect() = 0;

  Weak<ClipPlayer> Clip(std::string_view path) const;
  /// Plays the clip and waits, frame by frame, while the player plays it.
  Routine PlayAndWait(Weak<ClipPlayer> player, std::string clip);
  /// Starts the flight of the card with its sound, its shake and the shake's burst.
  void FlyCard(const CardClips& clips);
  void DelayTurnSound(float delay);
  void ResetSpeed();
  /// The card backs and trails of the cards after the first, of these qualities.
  void SpreadCards(const Array<int32_t>& qualities, bool equip);
  virtual Weak<MyPanel2> SkipPanel() const = 0;

  bool _can_speed_up = false;
  Array<Weak<ParticalInstance>> _particals;
  Node<SceneObject> _one{this, "one_hero"};
  Node<SceneObject> _ten{this, "ten_hero"};
  Node<SceneObject> _effect_txt{this, "effect_txt"};
};

/// Reveals the heroes of a draw as cards that fly in and turn, then opens the result list.
class HeroSummmonFanpaiPanel : public SummonFanpaiBase {
 public:
  using GetOneHero = PackGetHero::GetOneHero;

  HeroSummmonFanpaiPanel();

  /// One hero, with the month's hero that came with it or null.
  void ShowResult(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& one_month_hero, int32_t pool_id);
  /// A ten-draw, or with `not_ten` the heroes that the college or an item gave.
  void ShowResult(const SharedArray<Ref<GetOneHero>>& heros, const SharedArray<Ref<GetOneHero>>& mheros, bool not_ten,
                  int32_t stamp_id, int32_t stamp_index, int32_t pool_id);
  void ShowEffect() override;
  void ShowResultListPanel() override;
  /// Higher quality first.
  static bool SortByQuality(const Ref<GetOneHero>& a, const Ref<GetOneHero>& b);

 private:
  void OnHide() override;
  void ShowSkip() override;
  Weak<MyPanel2> SkipPanel() const override;

  Routine _SummonOne();
  Routine _SummonTen();
  Routine _SummonSeveral();
  Routine _ShowHeroEffect(Ref<GetOneHero> hero_data, CardClips clips);
  Routine _ShowHeroBig();
  Routine _MonthAnnouncement();
  Routine _WaitForSkipPanel();
  void SetCardHeroImg(int32_t hero_id);
  void PlayBg(int32_t quality) const;

  bool _show_one_hero = false;
  Ref<GetOneHero> _one_hero;
  Ref<GetOneHero> _one_month_hero;
  SharedArray<Ref<GetOneHero>> _heros;
  SharedArray<Ref<GetOneHero>> _mheros;
  bool _is_study_result = false;
  int32_t _stamp_id = 0;
  int32_t _stamp_index = 0;
  int32_t _pool_id = 0;
};

/// Reveals the pieces of an equipment draw as cards, then opens the result list.
class EquipSummmonFanpaiPanel : public SummonFanpaiBase {
 public:
  using GetOneEquip = PackGetEquip::GetOneEquip;

  EquipSummmonFanpaiPanel();

  void ShowResult(const Ref<GetOneEquip>& one_equip, int32_t pool_id);
  void ShowResult(const SharedArray<Ref<GetOneEquip>>& equips, int32_t pool_id, int32_t stamp_id, int32_t stamp_index);
  void ShowEffect() override;
  void ShowResultListPanel() override;

 private:
  void ShowSkip() override;
  Weak<MyPanel2> SkipPanel() const override;

  Routine _SummonOne();
  Routine _SummonTen();
  Routine _ShowEquipEffect(Ref<GetOneEquip> equip, CardClips clips);
  void SetEquipCardInfo(int32_t equip_id);
  void PlayBg(int32_t quality) const;

  bool _show_one_equip = false;
  Ref<GetOneEquip> _one_equip;
  SharedArray<Ref<GetOneEquip>> _equips;
  int32_t _stamp_id = 0;
  int32_t _stamp_index = 0;
  int32_t _pool_id = 0;
  /// Copies of each item in the batch not yet revealed.
  std::map<int32_t, int32_t> _result_equip_num;
};

}  // namespace dravik
