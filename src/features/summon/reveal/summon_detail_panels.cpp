/*
 * Fills two panels that accompany a hero draw: the details beside a new hero's card, and a dialog
 * that totals the seeds a draw brought. The details fade in, light one star for each point of the
 * hero's quality, and then report through `EffectFinish`, which the card presentation polls before
 * it moves on. The seed dialog reads an array handed over at construction and leaves the player's
 * choice in the static `NotShow`, which outlives the dialog.
 */
#include "features/summon/reveal/summon_detail_panels.h"

#include "core/module/base_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/equip_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "features/bag/item_utils.h"
#include "features/gift/offers/offer_panels.h"
#include "features/shop/exchange/seed_shop_panel.h"
#include "features/summon/reveal/summon_effects.h"
#include "platform/animation/clip_player.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/ui_utils.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "util/tween/tween_utils.h"

namespace dravik {

namespace {

constexpr int32_t kStarsWave = 404049;
constexpr int kMaxStars = 10;

}  // namespace

HeroSummonDetailInfoPanel::HeroSummonDetailInfoPanel()
    : MyPanel2({.tree = "hero_summon_hero_detail_panel", .depth = PanelDepth::Alert, .mode = ShowMode::Effect}) {}

Ref<HeroSummonDetailInfoPanel> HeroSummonDetailInfoPanel::ShowHero(const Ref<GetOneHero>& hero_data) {
  return ShowOne<HeroSummonDetailInfoPanel>(hero_data);
}

void HeroSummonDetailInfoPanel::CloseDetailPanel() { HideOne<HeroSummonDetailInfoPanel>(); }

void HeroSummonDetailInfoPanel::OnInit() { UIUtils::SetPanelOnUIOverLayer(this); }

void HeroSummonDetailInfoPanel::OnShow() { StartTask("show_effect", _ShowEffect()); }

// An unknown hero leaves the texts and the quality picture as they were.
void HeroSummonDetailInfoPanel::OnRefresh() {
  const Ref<entity::HeroBase> row = _hero_data ? DB::HeroBaseMap.Find(_hero_data->hero_id) : nullptr;
  if (!row) return;
  SetText("role_name/def", row->title);
  SetText("special_info/def", row->title_prefix);
  SetSprite("namebox/quality", AtlasNameUtils::GetHeroQualityPic_BIG(row->quality, false));
}

// Returns once the fade is over and `PlayHide` has been called, so a caller that runs it as a
// subtask can wait for it to stop running.
Routine HeroSummonDetailInfoPanel::PlayHideEffect(float duration) {
  if (_root) co_yield Task::Call(TweenUtils::ChangeAlpha(_root.get(), 1, 0, duration, false, nullptr));
  PlayHide();
}

// An unknown hero counts as quality 0: no star lights and no wave plays, but `_effect_finish`
// still becomes true, so whoever waits for it is released.
Routine HeroSummonDetailInfoPanel::_ShowEffect() {
  _effect_finish = false;
  const Ref<entity::HeroBase> row = _hero_data ? DB::HeroBaseMap.Find(_hero_data->hero_id) : nullptr;
  const int32_t quality = row ? row->quality : 0;
  _stars->SetActive(false);
  co_yield Task::Call(TweenUtils::ChangeAlpha(_root.get(), 0, 1, 0.2F, false, nullptr));
  const Weak<SceneObject> box = _stars;
  Array<Weak<SceneObject>> stars;
  // The nodes are named "star1" to "star10". All are switched off, and the first `quality` of them
  // are kept for lighting: quality 4 keeps "star1" to "star4". They must be dark before the box is
  // shown.
  for (int i = 1; i <= kMaxStars; ++i) {
    const Weak<SceneObject> star = mygui_ext::FindChild(box, Format("star{0}", i));
    if (!star) continue;
    if (quality >= i) stars.push_back(star);
    star->SetActive(false);
  }
  box->SetActive(true);
  co_yield 200;
  for (int i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    stars[i]->SetActive(true);
    BaseMM::sound->PlayUISound("summon_star");
    if (const auto clip = stars[i]->GetComponent<ClipPlayer>()) clip->Play("star_show");
    co_yield 200;
    // The wave follows the last star after that star's own pause, so it plays once a showing.
    if (i + 1 == stars.size()) {
      BaseMM::sound->PlayUISound("summon_wave");
      SummonEffects::Play(kStarsWave, _root.get(), 3);
    }
  }
  _effect_finish = true;
}

HeroSummonSeedTipsPanel::HeroSummonSeedTipsPanel(SharedArray<Ref<GetOneHero>> seed_heros)
    : MyPanel2(Dialog("seed_exchange_tips", {.closes_on = {"btn_ok", CompId::OUTSIDE}, .closes_on_press_below = true})),
      SeedHeros(std::move(seed_heros)) {
  ClickOn("btn_exchange", &HeroSummonSeedTipsPanel::Exchange);
}

void HeroSummonSeedTipsPanel::OnRefresh() {
  if (!SeedHeros || SeedHeros->empty()) return Hide();
  int64_t total = 0;
  // `add_hero_seed` is optional; a hero without it adds 0 to the total.
  for (const auto& hero : SeedHeros) total += hero->add_hero_seed.value_or(0);
  if (const auto list = FindChild<List>("hero_list")) {
    list->UpdateItems(SeedHeros, {this, [](Weak<SceneObject> item, Ref<GetOneHero> hero) {
      const Ref<entity::HeroBase>& row = DB::HeroBaseMap[hero->hero_id];
      if (!row) return;
      mygui_ext::SetSprite(item, "icon_pz", AtlasNameUtils::GetHeroQuality(row->quality));
      mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetHeroHeadPic(row->res_id));
    }});
  }
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = DB::EquipBaseDic[EquipDefs::FUNCTION_EQUIP_ID_HERO_SEED];
  box->num = total;
  ItemUtils::UpdateItemBoxBaseNoBorder(_seeds, box);
}

void HeroSummonSeedTipsPanel::OnHide() {
  // Read at every hide, whichever button or outside tap caused it.
  if (const auto toggle = FindChild<Toggle>("item", false, false)) NotShow = toggle->isOn();
}

void HeroSummonSeedTipsPanel::Exchange() {
  SeedShopPanel::ShowPanel();
  PlayHide();
}

}  // namespace dravik
