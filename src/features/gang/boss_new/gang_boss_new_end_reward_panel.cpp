/*
 * Turns the text values of one reward record into the result window of an ended boss battle and
 * lets the player fetch that reward. OnInit parses the values into fields that the drawing, the
 * opening animation and the table look-up all read, so it has to come first. FindRows links those
 * fields to the number of boxes and their item, both for the first drawing and after the fetch.
 * The button sends the request, the matching answer sets has_get, and from then on the button
 * closes the window.
 */
#include "features/gang/boss_new/gang_boss_new_end_reward_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/gang.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/gang/boss_new/gang_boss_new_box_tip_panel.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_control.h"
#include "features/mail/mail_box_control.h"
#include "net/records/reward.h"
#include "platform/render/textures/texture.h"
#include "resource/lang/lang.h"
#include "resource/loading/download_item.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/anim/ui_anim.h"
#include "ui/text/text.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackReward;

namespace {

// The values at positions 0 to 7 must be present; those at 8 and 9 are optional.
constexpr int kRequiredVars = 8;

/// The grade's icon and what it adds, by the grade and the outcome.
std::string GradeText(int32_t evaluate, bool win) {
  const std::string icon = GangBossNewControl::GetEvaluateIcon(evaluate);
  // Grades 3 and 4 add their bonus whatever the outcome, while grades 1 and 5 add theirs only on a
  // win. A grade outside 1 to 5 shows no icon, just the win's own +50%.
  switch (evaluate) {
    case 1: return win ? icon + "(+50%)" : icon;
    case 2: return icon;
    case 3: return icon + "(+1)";
    case 4: return icon + "(+2)";
    case 5: return win ? icon + "(+3)" : icon;
    default: return win ? "(+50%)" : "";
  }
}

}  // namespace

