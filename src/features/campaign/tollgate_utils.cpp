/*
 * Fills interface objects that already exist with campaign data: item boxes, store bars,
 * achievement rows, hero cards and opponents. Children are found by name or path, so the names
 * used here must match those in the scene objects. Player state is read from the modules at each
 * call and nothing is kept between calls, so a view has to call again when the data changes. The
 * item boxes share BoxOf, the store bar takes its numbers from HaveAndNeed, and both achievement
 * rows draw their reward through ShowAchieveReward. A few functions only compute: the item order,
 * the running bonuses, the stage title and the line-up window's settings.
 */
#include "features/campaign/tollgate_utils.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "data/entity/tollgate.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/bag/package_utils.h"
#include "features/campaign/tollgate_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/summon/hero_summon_control.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/core/ui_root.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/time/time_utils.h"

namespace dravik::TollgateUtils {
namespace {
using namespace EquipDefs;

// Both ends belong to the range: past the test for pieces, Group gives 1 for sort 3004 and 2 for
// 3005.
constexpr int32_t kFirstFragmentSort = 3001;
constexpr int32_t kLastFragmentSort = 3004;
constexpr int32_t kSilver = 21011501;
constexpr int32_t kIron = 21011502;
// The `type` of the bonus awards that LiveStageAdditions keeps.
constexpr int32_t kStageBonus = 2;

/// 0 a piece, 1 a fragment, 2 anything else.
int Group(const entity::EquipBase& item) {
  if (item.equip_sort_id >= EQUIP_SORT_ID_ZB_BEG && item.equip_sort_id <= EQUIP_SORT_ID_ZB_END) return 0;
  if (item.equip_sort_id >= kFirstFragmentSort && item.equip_sort_id <= kLastFragmentSort) return 1;
  return 2;
}

// Gives null for an item without a table row; the V2 functions then return before drawing or
// attaching data, so the object keeps its former look and data.
Ref<ItemBoxInfo> BoxOf(const Ref<entity::EquipItem>& data) {
  const Ref<entity::EquipBase> base = data->baseinfo();
  if (!base) return nullptr;
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = base;
  box->num = data->stack_num;
  return box;
}

/// What the player holds of a capped store and what it takes, or none for an item without a bar.
std::optional<std::pair<int64_t, int64_t>> HaveAndNeed(const entity::EquipBase& row) {
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  const PackageModel& bag = *PluginMM::package->model;
  // A need of 0 gives no bar, which also keeps UpdateRate from dividing by zero.
  const auto bar = [](int64_t have, int64_t need) -> std::optional<std::pair<int64_t, int64_t>> {
    if (need == 0) return std::nullopt;
    return std::pair{have, need};
  };
  // This bar measures against the `each_equip_num` of the summon pool, not against a store's cap.
  // The test is wider than the one in `bar`: a negative need gives no bar either.
  if (row.id == FUNCTION_EQUIP_ID_ZHAOHUANBI) {
    const auto pool = PluginMM::hero_summon->GetSummonPoolInfo();
    if (!pool || pool->each_equip_num <= 0) return std::nullopt;
    return std::pair<int64_t, int64_t>{pool->equip_num, pool->each_equip_num};
  }
  // Matched by sort, since many items can share this kind, and so it stands outside the switch on
  // ids. The need depends on the item's own row.
  if (row.equip_sort_id == EQIIP_SORT_ID_HERO_TUPO) {
    return bar(bag.GetEquipNumberByID(row.id), ItemUtils::GetTupoNeedItemNum(DB::EquipBaseDic[row.id]));
  }
  // The cases above do without the character; those below read its fields, so this test has to
  // come before the switch.
  if (!role) return std::nullopt;
  switch (row.id) {
    case FUNCTION_EQUIP_ID_LZ_EXP: return bar(role->exp, PluginMM::character->model->GetExpNeed());
    case FUNCTION_EQUIP_ID_SILVER: return bar(role->silver, role->max_silver);
    case FUNCTION_EQUIP_ID_IRON: return bar(role->iron, role->max_iron);
    case FUNCTION_EQUIP_ID_PRIMARY_COURSE: return bar(bag.course_num, role->course_capacity);
    case FUNCTION_EQUIP_ID_GROW_FRUIT: return bar(bag.fruit_num, role->fruit_capacity);
    default: return std::nullopt;
  }
}

}  // namespace

void UpdateEquipItemV2(IUIRoot& root, const Ref<entity::EquipItem>& data) {
  const Ref<ItemBoxInfo> box = BoxOf(data);
  if (!box) return;
  mygui_ext::SetData(root.sceneObject(), data);
  ItemUtils::UpdateItemBoxBase(root, box);
}

// Draws even when the item has no table row: the icon comes from the item id and a quality of 0
// hides the frame. A stack of 5 shows "X5", while a stack of 1 clears the number, so an object
// used again does not keep an old count.
void UpdateEquipItem(const Weak<SceneObject>& item, const Ref<entity::EquipItem>& data) {
  mygui_ext::SetData(item, data);
  mygui_ext::SetActive(item, "icon", true);
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetEquipIcon(data->equip_id));
  mygui_ext::SetActive(item, "fragment", false, false);
  mygui_ext::SetActive(item, "expbox", false, false);
  mygui_ext::SetText(item, "number", data->stack_num > 1 ? Format("X{0}", data->stack_num) : std::string());
  const Ref<entity::EquipBase> row = data->baseinfo();
  const int32_t quality = row ? row->quality : 0;
  mygui_ext::SetActive(item, "quality", quality != 0);
  if (quality != 0) mygui_ext::SetSprite(item, "quality", AtlasNameUtils::GetEquipQualityIcon(quality));
}

