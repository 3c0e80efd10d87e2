/*
 * Shows what a hero draw, a college study or an equipment draw gave, and leads on from there. An
 * opener stores the results and the stamp through `OpenWith`; the refresh then resets its tallies,
 * fills the cards and, for heroes, starts timed routines that reveal the cards which gave an item.
 * Drawing the hero cards also gathers the figures that the get button later reads for the rating,
 * so the cards must be drawn before it is pressed. The hero buttons stay hidden until the reveal
 * and the first cycle of the seed flashes are over, while the equipment list has no such wait.
 * Both lists put back the music and close the draw's background when they hide.
 */
#include "features/summon/reveal/summon_result_lists.h"

#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/equip_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/store/summon.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/chat/chat_control.h"
#include "features/equip/equip_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_lists.h"
#include "features/role/system_model.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_detail_panels.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_group.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/widgets/list/list.h"
#include "util/tween/tween_utils.h"

namespace dravik {

using PackGetEquip::GetOneEquip;
using PackGetHero::GetOneHero;

namespace {

// The function whose opening decides whether the share button appears, in both lists.
constexpr int32_t kChatShare = 42;
// The effect played once on a card that gave an item, as its reveal begins.
constexpr int32_t kItemTurn = 404226;

/// The power that a card without its hero shows: the pool's figure over a divisor by quality, truncated.
int32_t EstimatedPower(int32_t hero_id, int32_t quality) {
  // For example, a figure of 10000 at quality 2 gives 10000 / 6.64 = 1506.02, shown as 1506. A
  // hero without a row in the pool's list gives 0, and so does a quality outside 1 to 5.
  const auto row = DB::HeroPoolHerosList.Find([&](const auto& r) { return r->hero_id == hero_id; });
  float divisor = 0;
  switch (quality) {
    case 1: divisor = 10.68F; break;
    case 2: divisor = 6.64F; break;
    case 3: divisor = 5.35F; break;
    case 4:
    case 5: divisor = 3.55F; break;
    default: return 0;
  }
  // The cast drops the fraction, so the figure shown is never rounded up.
  return row ? static_cast<int32_t>(static_cast<float>(row->fight_capacity) / divisor) : 0;
}

// Fades the card's "fruit" group as a whole; a card without that group is left as it is.
void SetFruitAlpha(const Weak<SceneObject>& item, float alpha) {
  if (const auto group = mygui_ext::FindChild<CanvasGroup>(item, "fruit", false, false)) group->alpha = alpha;
}

// Serves both the item that a hero turned into and the seeds, so a flash can swap one for the
// other in the same box. It sets only the icon and the count, not whether the box is visible.
void ShowItemIcon(const Weak<SceneObject>& item, int32_t equip_id, int64_t count) {
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "item_box");
  mygui_ext::SetRawImage(mygui_ext::FindChild(box, "icon"), AtlasNameUtils::GetEquipIcon(equip_id));
  mygui_ext::SetText(box, "num", count);
}

}  // namespace

int32_t SummonedHeroQuality(const Ref<GetOneHero>& hero) {
  const Ref<entity::HeroBase> base = hero ? DB::HeroBaseMap.Find(hero->hero_id) : nullptr;
  return base ? base->quality : 0;
}

// Heroes.

HeroSummonResultListPanel::HeroSummonResultListPanel()
    : MyPanel2({.tree = "hero_summon_result_list_panel", .mode = ShowMode::Modal}) {
  ClickOn("btn_get", &HeroSummonResultListPanel::OnGet);
  ClickOn("one_hero", &HeroSummonResultListPanel::ShowOneHero);
  ClickOn("btn_share", &HeroSummonResultListPanel::Share);
  // The result passed on is the one that `SetData` put on the card, so each card must get its data
  // when it is drawn.
  ClickOnData(&HeroSummonResultListPanel::ShowHero);
}

void HeroSummonResultListPanel::OnSummonOneHero(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& mhero,
                                                int32_t pool_id) {
  ShowOne<HeroSummonResultListPanel>(hero, mhero, pool_id);
}

