#include "features/campaign/tollgate_utils.h"

#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/defs/equip_defs.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_utils.h"
#include "features/campaign/tollgate_control.h"
#include "features/hero/hero_info.h"
#include "features/hero/hero_utils.h"
#include "features/hero/utils/hero_cards.h"
#include "features/lineup/zhenrong_info.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/records/reward.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/time/time_utils.h"

namespace dravik::TollgateUtils {
namespace {
using namespace EquipDefs;

constexpr int32_t kFirstFragmentSort = 3001;
constexpr int32_t kLastFragmentSort = 3004;
constexpr int32_t kSilver = 21011501;
constexpr int32_t kIron = 21011502;
constexpr int32_t kStageBonus = 2;

/// 0 a piece, 1 a fragment, 2 anything else.
int Group(const entity::EquipBase& item) {
  if (item.equip_sort_id >= EQUIP_SORT_ID_ZB_BEG && item.equip_sort_id <= EQUIP_SORT_ID_ZB_END) return 0;
  if (item.equip_sort_id >= kFirstFragmentSort && item.equip_sort_id <= kLastFragmentSort) return 1;
  return 2;
}

Ref<ItemBoxInfo> BoxOf(const Ref<entity::EquipItem>& data) {
  const Ref<entity::EquipBase> base = data->baseinfo();
  if (!base) return nullptr;
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = base;
  box->num = data->stack_num;
  return box;
}

}  // namespace

void UpdateEquipItemV2(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data) {
  const Ref<ItemBoxInfo> box = BoxOf(data);
  if (!box) return;
  ItemUtils::UpdateItemBoxBaseNoBorder(go, box);
  mygui_ext::SetData(go, data);
}

void UpdateEquipItemV2WithBorder(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data) {
  const Ref<ItemBoxInfo> box = BoxOf(data);
  if (!box) return;
  ItemUtils::UpdateItemBoxBase(go, box);
  mygui_ext::SetData(go, data);
}

void UpdateEquipItemV3(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data) {
  if (!data->baseinfo()) return;
  UpdateEquipItemV2(go, data);
  const Ref<entity::Character>& me = PluginMM::character->model->Character;
  const bool full = me && ((data->equip_id == kIron && me->iron >= me->max_iron) ||
                           (data->equip_id == kSilver && me->silver >= me->max_silver));
  mygui_ext::SetActive(mygui_ext::FindChild(go, "full"), full);
}

Array<Ref<PackReward::AwardAdditionList>> LiveStageAdditions() {
  Array<Ref<PackReward::AwardAdditionList>> live;
  const auto& awards = PluginMM::mailbox->model->_addition_award_list;
  if (!awards) return live;
  const int32_t now = TimeUtils::GetServerTimeSec();
  for (const Ref<PackReward::AwardAdditionList>& award : awards->award_addition_list) {
    if (award && award->type == kStageBonus && *award->start_time <= now && now <= *award->end_time) {
      live.push_back(award);
    }
  }
  return live;
}

int32_t compEquip(const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b) {
  const auto first = a->baseinfo();
  const auto second = b->baseinfo();
  if (!first || !second) return 0;
  if (Group(*first) != Group(*second)) return Group(*first) - Group(*second);
  if (PackageUtils::compareDJItem(first, second)) return -1;
  return PackageUtils::compareDJItem(second, first) ? 1 : 0;
}

void UpdateEnterBoss(const Weak<SceneObject>& go, const Ref<entity::MonsterBase>& data) {
  const int32_t res_id = data->alt_res_id >= 1 ? data->alt_res_id : data->res_id;
  mygui_ext::SetRawImage(go, "img", AtlasNameUtils::GetHeadCardImage(res_id));
}

void UpdateTollgateAchieve(const Weak<SceneObject>& go_achieve, int32_t tollgate_id, int32_t active_id) {
  const auto stage = DB::TollgateBaseMap[tollgate_id];
  mygui_ext::SetActive(go_achieve, stage->achieve_id >= 1);
  if (stage->achieve_id < 1) return;
  mygui_ext::SetText(go_achieve, "chengjiu_desc", DB::TollgateAchieveMap[stage->achieve_id]->title);
  const ValueList& rewards = stage->achieve_rewards;
  const bool has_reward = rewards && !rewards->empty();
  const int32_t item = has_reward ? (*rewards)[0][0].To<int32_t>() : 0;
  const Ref<entity::EquipBase> row = has_reward ? DB::EquipBaseDic[item] : nullptr;
  mygui_ext::SetActive(mygui_ext::FindChild(go_achieve, "reward"), row != nullptr);
  if (row) {
    mygui_ext::SetRawImage(go_achieve, "reward", AtlasNameUtils::GetItemIcon(row));
    mygui_ext::SetData(mygui_ext::FindChild(go_achieve, "reward"), row);
  }
  mygui_ext::SetText(go_achieve, "number", has_reward ? (*rewards)[0][1].To<int32_t>() : 0);
  bool got = false;
  if (active_id == 0) {
    const auto& info = PluginMM::tollgate->model->_tollgote_info;
    got = info && info->achieves && info->achieves->Contains(tollgate_id);
  }
  // TODO(activity): a period activity's achievement, `PeriodActivityControl::IsAchieveGot`.
  mygui_ext::SetActive(mygui_ext::FindChild(go_achieve, "icon_get"), got);
}

void UpdateTollgateHeroBoxNew(const Weak<SceneObject>& go, const Ref<ZhenRongHeroInfo>& info,
                              const Action<Weak<SceneObject>, Ref<HeroInfo>>& callback) {
  const Ref<HeroInfo>& hero = info->ch_hero;
  if (!hero->levelinfo) return Log::LogError("此处不适用调此方法");
  const Ref<entity::HeroBase> base = hero->base_info();
  const Weak<SceneObject> head = mygui_ext::FindChild(go, "hero_head");
  mygui_ext::SetRawImage(head, "icon", Format("head_{0}", base->res_id));
  mygui_ext::SetText(head, "text", hero->levelinfo->old_level);
  mygui_ext::SetSprite(head, "quality", AtlasNameUtils::GetHeroQuality(base->quality));
  const ChheroEvaluate& score = *hero->evaluate;
  mygui_ext::SetText(go, "Text1", score.zhu_score);
  mygui_ext::SetActive(mygui_ext::FindChild(go, "Text2"), score.skill_score != 0);
  mygui_ext::SetActive(mygui_ext::FindChild(go, "text_no_use"), score.skill_score == 0);
  if (score.skill_score != 0) mygui_ext::SetText(go, "Text2", score.skill_score);
  mygui_ext::SetActive(mygui_ext::FindChild(go, "Image"), false);
  mygui_ext::SetActive(mygui_ext::FindChild(head, "red_dot"), false);
  mygui_ext::SetActive(mygui_ext::FindChild(go, "max"), false);
  mygui_ext::SetSprite(go, "icon_shuxing", AtlasNameUtils::GetMonsterIcon(base->color_sort_id));
  if (HeroUtils::IsMaxLevel(hero)) return mygui_ext::SetActive(mygui_ext::FindChild(go, "max"), true);
  const int32_t need = HeroUtils::GetUpNeedExp(hero->ch_info ? hero->ch_info->level : 0, hero);
  if (const auto bar = mygui_ext::FindChild<ClipSlider>(head, "expbar/slider")) {
    bar->SetValues(
        0, need > 0 ? std::min(static_cast<float>(hero->levelinfo->old_exp) / static_cast<float>(need), 1.0F) : 0);
  }
  if (callback) return callback(go, hero);
  if (HeroUtils::NeedTupo(hero)) {
    mygui_ext::SetActive(mygui_ext::FindChild(go, "Image"), true);
    mygui_ext::SetActive(mygui_ext::FindChild(head, "red_dot"), true);
  }
}

void UpdateAchiveResult(const Weak<SceneObject>& go_achieve, int32_t achieve_id, int32_t tollgate_id, bool is_get) {
  mygui_ext::SetActive(go_achieve, true);
  mygui_ext::SetText(go_achieve, "chengjiu_desc", DB::TollgateAchieveMap[achieve_id]->title);
  const ValueList& rewards = DB::TollgateBaseMap[tollgate_id]->achieve_rewards;
  const bool has_reward = rewards && !rewards->empty();
  const Ref<entity::EquipBase> row = has_reward ? DB::EquipBaseDic[(*rewards)[0][0].To<int32_t>()] : nullptr;
  mygui_ext::SetActive(mygui_ext::FindChild(go_achieve, "reward"), row != nullptr);
  if (row) mygui_ext::SetRawImage(go_achieve, "reward", AtlasNameUtils::GetItemIcon(row));
  mygui_ext::SetText(go_achieve, "number", has_reward ? (*rewards)[0][1].To<int32_t>() : 0);
  mygui_ext::SetActive(mygui_ext::FindChild(go_achieve, "icon_get"), true);
  mygui_ext::SetSprite(go_achieve, "icon_get", is_get ? "tollgate/pic_chengjiu_get" : "tollgate/pic_chengjiu_noget");
  // TODO(ui): the text style 601 of an open achievement.
  if (!is_get) rect_ext::SetGrayAll(go_achieve, true, true, false);
}

void UpdateTollgateHeroBox(const Weak<SceneObject>& go, const Ref<ZhenRongHeroInfo>& info, int32_t color) {
  mygui_ext::SetData(go, info);
  const Weak<SceneObject> face = mygui_ext::FindChild(go, "hero", false, false);
  const Ref<HeroInfo>& hero = info ? info->ch_hero : nullptr;
  mygui_ext::SetActive(go, "add", !hero, false);
  if (!hero) {
    if (face) mygui_ext::SetActive(face, false);
    mygui_ext::SetActive(go, "level_info", false, false);
    if (info) mygui_ext::SetText(go, "add/Text", info->hero_index + 1);
    mygui_ext::SetSprite(go, "add", Format("hero_zhenrong/bg_team{0}", color));
    return;
  }
  if (face) {
    mygui_ext::SetActive(face, true);
    HeroUtils::updateHeroItem(face, hero);
    mygui_ext::SetActive(face, "level", false);
    mygui_ext::SetActive(face, "arrtri_info", false);
  }
  mygui_ext::SetActive(go, "level_info", true, false);
  mygui_ext::SetText(go, "level_info/Text", Format("Lv. {0}", hero->hero_client_level()));
}

void UpdateMonster(const Weak<SceneObject>& go, const Ref<entity::MonsterBase>& monster) {
  mygui_ext::SetChildsActive(go, false);
  mygui_ext::SetActive(go, "bg", true);
  mygui_ext::SetSprite(go, "bg", AtlasNameUtils::GetMonsterBg(monster->color_sort_id));
  mygui_ext::SetActive(go, "border", true);
  mygui_ext::SetSprite(go, "border", AtlasNameUtils::GetHeroBorder(monster->color_sort_id));
  mygui_ext::SetActive(go, "icon", true);
  mygui_ext::SetRawImage(go, "icon", AtlasNameUtils::GetMonsterHeadIcon(monster->res_id));
  mygui_ext::SetActive(go, "quality", true);
  mygui_ext::SetSprite(go, "quality", AtlasNameUtils::GetHeroQuality(std::max(monster->quality, 1)));
}

}  // namespace dravik::TollgateUtils