void UpdateRate(const Weak<SceneObject>& item, const Ref<entity::EquipItem>& data) {
  const Ref<entity::EquipBase> row = data->baseinfo();
  if (!row) return Log::LogError(Format("UpdateRate: no row of item {0}", data->equip_id));
  const auto have_need = HaveAndNeed(*row);
  if (!have_need) return;
  const auto [have, need] = *have_need;
  mygui_ext::SetActive(item, "bottombox", true);
  mygui_ext::SetActive(item, "bottombox/bottom2", true);
  const Weak<SceneObject> bar = mygui_ext::FindChild(item, "bottombox/bottom2/expbox");
  // Reaching the need is enough for green: 30 of 120 is blue with a ratio of 0.25, 120 of 120 is
  // green. More than the need is passed on as it is, so 150 of 120 gives 1.25 and the text shows
  // both numbers.
  mygui_ext::SetSprite(bar, "slider", have < need ? "common/img_progress_blue_2" : "common/img_progress_green_2");
  if (const auto slider = mygui_ext::FindChild<ClipSlider>(bar, "slider")) {
    // Both numbers are 64-bit integers, so without the casts a partly filled bar would come out as
    // 0.
    slider->SetValues(0, static_cast<float>(have) / static_cast<float>(need));
  }
  mygui_ext::SetText(bar, "percent", Format("{0}/{1}", LangUtils::GetNumStr(have), LangUtils::GetNumStr(need)));
}

// Draws without the border, although the overload for IUIRoot with the same name uses the bordered
// drawing. UpdateEquipItemV2WithBorder is the bordered form for a scene object.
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
  // UpdateEquipItemV2 would skip such an item by itself; returning here also keeps the "full" mark
  // from changing on a box that was not redrawn.
  if (!data->baseinfo()) return;
  UpdateEquipItemV2(go, data);
  const Ref<entity::Character>& me = PluginMM::character->model->Character;
  // Being at the cap counts as full: 5000 of 5000 sets the mark, 4999 does not. Items other than
  // these two, or no loaded character, turn it off.
  const bool full = me && ((data->equip_id == kIron && me->iron >= me->max_iron) ||
                           (data->equip_id == kSilver && me->silver >= me->max_silver));
  mygui_ext::SetActive(mygui_ext::FindChild(go, "full"), full);
}