void HeroSummonResultListPanel::OnSummonTenHero(const SharedArray<Ref<GetOneHero>>& heros,
                                                const SharedArray<Ref<GetOneHero>>& mheros, bool is_study,
                                                int32_t stamp_id, int32_t stamp_index, int32_t pool_id) {
  ShowOne<HeroSummonResultListPanel>(heros, mheros, is_study, stamp_id, stamp_index, pool_id);
}

// The one list is used again for each draw, so the stamp is cleared here. Otherwise the get button
// would open the stamp of an earlier ten-draw after a single one.
void HeroSummonResultListPanel::OpenWith(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& mhero, int32_t pool_id) {
  _stamp_id = 0;
  _stamp_index = 0;
  _pool_id = pool_id;
  SetResult(hero, mhero);
}

void HeroSummonResultListPanel::OpenWith(const SharedArray<Ref<GetOneHero>>& heros,
                                         const SharedArray<Ref<GetOneHero>>& mheros, bool is_study, int32_t stamp_id,
                                         int32_t stamp_index, int32_t pool_id) {
  _stamp_id = stamp_id;
  _stamp_index = stamp_index;
  _pool_id = pool_id;
  SetResult(heros, mheros, is_study);
}

// Leaves `_pool_id` and the stamp fields alone, so the get button still acts on the values of the
// last `OpenWith`.
void HeroSummonResultListPanel::ShowResult(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& mhero) {
  SetResult(hero, mhero);
  Show();
}

void HeroSummonResultListPanel::ShowResult(const SharedArray<Ref<GetOneHero>>& heros,
                                           const SharedArray<Ref<GetOneHero>>& mheros, bool is_study) {
  SetResult(heros, mheros, is_study);
  Show();
}

// Sets only the fields of a single result. The batch of an earlier draw may remain in `_heros`, so
// readers must look at `_show_one_hero` first.
void HeroSummonResultListPanel::SetResult(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& mhero) {
  _show_one_hero = true;
  _one_hero = hero;
  _one_month_hero = mhero;
  _is_study = false;
}

void HeroSummonResultListPanel::SetResult(const SharedArray<Ref<GetOneHero>>& heros,
                                          const SharedArray<Ref<GetOneHero>>& mheros, bool is_study) {
  _show_one_hero = false;
  // A null batch becomes an empty one, so the loops over `_heros` need no check. `_mheros` is
  // stored as given and may be null, which the refresh tests before it fills the second list.
  _heros = heros ? heros : SharedArray<Ref<GetOneHero>>::Make();
  _mheros = mheros;
  _is_study = is_study;
}

void HeroSummonResultListPanel::OnShow() {
  // A result without a pool, with `_pool_id` at 0, shows no note.
  if (BuilderConfig::isShenhe() && _pool_id > 0) {
    CommonMessagePanel::ShowOk("", _show_one_hero ? "获得金币2000!" : "获得金币20000!", {}, {}, 0,
                               TextAnchor::UpperCenter);
  }
}

