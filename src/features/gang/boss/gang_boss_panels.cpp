// The old boss's details, its next star and its whole ranking.

#include "battle/fighter/fight_utils.h"
#include "battle/fighter/fighter.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/gang_defs.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/gang.h"
#include "data/entity/item.h"
#include "data/entity/skill.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/gang/boss/gang_boss_edit_panel.h"
#include "features/gang/boss/gang_boss_info_panel.h"
#include "features/gang/boss/gang_boss_toplist_panel.h"
#include "features/gang/boss/gang_boss_views.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGangBoss;

namespace {

const Ref<B2C_GANG_BOSS_INFO>& PanelBossInfo() { return PluginMM::gang_boss->model->boss_info; }

// Goes through the text form, so a number and a string that read the same give the same integer.
int32_t Decimal(const Value& value) { return Value(value.ToString()).To<int32_t>(); }

}  // namespace

GangBossInfoPanel::GangBossInfoPanel() : MyPanel2(Dialog("gang_boss_info")) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

void GangBossInfoPanel::OnInit() { _model = PluginMM::gang->model; }

void GangBossInfoPanel::OnShow() { _tags->SelectItemByIndex(1); }

// A change of tab and a refresh both end in UpdateUI, which draws only the page that is selected.
void GangBossInfoPanel::OnChange(const std::string& /*id*/) { UpdateUI(); }

void GangBossInfoPanel::UpdateUI() {
  // The one test for a missing state: UpdateBossInfo and UpdateRewardInfo dereference it unchecked
  // and must be reached through here.
  if (!PanelBossInfo()) return;
  const std::string page = _tags->GetSelectedItemId();
  if (page == "btn_boss_info") UpdateBossInfo();
  if (page == "btn_reward_info") UpdateRewardInfo();
}

void GangBossInfoPanel::UpdateBossInfo() {
  // Each page switches itself on and the other off, so neither relies on which was shown before.
  mygui_ext::SetActive(_bossinfo.get(), true);
  mygui_ext::SetActive(_rewardinfo.get(), false);
  mygui_ext::FindChild<List>(_bossinfo.get(), "scroll/content1")
      ->UpdateItems(PanelBossInfo()->monsters, {this, &GangBossInfoPanel::UpdateGangBoss});
}

void GangBossInfoPanel::UpdateGangBoss(Weak<SceneObject> item, Ref<gangBossInfo> data) {
  mygui_ext::SetData(item, data);
  const Weak<SceneObject> info3 = mygui_ext::FindChild(item, "info3");
  mygui_ext::SetText(info3, "point", Lang::GetString("gangboss_info_point", data->kill_score));
  const Weak<SceneObject> bar = mygui_ext::FindChild(info3, "boss_hp_progress");
  const Ref<entity::MonsterBase>& monster = DB::MonsterBaseMap[data->monster_id];
  if (!monster) {
    // A monster that the table lacks, logged by the look-up, shows its score and health without a maximum; what the
    // table gives (its colour, name, numbers, skill and bar) is left empty, not the row drawn before.
    const Weak<SceneObject> info1 = mygui_ext::FindChild(item, "info1");
    for (const char* node : {"boss_name", "act_info/value", "def_info/value"}) mygui_ext::SetText(info1, node, "");
    mygui_ext::SetSprite(info1, "icon_arrtri", "");
    mygui_ext::SetSprite(bar, "bar", "");
    mygui_ext::SetActive(item, "info2", false);
    if (const auto clip = AnyNode(mygui_ext::FindChild(bar, "bar")).Get<ClipSlider>()) clip->SetValues(0, 0);
    // Without the table's row there is no maximum, so the current hit points stand alone instead
    // of the usual pair.
    mygui_ext::SetText(bar, "Text", ToText(data->hp));
    rect_ext::SetGrayAll(item, data->hp == 0);
    return;
  }
  const Weak<SceneObject> info1 = mygui_ext::FindChild(item, "info1");
  mygui_ext::SetSprite(info1, "icon_arrtri", AtlasNameUtils::GetMonsterIcon(monster->color_sort_id));
  mygui_ext::SetText(info1, "boss_name", monster->title);
  mygui_ext::SetText(info1, "act_info/value", monster->attack);
  mygui_ext::SetText(info1, "def_info/value", monster->defence);

  // The skill id and the sub-skill levels are read from a fighter built out of the table's row,
  // not from the server's data.
  const Ref<fight::Fighter> fighter = fight::FightUtils::FighterFormat(monster);
  const Weak<SceneObject> info2 = mygui_ext::FindChild(item, "info2");
  // A monster of no skill shows none.
  const Ref<entity::SkillDetail> skill = DB::SkillDetailMap.Find(fighter->skill_id);
  // Set both ways, because the branch for a missing monster switches this node off and the same
  // row may be drawn again for another monster.
  mygui_ext::SetActive(info2, static_cast<bool>(skill));
  if (skill) {
    mygui_ext::SetText(info2, "skill_name", skill->title);
    const SharedArray<int32_t>& levels = fighter->sub_skill_levels;
    // Missing levels count as none, which sends the loop to its log at the first sub-skill and
    // leaves the level label empty.
    const int count = levels ? levels->size() : 0;
    std::string text;
    // Sub-skills count from 1 and the levels from 0, hence k - 1 below. If the table names 3
    // sub-skills and there are 2 levels, two lines are written, and k = 3 logs and stops before
    // reading past the array.
    for (int k = 1; k <= skill->sub_skill_num; ++k) {
      if (k > count) {
        // The message says that the server returned {0} sub-skills while the skill table has {1}.
        Log::LogError(Format("服务器返回子技能数量为{0}，技能表数量为{1}", count, skill->sub_skill_num));
        break;
      }
      // The break goes before every line but the first, so the text does not end in an empty line.
      if (k > 1) text += "\n";
      text += "♦ ";
      const Ref<entity::SkillUpgrade> upgrade =
          PluginMM::hero->model->GetSkillUpgradeInfo(skill->id, (*levels)[k - 1], k);
      if (!upgrade) {
        Log::LogError(Format("服务器返回子技能数量为{0}，技能表数量为{1}", count, skill->sub_skill_num));
        break;
      }
      text += upgrade->desc;
    }
    mygui_ext::SetText(info2, "Text", text);
    const Weak<SceneObject> box = mygui_ext::FindChild(info2, "skill_box");
    mygui_ext::SetRawImage(mygui_ext::FindChild(box, "icon"), AtlasNameUtils::GetSkillIcon(skill->pic_id));
    // The first sub-skill's level stands for the level of the whole skill.
    mygui_ext::SetText(box, "level/Text", count > 0 ? ToText((*levels)[0]) : "");
  }

  mygui_ext::SetSprite(bar, "bar", AtlasNameUtils::GetMonsterBar(monster->color_sort_id));
  // The row writes its numbers in full, so the bar alone is drawn here.
  if (const auto clip = AnyNode(mygui_ext::FindChild(bar, "bar")).Get<ClipSlider>()) {
    clip->SetValues(0, GangBossViews::HpShare(data->hp, monster->max_hp));
  }
  // The current value comes from the server's data and the maximum from the table, as for the bar
  // above.
  mygui_ext::SetText(bar, "Text", Format("{0}/{1}", data->hp, monster->max_hp));
  rect_ext::SetGrayAll(item, data->hp == 0);
}