Array<Ref<PackReward::AwardAdditionList>> LiveStageAdditions() {
  Array<Ref<PackReward::AwardAdditionList>> live;
  const auto& awards = PluginMM::mailbox->model->addition_award_list;
  if (!awards) return live;
  // Read once, so that all awards are judged against the same moment, and taken from the server's
  // time, as the awards' limits come from the server too.
  const int64_t now = TimeUtils::GetServerTimeSec();
  for (const Ref<PackReward::AwardAdditionList>& award : awards->award_addition_list) {
    // The type is tested first, so the times are read only for stage bonuses. Both ends count: an
    // award from 100 to 200 is live at 100 and at 200, but not at 201.
    if (award && award->type == kStageBonus && *award->start_time <= now && now <= *award->end_time) {
      live.push_back(award);
    }
  }
  return live;
}

// A negative result puts `a` first. Groups decide before anything else: a piece against an item of
// group 2 gives 0 - 2 = -2. Within a group compareDJItem only answers whether one item precedes
// the other, so it is asked both ways, and two noes make a tie.
int32_t compEquip(const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b) {
  const auto first = a->baseinfo();
  const auto second = b->baseinfo();
  if (!first || !second) return 0;
  if (Group(*first) != Group(*second)) return Group(*first) - Group(*second);
  if (PackageUtils::compareDJItem(first, second)) return -1;
  return PackageUtils::compareDJItem(second, first) ? 1 : 0;
}

void UpdateEnterBoss(const Weak<SceneObject>& go, const Ref<entity::MonsterBase>& data) {
  // An alternative picture of 1 or more wins; with 0 the monster's own is used. UpdateMonster
  // takes the own id in every case.
  const int32_t res_id = data->alt_res_id >= 1 ? data->alt_res_id : data->res_id;
  mygui_ext::SetRawImage(go, "img", AtlasNameUtils::GetHeadCardImage(res_id));
}

namespace {

/// The item and count of a stage's first achievement reward; none for a stage without one, and none, logged, when its
/// first entry is no [item id, count].
std::optional<std::pair<int32_t, int32_t>> FirstAchieveReward(const Ref<entity::TollgateBase>& stage) {
  // Having no reward is normal and passes silently; only a malformed entry is logged. The empty
  // test must come before the first entry is read.
  if (!stage || !stage->achieve_rewards || stage->achieve_rewards->empty()) return std::nullopt;
  const Value& first = (*stage->achieve_rewards)[0];
  // Has to precede the reads of `first[0]` and `first[1]` below, which rely on the entry being a
  // pair.
  if (!ItemUtils::IsItemPair(first)) {
    Log::LogError(Format("tollgate {0}: the achievement reward {1} is no item and count", stage->id, first.ToString()));
    return std::nullopt;
  }
  return std::pair{first[0].To<int32_t>(), first[1].To<int32_t>()};
}

/// The reward's icon and count; the row is drawn without it when there is none.
Ref<entity::EquipBase> ShowAchieveReward(const Weak<SceneObject>& go_achieve, const Ref<entity::TollgateBase>& stage) {
  const auto reward = FirstAchieveReward(stage);
  // Null either for a stage without a reward or for a reward whose item has no row. In the second
  // case the icon is hidden but the count is still written; without a reward the count is 0.
  const Ref<entity::EquipBase> row = reward ? DB::EquipBaseDic[reward->first] : nullptr;
  mygui_ext::SetActive(mygui_ext::FindChild(go_achieve, "reward"), row != nullptr);
  if (row) mygui_ext::SetRawImage(go_achieve, "reward", AtlasNameUtils::GetItemIcon(row));
  mygui_ext::SetText(go_achieve, "number", reward ? reward->second : 0);
  return row;
}

}  // namespace