// Starts from zero each time, because `SetHeroItemUI` adds to the tallies card by card and an
// earlier draw would otherwise count towards this one's rating. The order matters: reset, pick the
// hero to share and collect the seeds, fill the cards, then start the reveal that works on them.
void HeroSummonResultListPanel::OnRefresh() {
  // Both buttons start hidden. They come back at once for a single hero that joined, and otherwise
  // at the end of `_ShowButtons`.
  SetActive("btn_get", false);
  SetActive("btn_share", false);
  _seed_heros.clear();
  _flashes_pending = 0;
  _has_grow = false;
  _max_quality = 0;
  _more_than_s_count = 0;
  SetActive("tips", false);
  SetText("title/Text", Lang::GetString(_is_study ? "summon_result2" : "summon_result"));

  Array<Ref<GetOneHero>> shown;
  if (_show_one_hero) {
    if (_one_hero) shown.push_back(_one_hero);
    if (_one_month_hero) shown.push_back(_one_month_hero);
  } else {
    for (const auto& hero : _heros) shown.push_back(hero);
    for (const auto& hero : _mheros) shown.push_back(hero);
  }
  // The first of the best quality is shared.
  _share_hero_id = 0;
  _share_chhero_id = 0;
  // Starting below 0 lets a hero without a row, whose quality counts as 0, still be chosen when
  // nothing better came. The comparison is strict, so with qualities 3, 4, 4 the second hero is
  // shared and the third does not replace it.
  int32_t best = -1;
  for (const auto& hero : shown) {
    if (SummonedHeroQuality(hero) > best) {
      best = SummonedHeroQuality(hero);
      _share_hero_id = hero->hero_id;
      _share_chhero_id = hero->ch_hero_id;
    }
    // Kept in the order shown. The get button hands this list to the seeds' tip, and a result's
    // place in it names its flash task.
    if (hero->add_hero_seed.value_or(0) > 0) _seed_heros.push_back(hero);
  }

  const Weak<SceneObject> ten = _ten;
  const auto fill = [this](std::string_view list_name, const Array<Ref<GetOneHero>>& heros) {
    if (const auto list = FindChild<List>(list_name)) {
      list->UpdateItems(heros, {this, &HeroSummonResultListPanel::OnInitHeroItem});
    }
  };
  // A single hero with a month's hero borrows the layout of the ten-draw, with one card in each of
  // the two lists.
  if (_show_one_hero && _one_month_hero) {
    _ten->SetActive(true);
    _one->SetActive(false);
    mygui_ext::SetActive(ten, "title", true);
    mygui_ext::SetActive(ten, "herolist2", true);
    fill("herolist", _one_hero ? Array{_one_hero} : Array<Ref<GetOneHero>>{});
    fill("herolist2", Array{_one_month_hero});
    // The two lists have tasks of their own names and wait equally long, so their cards turn
    // together.
    StartTask("delay_anims", _DelayAnims("herolist"));
    StartTask("delay_anims2", _DelayAnims("herolist2"));
  } else if (_show_one_hero) {
    _ten->SetActive(false);
    _one->SetActive(true);
    const Weak<SceneObject> one = _one;
    // The card may still be partly faded from a flash of an earlier showing, so it is made opaque
    // again.
    SetFruitAlpha(one, 1);
    const Weak<SceneObject> card = mygui_ext::FindChild(one, "heroitem");
    mygui_ext::SetData(card, _one_hero);
    if (_one_hero) SetHeroItemUI(one, _one_hero);
    // A hero that joined has nothing to reveal, so the buttons appear without the wait. A single
    // result that became an item goes through `_DelayAnim`, which shows them at its end.
    if (_one_hero && _one_hero->is_get_hero != 0) {
      SetActive("btn_get", true);
      SetActive("btn_share", !_is_study && PluginMM::funopen->IsFuncOpen(kChatShare));
    } else {
      StartTask("delay_anim", _DelayAnim(one, _one_hero));
    }
  } else {
    _ten->SetActive(true);
    _one->SetActive(false);
    fill("herolist", _heros.Copy());
    // Without month's heroes the second list is hidden together with its title, and neither filled
    // nor animated.
    const bool months = _mheros && !_mheros->empty();
    mygui_ext::SetActive(ten, "title", months);
    mygui_ext::SetActive(ten, "herolist2", months);
    StartTask("delay_anims", _DelayAnims("herolist"));
    if (months) {
      fill("herolist2", _mheros.Copy());
      StartTask("delay_anims2", _DelayAnims("herolist2"));
    }
  }
}

void HeroSummonResultListPanel::OnHide() {
  BaseMM::sound->PlayBackground("music_2001");
  PluginMM::hero_summon->ShowBgPanel(false);
}