// Autoplay is off because PlayAnim builds the chain itself, from the parts that this result has.
GangBossNewEndRewardPanel::GangBossNewEndRewardPanel(Ref<Reward> reward_info)
    : MyPanel2(Dialog("gang_boss_result2", {.ui_anim_autoplay = false})),
      reward_info(std::move(reward_info)),
      _model(PluginMM::gang->model),
      _bossmodel(PluginMM::gang_bossnew->model) {
  ClickOn("btn_tips", &GangBossNewEndRewardPanel::ShowTips);
  RefreshOn(PluginMM::mailbox->model->RecvFetchOtherReward, &GangBossNewEndRewardPanel::HandleGetReward);
  ClickOn("btn_ok", &GangBossNewEndRewardPanel::Fetch);
  // A box's pack opens what it may hold, and a pack's own items nothing; the others their tips.
  ClickOnData<entity::EquipBase>([](const Ref<entity::EquipBase>& base) {
    if (base->function_type == EquipDefs::FUNCTION_EQUIP_TYPE_DROP_PACK) GangBossNewBoxTipPanel::ShowPanel(base);
  });
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

void GangBossNewEndRewardPanel::OnInit() {
  const Ref<RewardContent>& incomes = reward_info->incomes;
  if (!incomes || incomes->vars.size() < kRequiredVars) return Log::LogError("reward invalid");
  Array<int32_t> values;
  for (int i = 0; i < kRequiredVars; ++i) {
    const Optional<int32_t> value = TryParse<int32_t>(incomes->vars[i]);
    // A required value that is no number spoils the reward.
    if (!value) return Log::LogError("reward invalid");
    values.push_back(*value);
  }
  // The fields are filled only once the eight required values have parsed, so a bad record never
  // leaves them half set.
  is_win = values[0];
  boss_id = values[1];
  star = values[2];
  is_rare = values[3];
  rank = values[4];
  evaluate = values[5];
  box_star = values[6];
  color = values[7];
  is_new_join = 0;
  // Starting from the current star means a record without the tenth value shows no rise in star.
  next_star = star;
  if (incomes->vars.size() > 8) is_new_join = TryParse<int32_t>(incomes->vars[8]).value_or(0);
  if (incomes->vars.size() > 9) next_star = TryParse<int32_t>(incomes->vars[9]).value_or(0);
}

// The order of this list is the order of play. The conditional parts are added under the same
// tests by which UpdateUI shows them, so the chain does not wait on a part that is hidden.
void GangBossNewEndRewardPanel::PlayAnim() {
  Array<std::string> parts = {"part1/boss_info", "part2/part2", "part4/title", "part3/boss_level"};
  if (next_star > star) parts.push_back("content/part8/Text1");
  parts.push_back("content/part5/info1/item1");
  parts.push_back("content/part5/info2/item2");
  if (is_rare == 1) parts.push_back("content/part5/info3/item3");
  parts.push_back("content/part5/info4/item4");
  if (is_new_join == 1) parts.push_back("content/part5/info5/item5");
  for (const std::string_view last : {"part6/info6", "part7/info7", "btn_ok"}) parts.push_back(std::string(last));
  UIAnim::AnimList anims = UIAnim::AnimList::Make();
  for (const std::string& part : parts) {
    const Weak<UIAnim> anim = FindChild<UIAnim>(part);
    // A part without an animation is passed over, and the next one found links to the last one
    // kept: with A, a missing B and C, C follows A.
    if (!anim) continue;
    if (!anims.empty()) anim->prev_anim = anims[anims.size() - 1];
    anims->push_back(anim);
  }
  UIAnim::PlayShow(anims);
}

// The outputs are written only when both rows are found, so a caller must not use them after
// false. The first matching row wins in each table.
bool GangBossNewEndRewardPanel::FindRows(int32_t& box_num, int32_t& box_equip) const {
  Ref<entity::GangBossNewReward> reward;
  for (const Ref<entity::GangBossNewReward>& row : DB::GangBossNewRewardList) {
    if (row->star == star && row->is_rare == is_rare && row->evaluate == evaluate) {
      reward = row;
      break;
    }
  }
  if (!reward) {
    Log::LogError(Format("star {0} evaluate {1} is_rare {2} get rewards fail", star, evaluate, is_rare));
    return false;
  }
  Ref<entity::GangBossNewBox> box;
  for (const Ref<entity::GangBossNewBox>& row : DB::GangBossNewBoxList) {
    // The box goes by box_star and colour, while the reward row above goes by the battle's star
    // and the grade.
    if (row->star == box_star && row->color_sort_id == color && row->is_rare == is_rare) {
      box = row;
      break;
    }
  }
  if (!box) {
    Log::LogError(Format("star {0} color {1} is_rare {2} get boxinfo fail", star, color, is_rare));
    return false;
  }
  box_num = reward->box_num;
  box_equip = box->equip_id;
  return true;
}

void GangBossNewEndRewardPanel::UpdateUI() {
  const bool win = is_win == 1;
  SetSprite("part4/title/img", win ? "gang_boss_result/title_win" : "gang_boss_result/title_escape");
  SetSprite("part1/boss_info", win ? "gang_boss_result/img_win1" : "gang_boss_result/img_escape1");
  SetSprite("part2/part2", win ? "gang_boss_result/img_win2" : "gang_boss_result/img_escape2");
  SetSprite("part4/title", win ? "gang_boss_result/img_win3" : "gang_boss_result/img_escape3");

  const Ref<DownloadItem2> mask =
      AddTempItem(win ? "mask_gang_boss_result1" : "mask_gang_boss_result2", LoadingSpeed::Fast);
  if (mask->HasError()) return;
  // A mask that is still loading does not hold up the rest; it is set by a draw that finds it
  // done.
  if (mask->IsDone()) {
    _boss->SetMaskTexture(mask->main_obj<Texture>({}, true));
  }
  // An id of 0 stands for no monster and is kept away from the table; without a row the picture is
  // left as it is.
  const Ref<entity::MonsterBase> monster = boss_id == 0 ? nullptr : DB::MonsterBaseMap[boss_id];
  if (monster) mygui_ext::SetRawImage(_boss.get(), AtlasNameUtils::GetMonsterRawPic(monster->res_id));

  SetText("part3/boss_level/number", star);
  SetActive("part8", next_star > star);
  SetText("part5/item1/Text2", star);
  SetText("part5/item2/Text1", Lang::GetString("gangboss_result_rank", rank));
  SetText("part5/item2/Text2", GradeText(evaluate, win));
  SetActive("part5/info3", is_rare == 1);
  SetText("part5/item4/Text2", Lang::GetString(win ? "gangboss_result_kill_win" : "gangboss_result_kill_lose"));
  SetActive("part5/info5", is_new_join == 1);

  int32_t box_num = 0;
  int32_t box_equip = 0;
  // The boxes and the sorting of the other rewards both need the box item, so the drawing stops
  // here without it.
  if (!FindRows(box_num, box_equip)) return;
  mygui_ext::SetText(_boxes_title.get(), Lang::GetString("gangboss_result_boxstar", box_star));
  // A box item that the table lacks is logged by the look-up; its boxes stand without an icon or contents to open.
  const Ref<entity::EquipBase> base = DB::EquipBaseDic[box_equip];
  // The callback holds its own reference to the row, and so does not depend on this method's
  // locals.
  _boxes->UpdateCount(box_num, [base](Weak<SceneObject> item) {
    if (!base) return;
    mygui_ext::SetRawImage(mygui_ext::FindChild(item, "icon"), AtlasNameUtils::GetItemIcon(base));
    mygui_ext::SetData(item, base);
  });
  Array<Ref<RewardEquipItem>> others;
  if (reward_info->incomes) {
    for (const Ref<RewardEquipItem>& equip : reward_info->incomes->equips) {
      // The box item already has its place in the box list; leaving it out here keeps it from
      // showing twice. With box item 7 and rewards 7, 8 and 9, this list gets 8 and 9.
      if (static_cast<int32_t>(equip->equip_id) != box_equip) others.push_back(equip);
    }
  }
  if (others.empty()) {
    mygui_ext::SetChildsActive(FindChild("part7/info7"), false);
  } else {
    FindChild<List>("part7/reward2/scroll_rect_item/content")
        ->UpdateItems(others, {this, &GangBossNewEndRewardPanel::UpdateEquips});
  }
  mygui_ext::SetText(_fetch.get(), Lang::GetString("gangboss_result_open"));
}

// Copies the network record into the entity type that the shared item drawing takes, narrowing the
// id and the count to 32 bits.
void GangBossNewEndRewardPanel::UpdateEquips(Weak<SceneObject> item, Ref<RewardEquipItem> data) {
  const auto equip = New<entity::EquipItem>();
  equip->equip_id = static_cast<int32_t>(data->equip_id);
  equip->stack_num = static_cast<int32_t>(data->num);
  TollgateUtils::UpdateEquipItemV2(item, equip);
}

void GangBossNewEndRewardPanel::ShowTips() {
  CommonTipPanel2::ShowTip(Lang::GetString("gangboss_result_tip_title"), Lang::GetString("gangboss_result_tip"),
                           FindChild("btn_tips"));
}

void GangBossNewEndRewardPanel::Fetch() {
  // Closing is allowed only after the answer has come; until then a press asks for the reward and
  // the window stays open.
  if (has_get) return PlayHide();
  // The sort and id sent here are the pair that HandleGetReward compares with the answer.
  PluginMM::mailbox->model->SendC2M_REWARD_FETCH_OTHER(reward_info->sort_id, reward_info->id);
}

void GangBossNewEndRewardPanel::HandleGetReward(const Ref<M2C_REWARD_FETCH_OTHER>& data) {
  // Only this reward's own answer marks it fetched: the mailbox passes on the answers for every other reward too, and
  // taking one of them for this reward's would let the window close with its own reward never fetched.
  if (data->sort_id != reward_info->sort_id || data->id != reward_info->id) return;
  // Set before the table look-up, so that a missing row costs only the redrawing of the boxes and
  // the button can still close the window.
  has_get = true;
  mygui_ext::SetText(_fetch.get(), Lang::GetString("gangboss_result_hasget"));
  int32_t box_num = 0;
  int32_t box_equip = 0;
  if (!FindRows(box_num, box_equip)) return;
  mygui_ext::SetText(_boxes_title.get(), Lang::GetString("gangboss_result_boxstar", box_star));
  // The count comes from the same look-up as in UpdateUI, so the number of boxes stays as it was
  // and only their picture changes.
  _boxes->UpdateCount(
      box_num, [](Weak<SceneObject> item) { mygui_ext::SetRawImage(mygui_ext::FindChild(item, "icon"), "21010458"); });
}

}  // namespace dravik