void UpdateTollgateAchieve(const Weak<SceneObject>& go_achieve, int32_t tollgate_id, int32_t active_id) {
  const auto stage = DB::TollgateBaseMap[tollgate_id];
  // Set both ways, so a row used before for another stage disappears when this stage has no
  // achievement.
  mygui_ext::SetActive(go_achieve, stage && stage->achieve_id >= 1);
  if (!stage || stage->achieve_id < 1) return;
  // An achievement that its table lacks is logged by the look-up and leaves its text empty; the rest is drawn.
  const Ref<entity::TollgateAchieve> achieve = DB::TollgateAchieveMap[stage->achieve_id];
  mygui_ext::SetText(go_achieve, "chengjiu_desc", achieve ? achieve->title : "");
  if (const Ref<entity::EquipBase> row = ShowAchieveReward(go_achieve, stage)) {
    mygui_ext::SetData(mygui_ext::FindChild(go_achieve, "reward"), row);
  }
  bool got = false;
  // An `active_id` of 0 means the campaign itself, whose list of achievements holds stage ids, not
  // achievement ids. Until the server has sent the progress, nothing counts as got. For an
  // activity the period activity module answers instead.
  if (active_id == 0) {
    const auto& info = PluginMM::tollgate->model->tollgote_info;
    got = info && info->achieves && info->achieves->Contains(tollgate_id);
  } else {
    got = PluginMM::period_activity->IsAchieveGot(active_id, tollgate_id);
  }
  mygui_ext::SetActive(mygui_ext::FindChild(go_achieve, "icon_get"), got);
}

// Draws the hero as it stood before the fight, from `old_level` and `old_exp`. The hero, its base
// row and its `evaluate` must be present; a hero without `levelinfo` is logged and the card is
// left untouched.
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
  // Exactly one of "Text2" and "text_no_use" is shown: a skill score of 0 displays the note
  // instead of a zero.
  mygui_ext::SetActive(mygui_ext::FindChild(go, "Text2"), score.skill_score != 0);
  mygui_ext::SetActive(mygui_ext::FindChild(go, "text_no_use"), score.skill_score == 0);
  if (score.skill_score != 0) mygui_ext::SetText(go, "Text2", score.skill_score);
  // These marks are cleared first because the code below only turns them on; a card drawn again
  // would otherwise keep those of its former hero.
  mygui_ext::SetActive(mygui_ext::FindChild(go, "Image"), false);
  mygui_ext::SetActive(mygui_ext::FindChild(head, "red_dot"), false);
  mygui_ext::SetActive(mygui_ext::FindChild(go, "max"), false);
  mygui_ext::SetSprite(go, "icon_shuxing", AtlasNameUtils::GetHeroShuxingIcon(base->color_sort_id));
  if (const Ref<entity::SkillDetail> skill = hero->skilinfo()) {
    mygui_ext::SetRawImage(go, "icon_skill/icon", AtlasNameUtils::GetSkillIcon(skill->pic_id));
  }
  // Both score bars take the hero's colour.
  const std::string bar = Format("tollgate/img_pingfen_progress{0}", base->color_sort_id);
  // Colour 3, for example, gives both bars the sprite ending in "progress3".
  for (const char* score_bar : {"damage_progress/img", "pinfen_progress/img"}) mygui_ext::SetSprite(go, score_bar, bar);
  // The card stands at "max" only for a hero that began the fight at its cap: one that reaches it in this fight is
  // already capped by the upgrade that came before the result, and its bar still rolls up to the cap.
  const Ref<entity::HeroQualityBase> quality = hero->qualityinfo();
  if (quality && hero->levelinfo->old_level >= quality->max_level) {
    return mygui_ext::SetActive(mygui_ext::FindChild(go, "max"), true);
  }
  const int32_t need = HeroUtils::GetUpNeedExp(hero->ch_info ? hero->ch_info->level : 0, hero);
  if (const auto bar = mygui_ext::FindChild<ClipSlider>(head, "expbar/slider")) {
    // An old experience of 45 with a need of 60 fills 0.75; 150 with a need of 100 is held at 1. A
    // need of 0 or less draws an empty bar instead of dividing.
    bar->SetValues(
        0, need > 0 ? std::min(static_cast<float>(hero->levelinfo->old_exp) / static_cast<float>(need), 1.0F) : 0);
  }
  // A callback takes the place of the breakthrough check, so the marks stay hidden unless it shows
  // them. A hero at its cap has returned above, and no callback runs for it.
  if (callback) return callback(go, hero);
  if (HeroUtils::NeedTupo(hero)) {
    mygui_ext::SetActive(mygui_ext::FindChild(go, "Image"), true);
    mygui_ext::SetActive(mygui_ext::FindChild(head, "red_dot"), true);
  }
}