void HeroSummonResultListPanel::OnInitHeroItem(const Weak<SceneObject>& item, const Ref<GetOneHero>& result) {
  mygui_ext::SetData(item, result);
  // List cards can be used again, so the alpha that a flash left behind is undone before the card
  // is drawn.
  SetFruitAlpha(item, 1);
  SetHeroItemUI(item, result);
}

void HeroSummonResultListPanel::SetHeroItemUI(const Weak<SceneObject>& item, const Ref<GetOneHero>& result) {
  mygui_ext::SetActive(item, "hero_box", true);
  mygui_ext::SetActive(item, "icon_yuedu", result->is_month_hero.value_or(0) == 1);
  // `is_get_hero` is 0 when the hero came as an item, and 2 marks the card as new. Any other value
  // is a hero that joined without the mark.
  if (result->is_get_hero != 0) {
    mygui_ext::SetActive(item, "icon_new", result->is_get_hero == 2);
    mygui_ext::SetActive(item, "item_box", false);
    const int32_t quality = SummonedHeroQuality(result);
    // Only heroes that joined count towards the rating; one that became an item leaves both
    // figures alone. The count goes up with every call, so a card must be drawn just once per
    // refresh.
    _max_quality = std::max(_max_quality, quality);
    if (quality > 3) ++_more_than_s_count;
  } else {
    mygui_ext::SetActive(item, "icon_new", false);
    if (result->add_equip_id.value_or(0) > 0) {
      // The box is filled now but stays hidden, so the card still shows the hero when the reveal
      // starts.
      ShowItemIcon(item, result->add_equip_id.value_or(0), result->add_equip_num.value_or(0));
    }
    mygui_ext::SetActive(item, "item_box", false);
  }
  InitHeroLightGraphic(mygui_ext::FindChild(item, "hero_box/item"), result);
  // One such card is enough for `_ShowButtons` to show the tips line for the whole list.
  if (result->add_equip_id.value_or(0) > 0) _has_grow = true;
}

void HeroSummonResultListPanel::InitHeroLightGraphic(const Weak<SceneObject>& ui, const Ref<GetOneHero>& result) {
  const Ref<entity::HeroBase> row = DB::HeroBaseMap.Find(result->hero_id);
  // Without a row for the hero the card's graphic is left untouched, and nothing below is set.
  if (!ui || !row) return;
  mygui_ext::SetActive(ui, "level", false);
  mygui_ext::SetRawImage(ui, "icon", AtlasNameUtils::GetHeroHeadPic(row->res_id));
  mygui_ext::SetSprite(ui, "quality", AtlasNameUtils::GetEquipQualityIcon(row->quality));
  mygui_ext::SetSprite(ui, "border", AtlasNameUtils::GetHeroColorBg(row->color_sort_id));
  mygui_ext::SetSprite(ui, "bg", AtlasNameUtils::GetHeroHeadBgPic(row->color_sort_id));
  mygui_ext::SetActive(ui, "star_info", false);
  mygui_ext::SetActive(ui, "arrtri_info", true);
  mygui_ext::SetSprite(ui, "arrtri_info/icon", "hero_card/icon_pmw");
  // A hero that joined shows its own power, or an empty text if the message brought none. For one
  // that became an item the power is estimated from the pool's figure.
  if (result->is_get_hero != 0) {
    mygui_ext::SetText(ui, "arrtri_info/power",
                       result->fight_capacity ? ToText(*result->fight_capacity) : std::string());
  } else {
    mygui_ext::SetText(ui, "arrtri_info/power", EstimatedPower(result->hero_id, row->quality));
  }
}