void GangBossInfoPanel::UpdateRewardInfo() {
  mygui_ext::SetActive(_bossinfo.get(), false);
  mygui_ext::SetActive(_rewardinfo.get(), true);
  // The star of the present boss, not next_star, so a change made in the edit dialog does not show
  // in these rewards until a boss with that star is in the state.
  const int32_t star = PanelBossInfo()->boss_base->star;
  Array<Ref<entity::GangBossReward>> rows;
  for (const Ref<entity::GangBossReward>& row : DB::GangBossRewardList) {
    if (row->star != star) continue;
    // Written on the cached row, as the rows take turns.
    row->show_bg = rows.size() % 2 == 1;
    // Pushed only after the background is chosen, because the size before the push is the row's
    // index: 0 gives no background, 1 gives one, 2 none again.
    rows.push_back(row);
  }
  mygui_ext::FindChild<List>(mygui_ext::FindChild(_rewardinfo.get(), "content2"), "info")
      ->UpdateItems(rows, {this, &GangBossInfoPanel::UpdateReward});
}

void GangBossInfoPanel::UpdateReward(Weak<SceneObject> item, Ref<entity::GangBossReward> row) {
  if (const auto bg = item->GetComponent<Image>()) bg->set_enabled(row->show_bg);
  mygui_ext::SetText(item, "title", row->title);
  Array<Ref<entity::EquipItem>> items;
  if (row->rewards) {
    for (const Value& pair : *row->rewards) {
      // A bad entry is logged with its row and skipped, so the remaining rewards of that row still
      // show.
      if (!ItemUtils::IsItemPair(pair)) {
        Log::LogError(Format("gang boss reward {0}: the entry {1} names no item", row->id, pair.ToString()));
        continue;
      }
      const auto equip = New<entity::EquipItem>();
      // The pair holds the item first and its amount second: 7 and 20 become equip_id 7 with a
      // stack_num of 20.
      equip->equip_id = Decimal(pair[0]);
      equip->stack_num = Decimal(pair[1]);
      items.push_back(equip);
    }
  }
  // Runs with an empty array too, so a row without rewards doesn't keep the items of the row drawn
  // before.
  mygui_ext::FindChild<List>(item, "reward_list")
      ->UpdateItems(items, {this, [](Weak<SceneObject> box, Ref<entity::EquipItem> equip) {
    TollgateUtils::UpdateEquipItemV2(box, equip);
  }});
}