// The text comes from `achieve_id` and the reward from the stage. Unlike UpdateTollgateAchieve,
// this row always shows "icon_get" and tells got from missed by its picture; a missed one is also
// greyed.
void UpdateAchiveResult(const Weak<SceneObject>& go_achieve, int32_t achieve_id, int32_t tollgate_id, bool is_get) {
  mygui_ext::SetActive(go_achieve, true);
  // An achievement that its table lacks is logged by the look-up and leaves its text empty; the rest is drawn.
  const Ref<entity::TollgateAchieve> achieve = DB::TollgateAchieveMap[achieve_id];
  mygui_ext::SetText(go_achieve, "chengjiu_desc", achieve ? achieve->title : "");
  ShowAchieveReward(go_achieve, DB::TollgateBaseMap[tollgate_id]);
  mygui_ext::SetActive(mygui_ext::FindChild(go_achieve, "icon_get"), true);
  mygui_ext::SetSprite(go_achieve, "icon_get", is_get ? "tollgate/pic_chengjiu_get" : "tollgate/pic_chengjiu_noget");
  if (is_get) return;
  mygui_ext::FindChild<Text>(go_achieve, "chengjiu_desc")->SetStyleId(TextStyleId::gray1);
  rect_ext::SetGrayAll(go_achieve, true, true, false);
}

void UpdateTollgateHero(const Weak<SceneObject>& item, const Ref<ZhenRongHeroInfo>& info, int32_t color) {
  // The conditional yields a temporary Ref, whose life the const reference extends to the end of
  // the function.
  const Ref<HeroInfo>& hero = info ? info->ch_hero : nullptr;
  const Ref<entity::HeroBase> base = hero ? hero->base_info() : nullptr;
  // Covers a missing slot, a slot without a hero and a hero without a base row: each is drawn as
  // an empty place with only "add" visible.
  if (!base) {
    mygui_ext::SetChildsActive(item, false);
    const Weak<SceneObject> add = mygui_ext::FindChild(item, "add");
    mygui_ext::SetActive(add, true);
    ZhenrongLogic::UpdateEmptyAddGo(add, color);
    // The index counts from 0 and the label from 1, so slot 0 reads 1. Without `info` there is no
    // position to show and the label stays as it is.
    if (info) mygui_ext::SetText(add, "Text", info->hero_index + 1);
    return;
  }
  mygui_ext::SetSprite(item, "bg", AtlasNameUtils::GetHeroColorBg_Big(base->color_sort_id));
  mygui_ext::SetSprite(item, "border", AtlasNameUtils::GetMonsterBorder(base->color_sort_id));
  mygui_ext::SetRawImage(item, "icon", Format("head_{0}", base->res_id));
  mygui_ext::SetSprite(item, "quality", AtlasNameUtils::GetHeroQuality(base->quality));
  const int32_t level = hero->ch_info ? hero->ch_info->level : 0;
  // This level starts again at each breakthrough, unlike the one in UpdateTollgateHeroBox. A hero
  // without `ch_info` is taken as level 0.
  mygui_ext::SetText(item, "level", Format("Lv. {0}", HeroUtils::GetUpDisplayLevel(level, base)));
}