// `card` carries the clip, while `item` is where the effect plays and the flash changes the icon.
// They are the same object for a list row, but for the single hero the clip sits on its "heroitem"
// child.
void HeroSummonResultListPanel::RevealItem(const Weak<SceneObject>& card, const Weak<SceneObject>& item,
                                           const Ref<GetOneHero>& result) {
  if (const auto clip = card ? card->GetComponent<ClipPlayer>() : nullptr) clip->Play("summon_item");
  if (item) BaseMM::partical->PlayOnceEffect(kItemTurn, item->transform(), {}, 1);
  if (result && result->add_hero_seed.value_or(0) > 0) {
    // The flash goes on while the list is open; the buttons wait for its first cycle.
    ++_flashes_pending;
    // The count is raised before the flash starts, so `_ShowButtons` cannot find it at zero in
    // between. The place among the seed results gives each flash its own task, so several run side
    // by side.
    StartTask(Format("flash_seed_{0}", _seed_heros.IndexOf(result)), FlashSeed(item, result));
  }
}

// Waits so that the cards are first seen as heroes, then reveals all those that became items in
// one go. Heroes that joined are passed over and stay as drawn.
Routine HeroSummonResultListPanel::_DelayAnims(std::string list_name) {
  co_yield 1000;
  if (const auto list = FindChild<List>(list_name)) {
    for (int i = 0; i < list->ItemCount(); ++i) {
      const Weak<SceneObject> item = list->GetItem(i);
      const auto result = mygui_ext::FindData<GetOneHero>(item);
      if (!result || result->is_get_hero != 0) continue;
      RevealItem(item, item, result);
    }
  }
  co_yield Task::Call(_ShowButtons());
}

Routine HeroSummonResultListPanel::_DelayAnim(Weak<SceneObject> item, Ref<GetOneHero> result) {
  co_yield 1000;
  RevealItem(mygui_ext::FindChild(item, "heroitem"), item, result);
  co_yield Task::Call(_ShowButtons());
}

// Ends each reveal routine. With two lists it runs once for each, and both runs wait on the same
// count, so the buttons appear only when the seeds of both lists have been seen.
Routine HeroSummonResultListPanel::_ShowButtons() {
  co_yield 300;
  if (_has_grow) {
    SetActive("tips", true);
    SetText("tips/Text", Lang::GetString("summon_guoshi_tips1"));
  }
  while (_flashes_pending > 0) co_yield 0;
  SetActive("btn_get", true);
  SetActive("btn_share", !_is_study && PluginMM::funopen->IsFuncOpen(kChatShare));
  if (const auto bottom = FindChild<ClipPlayer>("bottom", false, false)) bottom->Play("btn_show");
}

// Fades the box out, puts the seeds in while it is invisible, and fades it in again, over and
// over. One cycle takes twice `FLASH_DURATION`.
Routine HeroSummonResultListPanel::FlashSeed(Weak<SceneObject> item, Ref<GetOneHero> result) {
  // The same test as in `RevealItem`, so a flash that was counted as pending does not leave here.
  if (!result || result->add_hero_seed.value_or(0) <= 0) co_return;
  co_yield 300;
  bool first = true;
  // The card is held weakly, so the loop ends by itself once the card is destroyed.
  while (item) {
    float start = TweenUtils::GetTimeNow(true);
    for (float t = 0; t < 1; t = TweenUtils::GetRate(start, true, FLASH_DURATION, nullptr)) {
      SetFruitAlpha(item, 1 - t);
      co_yield 0;
    }
    // The loop stops when the rate reaches 1 without drawing that last step, so the end value is
    // set by hand. The icon must change at alpha 0, or the swap would be seen.
    SetFruitAlpha(item, 0);
    ShowItemIcon(item, EquipDefs::FUNCTION_EQUIP_ID_HERO_SEED, result->add_hero_seed.value_or(0));
    start = TweenUtils::GetTimeNow(true);
    for (float t = 0; t < 1; t = TweenUtils::GetRate(start, true, FLASH_DURATION, nullptr)) {
      SetFruitAlpha(item, t);
      co_yield 0;
    }
    SetFruitAlpha(item, 1);
    // The item's icon returns as soon as the seeds are fully visible, and the next cycle fades out
    // from it. A result with seeds but no item keeps the seeds' icon from then on.
    if (result->add_equip_id.value_or(0) > 0) {
      ShowItemIcon(item, result->add_equip_id.value_or(0), result->add_equip_num.value_or(0));
    }
    // Only the first cycle lowers the count. Lowering it in later cycles would take it below zero
    // and release the buttons while other flashes are still in their first one.
    if (std::exchange(first, false)) --_flashes_pending;
  }
}