// The two arrows change only cur_star on this client; nothing is sent until Confirm.
GangBossEditPanel::GangBossEditPanel() : MyPanel2(Dialog("gang_boss_level_edit")), _model(PluginMM::gang->model) {
  ClickOn("btn_add", &GangBossEditPanel::RaiseStar);
  ClickOn("btn_del", &GangBossEditPanel::LowerStar);
  ClickOn("btn_yes", &GangBossEditPanel::Confirm);
}

// With no state the star keeps its former value, 0 in a new panel, and OnRefresh then draws
// nothing.
void GangBossEditPanel::OnShow() {
  if (const Ref<B2C_GANG_BOSS_INFO>& info = PanelBossInfo()) cur_star = info->boss_base->next_star;
}

// Draws cur_star without resetting it, so a refresh during editing keeps the player's choice.
void GangBossEditPanel::OnRefresh() {
  const Ref<B2C_GANG_BOSS_INFO>& info = PanelBossInfo();
  if (!info) return;
  SetText("content/Text1", Lang::GetString("gangboss_edit_star", info->boss_base->max_star));
  DrawStar();
}

// Reads the state unchecked, so each caller has to test it first, as the three callers do.
void GangBossEditPanel::DrawStar() {
  const int32_t max_star = PanelBossInfo()->boss_base->max_star;
  SetText("input_bar/num_input/text", Format("{0}#595", cur_star));
  // With a maximum of 5, the raising button is grey at 5 and the lowering one at 1; a maximum of 1
  // greys both.
  rect_ext::SetGrayAll(_add.get(), cur_star == max_star);
  rect_ext::SetGrayAll(_del.get(), cur_star == 1);
}

void GangBossEditPanel::RaiseStar() {
  const Ref<B2C_GANG_BOSS_INFO>& info = PanelBossInfo();
  if (!info) return;
  // The maximum is read again at each press, so the test also holds if a newer state has brought
  // it below the star shown.
  if (cur_star >= info->boss_base->max_star) {
    return BaseMM::notice->ShowTip(Lang::GetString("gangboss_edit_maxstar", cur_star));
  }
  ++cur_star;
  DrawStar();
}

void GangBossEditPanel::LowerStar() {
  if (!PanelBossInfo()) return;
  // 1 is the lowest star that can be chosen; the test keeps 0 and negative stars from being
  // reached by lowering.
  if (cur_star <= 1) return BaseMM::notice->ShowTip(Lang::GetString("gangboss_edit_minstar"));
  --cur_star;
  DrawStar();
}

void GangBossEditPanel::Confirm() {
  const Ref<B2C_GANG_BOSS_INFO>& info = PanelBossInfo();
  if (!info) return;
  const int32_t job = PluginMM::gang->SelfGangJob();
  // Anyone may move the star, and the rank is tested only here. A refusal returns before PlayHide,
  // so the dialog stays open.
  if (job != GangDefs::JOB_DEPUTY_MASTER && job != GangDefs::JOB_MASTER)
    return BaseMM::notice->ShowTip(Lang::GetString("gangboss_edit_fail"));
  // An unchanged star sends nothing, yet the dialog closes as after a real change: with next_star
  // 3, confirming 3 only hides it.
  if (cur_star != info->boss_base->next_star) PluginMM::gang_boss->model->SendC2B_GANG_BOSS_SET_NEXT_STAR(cur_star);
  PlayHide();
}

// A null topinfo is allowed and makes OnRefresh use the ranking of the kept state.
GangBossToplistPanel::GangBossToplistPanel(Ref<B2C_GANG_BOSS_TOPLIST> topinfo)
    : MyPanel2(Dialog("gang_boss_toplist")), topinfo(std::move(topinfo)), _model(PluginMM::gang->model) {}

void GangBossToplistPanel::OnRefresh() {
  const Ref<B2C_GANG_BOSS_INFO>& info = PanelBossInfo();
  // Prefers the ranking handed to the panel, then the one in the kept state, and is null when
  // there is neither.
  const Repeated<gangBossToplistItem> rows = topinfo ? topinfo->toplist : info ? info->toplist : nullptr;
  // The new boss's ranking shares the tree: its empty mark stays out of this one.
  if (const Weak<SceneObject> none = FindChild("no_info", false, false)) mygui_ext::SetActive(none, false);
  SetActive("scroll_gang_list", true);
  // A null ranking becomes an empty array, so the list is emptied and the null is not
  // dereferenced.
  _rows->UpdateItems(rows ? *rows : Array<Ref<gangBossToplistItem>>{}, {this, &GangBossToplistPanel::UpdateTopList});
}

void GangBossToplistPanel::UpdateTopList(Weak<SceneObject> item, Ref<gangBossToplistItem> data) {
  // Worked out once for the row and passed to each text, so all four are drawn alike for the
  // player's own entry.
  const bool own = GangBossViews::IsOwnRow(data->id);
  GangBossViews::SetRowText(item, "rank", data->rank, own);
  GangBossViews::SetRowText(item, "nick", data->nick, own);
  GangBossViews::SetRowText(item, "times", Lang::GetString("gangboss_toplist_times", data->times), own);
  GangBossViews::SetRowText(item, "score", data->score, own);
}

}  // namespace dravik