void UpdateTollgateHeroBox(const Weak<SceneObject>& go, const Ref<ZhenRongHeroInfo>& info, int32_t color) {
  // Attached before the empty test, so an empty place carries its slot info too.
  mygui_ext::SetData(go, info);
  const Ref<HeroInfo>& hero = info ? info->ch_hero : nullptr;
  const Ref<entity::HeroBase> base = hero ? hero->base_info() : nullptr;
  if (!base) {
    mygui_ext::SetChildsActive(go, false);
    const Weak<SceneObject> add = mygui_ext::FindChild(go, "add");
    mygui_ext::SetActive(add, true);
    ZhenrongLogic::UpdateEmptyAddGo(add, color);
    if (info) mygui_ext::SetText(add, "Text", info->hero_index + 1);
    return;
  }
  // Undoes the hiding done when this box was last drawn empty. It must come before the next line,
  // which turns off again the children that a filled box does not use.
  mygui_ext::SetChildsActive(go, true);
  for (const char* hidden : {"add", "max", "bg_quality"}) mygui_ext::SetActive(go, hidden, false);
  mygui_ext::SetRawImage(go, "hero_card/raw_image", AtlasNameUtils::GetHeadCardImage(base->res_id));
  mygui_ext::SetSprite(go, "quality", AtlasNameUtils::GetHeroQuality(base->quality));
  mygui_ext::SetSprite(go, "bg", AtlasNameUtils::GetHeroColorBg_Big(base->color_sort_id));
  mygui_ext::SetSprite(go, "border", AtlasNameUtils::GetHeroBorder(base->color_sort_id));
  const Weak<SceneObject> level = mygui_ext::FindChild(go, "level_info");
  // The hero's own level, not the one shown on the other cards, which starts again at each breakthrough.
  mygui_ext::SetText(level, "value", Format("Lv. {0}", hero->ch_info ? hero->ch_info->level : 0));
  mygui_ext::SetActive(level, "progress", false);
}

void UpdateMonster(const Weak<SceneObject>& go, const Ref<entity::MonsterBase>& monster) {
  // Everything is hidden and the four parts used are then turned on one by one, so a child added
  // to the object stays hidden until it gets a line of its own here.
  mygui_ext::SetChildsActive(go, false);
  mygui_ext::SetActive(go, "bg", true);
  mygui_ext::SetSprite(go, "bg", AtlasNameUtils::GetMonsterBg(monster->color_sort_id));
  mygui_ext::SetActive(go, "border", true);
  mygui_ext::SetSprite(go, "border", AtlasNameUtils::GetMonsterBorder(monster->color_sort_id));
  mygui_ext::SetActive(go, "icon", true);
  // The head of the monster's own res id, not of the hero whose model it shares (`ChangeResId`): the sample monsters
  // are drawn under their own ids, and the shared id of the first of them, 11101, is the role's own portrait.
  mygui_ext::SetRawImage(go, "icon", AtlasNameUtils::GetMonsterHeadIcon(monster->res_id));
  mygui_ext::SetActive(go, "quality", true);
  // A quality of 0 or less is drawn with the badge of quality 1, while UpdateEquipItem hides the
  // badge for 0.
  mygui_ext::SetSprite(go, "quality", AtlasNameUtils::GetHeroQuality(std::max(monster->quality, 1)));
}

std::string StageTitle(std::string_view chapter_title, std::string_view stage_title) {
  // The colour tag closes after the chapter, so the stage title keeps the text's own colour.
  return Format("<color=white1>{0}</color> {1}", chapter_title, stage_title);
}

ZhenrongHooks StageFight(int32_t team_id, int32_t tollgate_id, int32_t vit, Action<const Ref<ZhenRongDetail>&> fight) {
  // Designated initialisers have to follow the order in which ZhenrongHooks declares its fields.
  // `vit` only goes into the button's price text; nothing here compares it with what the player
  // has. The callback receives the line-up.
  return {
      .SelectTeamId = team_id,
      .Wanfaid = WanFaDefs::WANFA_SORT_ID_TOLLGATE,
      .tollgateid = tollgate_id,
      .Btn1_text = Lang::GetString("tollgate_fight"),
      .Btn1_pricetext = Format("#577{0}", vit),
      .Showvit = true,
      .Btn1_callback = std::move(fight),
      .NotHide = true,
  };
}

}  // namespace dravik::TollgateUtils