void HeroSummonResultListPanel::ShowHero(const Ref<GetOneHero>& result) {
  if (!result) return;
  if (result->is_get_hero != 0) {
    PluginMM::hero->ShowHeroInfoOfMy(result->ch_hero_id);
  } else if (result->add_equip_id.value_or(0) > 0) {
    PluginMM::package->ShowTip(result->add_equip_id.value_or(0));
  }
}

// Uses the figures gathered while the cards were drawn. A quality above 4 gives 2, and a best
// below 4 gives -1. A best of exactly 4 gives 3 in pool 1; in other pools it gives 1 only if these
// are all the heroes above quality 3 that the player holds. With two such heroes drawn and two
// held the result is 1, with three held it is -1.
int32_t HeroSummonResultListPanel::CheckShowPingFenPanel() const {
  if (_max_quality > 4) return 2;
  if (_max_quality != 4) return -1;
  if (_pool_id == 1) return 3;
  int32_t owned = 0;
  for (const auto& hero : HeroUtils::GetMyHeroList()) {
    if (hero->ch_info && hero->heroid() >= 1 && hero->base_info() && hero->base_info()->quality > 3) ++owned;
  }
  // The two counts are equal only if the drawn heroes are already in the player's list, so that
  // list must be up to date when this runs.
  return owned > 0 && owned == _more_than_s_count ? 1 : -1;
}

// Opens what follows the list: the stamp if the draw won one, else the rating, and then the seeds'
// tip. With a stamp the rating is handed to its panel instead of being offered here.
void HeroSummonResultListPanel::OnGet() {
  PlayHide();
  const int32_t rating = CheckShowPingFenPanel();
  Ref<HeroSummonStampResultPanel> stamp;
  // Both the stamp and its index must be above 0. Single draws set them to 0 and so go straight to
  // the rating.
  if (_stamp_id > 0 && _stamp_index > 0) {
    stamp = HeroSummonStampResultPanel::ShowPanel(false, _stamp_id, _stamp_index, rating);
  } else if (rating > 0 && !_is_study) {
    Log2::Empty().LogInfo("summon: the store rating is offered for sort {0}", rating);
    PluginMM::system->CheckShowRatePanel(rating);
  }
  if (HeroSummonSeedTipsPanel::NotShow || _seed_heros.empty()) return;
  // The handler takes the seeds along and does not refer to this panel, because with a stamp it
  // runs only after that panel has closed.
  const auto show_seeds = [seeds = SharedArray<Ref<GetOneHero>>(_seed_heros)] {
    ShowNew<HeroSummonSeedTipsPanel>(seeds);
  };
  // The seeds' tip follows the stamp, whose card and the reward that it opens the tip would otherwise cover: both are
  // dialogs of one depth, and the one shown last lies on top.
  if (stamp) stamp->OnHideEvent.Add(this, show_seeds);
  else show_seeds();
}

void HeroSummonResultListPanel::ShowOneHero() { ShowHero(_one_hero); }

void HeroSummonResultListPanel::Share() {
  PluginMM::chat->ShowSharePanel(FindChild("btn_share"), {this, [this](int32_t chattype) {
    // A single draw shares one hero, the better of the drawn and the month's hero. The instance id
    // comes first here, whereas the call for ten takes the hero ids first.
    if (_show_one_hero) return PluginMM::chat->SendHeroShare(chattype, _share_chhero_id, _share_hero_id);
    Array<int32_t> ids;
    Array<int32_t> instances;
    // The two arrays run in parallel, the same place standing for the same hero, so they must be
    // filled together. The month's heroes are not part of them.
    for (const auto& hero : _heros) {
      ids.push_back(hero->hero_id);
      instances.push_back(hero->ch_hero_id);
    }
    PluginMM::chat->SendHeroShareTen(chattype, ids, instances);
  }});
}

