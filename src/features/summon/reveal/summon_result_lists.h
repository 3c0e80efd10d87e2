#pragma once

#include "core/task/task.h"
#include "features/summon/equip_summon_messages.h"
#include "features/summon/summon_messages.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The quality of the drawn hero's row; 0 without a hero or a row for it.
int32_t SummonedHeroQuality(const Ref<PackGetHero::GetOneHero>& hero);

/// Everything a hero draw, or a college study, gave; its get button leads on to the stamp, the rating and the seeds.
class HeroSummonResultListPanel : public MyPanel2 {
 public:
  using GetOneHero = PackGetHero::GetOneHero;

  /// Seconds of each half of a seed flash.
  static constexpr float FLASH_DURATION = 1;

  HeroSummonResultListPanel();

  /// Each draw shows the one list (`ShowOne`) with what it gave.
  static void OnSummonOneHero(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& mhero, int32_t pool_id);
  static void OnSummonTenHero(const SharedArray<Ref<GetOneHero>>& heros, const SharedArray<Ref<GetOneHero>>& mheros,
                              bool is_study, int32_t stamp_id, int32_t stamp_index, int32_t pool_id);

  bool IsFromStudy() const { return _is_study; }
  /// The rating prompt's sort for what the list shows; -1 for none.
  int32_t CheckShowPingFenPanel() const;
  /// The results that brought seeds, in the order shown.
  const Array<Ref<GetOneHero>>& SeedHeros() const { return _seed_heros; }
  /// The arguments of the openers, for `ShowOne`: one hero, or ten with the stamp that they won.
  void OpenWith(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& mhero, int32_t pool_id);
  void OpenWith(const SharedArray<Ref<GetOneHero>>& heros, const SharedArray<Ref<GetOneHero>>& mheros, bool is_study,
                int32_t stamp_id, int32_t stamp_index, int32_t pool_id);
  /// Shows these results, keeping the pool and the stamp of the draw before; one result is of no study.
  void ShowResult(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& mhero);
  void ShowResult(const SharedArray<Ref<GetOneHero>>& heros, const SharedArray<Ref<GetOneHero>>& mheros, bool is_study);

 private:
  void SetResult(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& mhero);
  void SetResult(const SharedArray<Ref<GetOneHero>>& heros, const SharedArray<Ref<GetOneHero>>& mheros, bool is_study);
  /// The review build's note of the gold given, once a showing.
  void OnShow() override;
  /// The results, and the reveal that plays over the rows just drawn: nothing draws the list again.
  void OnRefresh() override;
  void OnHide() override;
  bool OnPressBack() override { return true; }

  void OnInitHeroItem(const Weak<SceneObject>& item, const Ref<GetOneHero>& result);
  void SetHeroItemUI(const Weak<SceneObject>& item, const Ref<GetOneHero>& result);
  static void InitHeroLightGraphic(const Weak<SceneObject>& ui, const Ref<GetOneHero>& result);
  /// A hero that joined opens; one already held, as the item it became, its tip.
  void ShowHero(const Ref<GetOneHero>& result);
  void OnGet();
  void ShowOneHero();
  void Share();
  Routine _DelayAnims(std::string list_name);
  Routine _DelayAnim(Weak<SceneObject> item, Ref<GetOneHero> result);
  Routine FlashSeed(Weak<SceneObject> item, Ref<GetOneHero> result);
  /// Plays the reveal of a card that gave an item, and starts its seed flash.
  void RevealItem(const Weak<SceneObject>& card, const Weak<SceneObject>& item, const Ref<GetOneHero>& result);
  Routine _ShowButtons();

  int32_t _stamp_id = 0;
  int32_t _stamp_index = 0;
  int32_t _pool_id = 0;
  int32_t _max_quality = 0;
  int32_t _more_than_s_count = 0;
  bool _show_one_hero = false;
  Ref<GetOneHero> _one_hero;
  Ref<GetOneHero> _one_month_hero;
  SharedArray<Ref<GetOneHero>> _heros;
  SharedArray<Ref<GetOneHero>> _mheros;
  bool _is_study = false;
  int32_t _share_hero_id = 0;
  int32_t _share_chhero_id = 0;
  bool _has_grow = false;
  Array<Ref<GetOneHero>> _seed_heros;
  /// Seed flashes that have not done a whole cycle yet.
  int _flashes_pending = 0;
  Node<SceneObject> _ten{this, "ten_heros"};
  Node<SceneObject> _one{this, "one_hero"};
};

/// Everything an equipment draw gave, new pieces marked.
class EquipSummonResultListPanel : public MyPanel2 {
 public:
  using GetOneEquip = PackGetEquip::GetOneEquip;

  EquipSummonResultListPanel();

  /// As for heroes.
  static void OnSummonOneHero(const Ref<GetOneEquip>& hero, int32_t pool_id);
  static void OnSummonTenHero(const SharedArray<Ref<GetOneEquip>>& heros, int32_t pool_id, int32_t stamp_id,
                              int32_t stamp_index);

 public:
  /// The arguments of the openers, for `ShowOne`: one piece, or ten with the stamp that they won.
  void OpenWith(const Ref<GetOneEquip>& hero, int32_t pool_id);
  void OpenWith(const SharedArray<Ref<GetOneEquip>>& heros, int32_t pool_id, int32_t stamp_id, int32_t stamp_index);
  /// Shows these pieces, keeping the pool and the stamp of the draw before.
  void ShowResult(const Ref<GetOneEquip>& hero);
  void ShowResult(const SharedArray<Ref<GetOneEquip>>& heros);

 private:
  void SetResult(const Ref<GetOneEquip>& hero);
  void SetResult(const SharedArray<Ref<GetOneEquip>>& heros);
  void OnRefresh() override;
  void OnHide() override;
  bool OnPressBack() override { return true; }

  void OnInitEquipItem(const Weak<SceneObject>& item, const Ref<GetOneEquip>& piece);
  void SetEquipItemUI(const Weak<SceneObject>& item, const Ref<GetOneEquip>& piece);
  void ShowEquip(const Ref<GetOneEquip>& piece);
  void OnGet();
  void ShowOneEquip();
  void Share();

  int32_t _stamp_id = 0;
  int32_t _stamp_index = 0;
  int32_t _pool_id = 0;
  bool _show_one_hero = false;
  Ref<GetOneEquip> _one_equip;
  SharedArray<Ref<GetOneEquip>> _equips;
  int32_t _share_equip_id = 0;
  int32_t _share_ch_equip_id = 0;
  std::map<int32_t, int32_t> _result_equip_num;
  Node<SceneObject> _ten{this, "ten_heros"};
  Node<SceneObject> _one{this, "one_hero"};
};

}  // namespace dravik