// Equipment.

EquipSummonResultListPanel::EquipSummonResultListPanel()
    : MyPanel2({.tree = "equip_summon_result_list_panel", .mode = ShowMode::Modal}) {
  ClickOn("btn_get", &EquipSummonResultListPanel::OnGet);
  ClickOn("one_hero", &EquipSummonResultListPanel::ShowOneEquip);
  ClickOn("btn_share", &EquipSummonResultListPanel::Share);
  ClickOnData(&EquipSummonResultListPanel::ShowEquip);
}

void EquipSummonResultListPanel::OnSummonOneHero(const Ref<GetOneEquip>& hero, int32_t pool_id) {
  ShowOne<EquipSummonResultListPanel>(hero, pool_id);
}

void EquipSummonResultListPanel::OnSummonTenHero(const SharedArray<Ref<GetOneEquip>>& heros, int32_t pool_id,
                                                 int32_t stamp_id, int32_t stamp_index) {
  ShowOne<EquipSummonResultListPanel>(heros, pool_id, stamp_id, stamp_index);
}

// Clears the stamp for the same reason as the hero list: this panel is used again, and a single
// piece wins none.
void EquipSummonResultListPanel::OpenWith(const Ref<GetOneEquip>& hero, int32_t pool_id) {
  _pool_id = pool_id;
  _stamp_id = 0;
  _stamp_index = 0;
  SetResult(hero);
}

void EquipSummonResultListPanel::OpenWith(const SharedArray<Ref<GetOneEquip>>& heros, int32_t pool_id, int32_t stamp_id,
                                          int32_t stamp_index) {
  _pool_id = pool_id;
  _stamp_id = stamp_id;
  _stamp_index = stamp_index;
  SetResult(heros);
}

void EquipSummonResultListPanel::ShowResult(const Ref<GetOneEquip>& hero) {
  SetResult(hero);
  Show();
}

void EquipSummonResultListPanel::ShowResult(const SharedArray<Ref<GetOneEquip>>& heros) {
  SetResult(heros);
  Show();
}

void EquipSummonResultListPanel::SetResult(const Ref<GetOneEquip>& hero) {
  _show_one_hero = true;
  _one_equip = hero;
}

void EquipSummonResultListPanel::SetResult(const SharedArray<Ref<GetOneEquip>>& heros) {
  _show_one_hero = false;
  // A null batch is stored as an empty one, which the refresh shows as an empty list.
  _equips = heros ? heros : SharedArray<Ref<GetOneEquip>>::Make();
}

// Counts the copies of each id before any card is drawn, because `SetEquipItemUI` compares that
// count with the bag to mark new pieces.
void EquipSummonResultListPanel::OnRefresh() {
  _result_equip_num.clear();
  SetActive("btn_share", PluginMM::funopen->IsFuncOpen(kChatShare));
  SetText("title/Text", Lang::GetString("summon_result"));
  if (_show_one_hero) {
    _ten->SetActive(false);
    _one->SetActive(true);
    if (!_one_equip) return;
    // A single piece is a batch of one, so it is new when the bag holds exactly one of its id.
    _result_equip_num[_one_equip->equip_id] = 1;
    _share_equip_id = _one_equip->equip_id;
    _share_ch_equip_id = _one_equip->ch_equip_id;
    const Weak<SceneObject> one = _one;
    mygui_ext::SetData(mygui_ext::FindChild(one, "heroitem"), _one_equip);
    SetEquipItemUI(mygui_ext::FindChild(one, "equip_box"), _one_equip);
    return;
  }
  _ten->SetActive(true);
  _one->SetActive(false);
  _share_equip_id = 0;
  int32_t best = -1;
  for (const auto& piece : _equips) {
    // Every piece is counted before the list is filled. Counting while the cards are drawn would
    // give the first of two equal pieces a count of 1, although the bag already holds both.
    ++_result_equip_num[piece->equip_id];
    const Ref<entity::EquipBase> row = DB::EquipBaseDic.Find(piece->equip_id);
    // A piece without a row is still counted above but cannot be the best. Among equal qualities
    // the first stays.
    if (row && row->quality > best) {
      best = row->quality;
      _share_equip_id = piece->equip_id;
      _share_ch_equip_id = piece->ch_equip_id;
    }
  }
  if (const auto list = FindChild<List>("herolist")) {
    list->UpdateItems(_equips, {this, &EquipSummonResultListPanel::OnInitEquipItem});
  }
}

void EquipSummonResultListPanel::OnInitEquipItem(const Weak<SceneObject>& item, const Ref<GetOneEquip>& piece) {
  mygui_ext::SetData(item, piece);
  SetEquipItemUI(item, piece);
}

void EquipSummonResultListPanel::SetEquipItemUI(const Weak<SceneObject>& item, const Ref<GetOneEquip>& piece) {
  const Ref<entity::EquipBase> row = piece ? DB::EquipBaseDic.Find(piece->equip_id) : nullptr;
  // Returns before the batch count is touched, so a card that cannot be drawn does not use up the
  // mark.
  if (!item || !row) return;
  // A card that fails to draw keeps what it has drawn, and the cards after it are drawn all the same.
  try {
    const auto box = New<ItemBoxInfo>();
    box->baseinfo = row;
    ItemUtils::UpdateItemBoxBase(item, box);
    mygui_ext::SetActive(item, "shadow", true);
    mygui_ext::SetSprite(item, "bg", AtlasNameUtils::GetItemBgb(row->color_sort_id));
    mygui_ext::SetActive(item, "black_color", row->is_recycle == 0);
    mygui_ext::SetActive(item, "number", false);
    // New when the bag holds no more than this draw brought: only the first card of an id.
    int32_t& batch = _result_equip_num[piece->equip_id];
    mygui_ext::SetActive(item, "new",
                         batch > 0 && PluginMM::package->model->GetEquipNumberByID(piece->equip_id) == batch);
    // Clearing the count is what keeps the mark off later cards of the same id. If drawing throws
    // before this line the count stays, and the next card of that id can still take the mark.
    batch = 0;
  } catch (const std::exception& error) {
    Log::LogError(Format("summoned piece {0}: {1}", piece->equip_id, error.what()));
  }
}

void EquipSummonResultListPanel::OnHide() {
  BaseMM::sound->PlayBackground("music_2001");
  PluginMM::equip_summon->ShowBgPanel(false);
}

void EquipSummonResultListPanel::ShowEquip(const Ref<GetOneEquip>& piece) {
  if (piece) PluginMM::equip->ShowEquipTip(piece->ch_equip_id, true, piece->equip_id);
}

// The stamp is all that can follow an equipment draw: no rating is passed on, and there are no
// seeds to show.
void EquipSummonResultListPanel::OnGet() {
  PlayHide();
  if (_stamp_id > 0 && _stamp_index > 0) HeroSummonStampResultPanel::ShowPanel(true, _stamp_id, _stamp_index);
}

void EquipSummonResultListPanel::ShowOneEquip() { ShowEquip(_one_equip); }

void EquipSummonResultListPanel::Share() {
  PluginMM::chat->ShowSharePanel(FindChild("btn_share"), {this, [this](int32_t chattype) {
    if (_show_one_hero) return PluginMM::chat->SendItemShare(chattype, _share_equip_id, _share_ch_equip_id);
    // The share of ten takes item objects, so one is made for each piece with just its two ids
    // set.
    const auto items = SharedArray<Ref<entity::EquipItem>>::Make();
    for (const auto& piece : _equips) {
      const auto item = New<entity::EquipItem>();
      item->equip_id = piece->equip_id;
      item->ch_equip_id = piece->ch_equip_id;
      items->push_back(item);
    }
    PluginMM::chat->SendItemShareTen(chattype, items);
  }});
}

}  // namespace dravik
