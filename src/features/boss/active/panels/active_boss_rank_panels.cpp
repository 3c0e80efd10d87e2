/*
 * Shows how a player did against an activity's boss in three windows: a tip drawn from the held
 * board, the end reward with its claim, and the table of star thresholds. The first two share one
 * scale: ActiveBossScale::Draw writes the shares beside the bar, then Climb runs as a task that
 * raises a marker from the bottom to the player's place. The end reward takes its numbers from
 * texts inside the reward, while the other two windows read the boss's model and control. A claim
 * goes out through the mailbox and its answer comes back as an event matched by ids, so _claim
 * holds the reward while the window hides.
 */
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/time/app_time.h"
#include "data/entity/activities/activity.h"
#include "data/entity/item.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/panels/active_boss_finish_panel.h"
#include "features/boss/active/panels/active_boss_result_panel.h"
#include "features/boss/active/panels/active_boss_star_change_panel.h"
#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/boss/active/panels/active_boss_top_list_tip_panel.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/records/character.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackPointRank;

// The grade labelled "SS". It stands at the very top of the bar whatever the rank, and no tip of a
// next grade is shown for it.
constexpr int32_t kTopGrade = 5;
// The last rank written as a number: rank 10 reads "10", while rank 11 reads as a percentage.
constexpr int32_t kPlacesNamed = 10;
// The climb takes this long whatever the distance, so a marker bound for a high place moves faster
// than one that stops low.
constexpr float kClimbSeconds = 1.5F;
constexpr int32_t kBelowStarStyle = 201;
/// The marker's icon takes the next grade as it rises above these shares of the bar below its top.
constexpr float kGradeSteps[] = {0.7F, 0.15F, 0.06F};

// Missing text gives an empty value, not 0, so that the caller can tell an absent number from a
// real zero.
Optional<int32_t> ParsedVar(const Optional<std::string>& text) {
  if (!text) return {};
  return TryParse<int32_t>(*text);
}

/// The player's head, once the character is known.
void DrawOwnHead(const Weak<SceneObject>& head) {
  if (const auto& character = PluginMM::character->model->Character) PrefabUtils::UpdateRoleHead(head, *character);
}

}  // namespace

// Labels the five marks of the scale. Grades 1 to 4 take their share from the activity's table: a
// right_range of 30 in grade 3 reads "30% A". The fifth label is fixed text and needs no row.
// kLetters must hold one letter for each grade below kTopGrade, since the loop indexes it by grade
// - 1.
void ActiveBossScale::Draw(const Weak<SceneObject>& root, int32_t active_id, int32_t difficult) {
  static constexpr std::string_view kLetters[] = {"C", "B", "A", "S"};
  const Array<Ref<entity::PointRank>> tiers = ActiveBossControl::TiersOf(active_id, difficult);
  for (int32_t grade = 1; grade < kTopGrade; ++grade) {
    const Ref<entity::PointRank> first = tiers.Find([&](const auto& tier) { return tier->evaluate == grade; });
    // A grade that the table lacks shows its letter alone, and the other grades as ever.
    if (!first) {
      Log::LogError("activity {0} difficulty {1} has no point rank row of grade {2}", active_id, difficult, grade);
    }
    mygui_ext::SetText(
        root, Format("item{0}/text2", grade),
        first ? Format("{0}% {1}", first->right_range, kLetters[grade - 1]) : std::string(kLetters[grade - 1]));
  }
  mygui_ext::SetText(root, "item5/text2", "TOP 10 SS");
}

// Positions run from -height at the bottom of the bar to 0 at its top. With a height of 400 and a
// percentage of 10 the target is -40; halfway through, y is 0.5 * 360 - 400 = -220, a share of
// 0.55 below the top, so the icon shows grade 2. The weak references and the action are taken by
// value because the coroutine outlives the call that started it. on_end runs only if the climb
// gets to its end.
Routine ActiveBossScale::Climb(Weak<SceneObject> root, int32_t rank, int32_t total, int32_t grade, Action<> on_end) {
  const Weak<SceneObject> bar = mygui_ext::FindChild(root, "progress_bar");
  const Weak<SceneObject> marker = mygui_ext::FindChild(bar, "item");
  const float height = bar->rectTransform()->Size().y;
  const float target = grade == kTopGrade ? 0 : -height * ActiveBossControl::TopPercentage(rank, total) / 100;
  const float x = marker->rectTransform()->AnchoredPosition().x;
  // The marker is put at the bottom with the first grade's icon before the first wait, so a
  // repeated showing doesn't begin from where the last climb stopped.
  marker->rectTransform()->SetAnchoredPosition({x, -height});
  mygui_ext::SetActive(marker, "content/text", false);
  mygui_ext::SetActive(marker, "content/icon", true);
  mygui_ext::SetSprite(marker, "content/icon", AtlasNameUtils::GetWorldBossEvaluate(1));
  const float start = AppTime::realtimeSinceStartup;
  int32_t shown = 1;
  while (true) {
    const float rate = std::clamp((AppTime::realtimeSinceStartup - start) / kClimbSeconds, 0.0F, 1.0F);
    const float y = rate * (height + target) - height;
    marker->rectTransform()->SetAnchoredPosition({x, y});
    // A bar without height counts as the top, which avoids a division by zero.
    const float below = height > 0 ? -y / height : 0;
    // Starts at the first step not yet passed, so the icon never falls back, and goes on through
    // several steps when one long frame crosses them together.
    for (int step = shown - 1; step < static_cast<int>(std::size(kGradeSteps)); ++step) {
      if (below >= kGradeSteps[step]) break;
      shown = step + 2;
      mygui_ext::SetSprite(marker, "content/icon", AtlasNameUtils::GetWorldBossEvaluate(shown));
    }
    // Tested after the marker has moved, so the last position drawn is the target itself and not
    // the one a frame short of it.
    if (rate >= 1) break;
    co_yield 0;
  }
  mygui_ext::SetActive(marker, "content/text", true);
  mygui_ext::SetText(marker, "content/text", ActiveBossControl::GetRankStr(rank, total));
  // The steps above are fixed shares and reach grade 4 at most, so the icon on arrival may differ
  // from the real grade. The grade passed in has the last word, and it alone brings the top
  // grade's picture.
  mygui_ext::SetSprite(marker, "content/icon", AtlasNameUtils::GetWorldBossEvaluate(grade));
  // A player without a grade yet, as before any points, has no grade's picture: a blank square would stand there.
  mygui_ext::SetActive(marker, "content/icon", grade != 0);
  if (on_end) on_end();
}

ActiveBossTopListTipPanel::ActiveBossTopListTipPanel(int32_t active_id, int32_t difficult)
    : MyPanel2({.tree = "period_act_1_ranking_tips", .background = BackgroundMode::SolidColor}),
      active_id(active_id),
      difficult(difficult),
      _model(PluginMM::active_boss->model) {
  // The members need "this->" here: the bare names would mean the constructor's parameters, which
  // the lambda doesn't capture.
  ClickOn("btn_reward", {this, [this] { ActiveBossTopListPanel::ShowPanel(this->active_id, this->difficult); }});
}

// Draws nothing unless the model holds the activity's board and the control finds the player's own
// entry in this difficulty. The optional fields are read only past these two checks.
void ActiveBossTopListTipPanel::OnShow() {
  if (!_model->toplist_info.Contains(active_id)) return;
  const Ref<pointRatioRankData> own = PluginMM::active_boss->GetRankInfo(active_id, difficult);
  if (!own) return;
  const Weak<SceneObject>& block = _block.get();
  mygui_ext::SetText(block, "Text1", Lang::GetString("period_act_boss_result_text1", *own->value));
  const int32_t rank = *own->rank_id;
  mygui_ext::SetText(block, "Text2", ActiveBossControl::GetPlaceStr(rank, *own->total_player_num));
  mygui_ext::SetActive(block, "Text3", false);
  mygui_ext::SetSprite(block, "Text3/icon", AtlasNameUtils::GetWorldBossEvaluate(*own->rank_mark));
  // The line of points still needed makes sense only with a grade left to reach and a number other
  // than 0 to name.
  const bool tips = *own->next_point != 0 && *own->rank_mark != kTopGrade;
  mygui_ext::SetActive(block, "Text3/tips", tips);
  if (tips) {
    mygui_ext::SetText(block, "Text3/tips",
                       Lang::GetString("period_act_boss_result_text3", ActiveBossControl::GetEvaluate(*own->next_mark),
                                       *own->next_point));
  }
  const Weak<SceneObject>& scale = _scale.get();
  ActiveBossScale::Draw(scale, active_id, difficult);
  mygui_ext::SetActive(scale, "progress_bar/item/content", true);
  StartTask("_UpdateHeight", ActiveBossScale::Climb(scale, rank, *own->total_player_num, *own->rank_mark, {}));
}

ActiveBossResultPanel::ActiveBossResultPanel()
    : MyPanel2({.tree = "period_act_1_boss_result2", .background = BackgroundMode::SolidColor}),
      _model(PluginMM::active_boss->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOn("btn_leave", &ActiveBossResultPanel::Leave);
  ClickOn("btn_exit", &ActiveBossResultPanel::Exit);
  // Heard hidden too, since the claim's answer may come after the window has gone: "btn_leave" then shows the items.
  PluginMM::mailbox->model->RecvFetchOtherReward.AddLisenter(this, &ActiveBossResultPanel::HandleFetchReward);
}

Ref<ActiveBossResultPanel> ActiveBossResultPanel::ShowPanel(const Ref<PackReward::Reward>& data) {
  return ShowOne<ActiveBossResultPanel>(data);
}

// Zeroes the numbers of the earlier reward, since OnShow may return before it has new ones. _claim
// and show_reward are left alone: the answer to an earlier claim may still be due, and it needs
// both.
void ActiveBossResultPanel::OpenWith(Ref<PackReward::Reward> reward) {
  data = std::move(reward);
  active_id = score = rank = total_num = evaluate = difficult = 0;
}

// The six texts hold, in this order, the activity, points, rank, number of ranked players, grade
// and difficulty. All are parsed before any is stored, so one missing or unreadable text leaves
// the fields at zero and the scale undrawn, never half filled.
void ActiveBossResultPanel::OnShow() {
  const Ref<PackReward::RewardContent>& incomes = data->incomes;
  if (!incomes) return;
  const Optional<int32_t> vars[] = {ParsedVar(incomes->var1), ParsedVar(incomes->var2), ParsedVar(incomes->var3),
                                    ParsedVar(incomes->var4), ParsedVar(incomes->var5), ParsedVar(incomes->var6)};
  for (const auto& var : vars) {
    if (!var) return;
  }
  active_id = *vars[0];
  score = *vars[1];
  rank = *vars[2];
  total_num = *vars[3];
  evaluate = *vars[4];
  difficult = *vars[5];
  SetText("player_info/info1/Text1", ToText(score));
  SetText("player_info/info2/Text2",
          rank <= kPlacesNamed ? ToText(rank)
                               : Lang::GetString("period_act_boss_result_rank",
                                                 Format("{0:F1}%", ActiveBossControl::TopPercentage(rank, total_num))));
  // The grade's picture is set now but stays hidden until the climb's end action shows it, so that
  // the title doesn't give the result away before the marker arrives.
  SetActive("result_info/title_info/icon", false);
  SetSprite("result_info/title_info/icon", AtlasNameUtils::GetWorldBossEvaluate(evaluate));
  const Weak<SceneObject>& scale = _scale.get();
  ActiveBossScale::Draw(scale, active_id, difficult);
  StartTask("_UpdateHeight", ActiveBossScale::Climb(scale, rank, total_num, evaluate, {this, [this] {
    SetActive("result_info/title_info/icon", true);
  }}));
}

// Both buttons end here and hide the window without waiting for the answer. The reward is compared
// by reference, so a new reward resets show_reward and sends its own claim.
void ActiveBossResultPanel::Claim(bool show_items) {
  // A second tap while the claim is out sends no second claim.
  if (_claim != data) {
    _claim = data;
    show_reward = false;
    PluginMM::mailbox->model->SendC2M_REWARD_FETCH_OTHER(*data->sort_id, *data->id);
  }
  // Once asked for, the items stay asked for: "btn_exit" and then "btn_leave" on the same reward
  // sets the flag, and the reverse order doesn't clear it.
  show_reward = show_reward || show_items;
  PlayHide();
}

void ActiveBossResultPanel::HandleFetchReward(const Ref<PackReward::M2C_REWARD_FETCH_OTHER>& reply) {
  // The mailbox's event also tells of claims made elsewhere, so both ids must match the reward
  // that was claimed here.
  if (!_claim || *reply->sort_id != *_claim->sort_id || *reply->id != *_claim->id) return;
  // The claim is settled before anything else, even when no items are to be shown, so a repeated
  // answer is passed over. The local reference keeps the reward for the list below.
  const Ref<PackReward::Reward> claimed = std::exchange(_claim, nullptr);
  if (!show_reward) return;
  // The items come from the reward kept with the claim, not from the reply. A reward without
  // incomes gives an empty list.
  Array<Ref<entity::EquipItem>> items;
  if (claimed->incomes) {
    for (const Ref<PackReward::RewardEquipItem>& equip : claimed->incomes->equips) {
      const auto item = New<entity::EquipItem>();
      item->equip_id = static_cast<int32_t>(*equip->equip_id);
      item->stack_num = static_cast<int32_t>(*equip->num);
      items.push_back(item);
    }
  }
  // The reward window keeps these callbacks, and this window may be gone when one runs, hence the
  // weak reference.
  const Weak<ActiveBossResultPanel> self = this;
  const Action<> close{[self] {
    if (self) self->Hide();
  }};
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("period_act_result_reward"),
                                .buttonstr = Lang::GetString("period_act_result_get"),
                                .equiplist = items,
                                .get_status = CommonRewardPanel::kClaimable,
                                .callback_ok = close,
                                .Callback_Close = close,
                                .showclose = true,
                                .showanim = true});
}

ActiveBossStarChangePanel::ActiveBossStarChangePanel(int32_t active_id, int32_t difficult)
    : MyPanel2({.tree = "period_act_1_star_info_tips", .background = BackgroundMode::SolidColor}),
      active_id(active_id),
      difficult(difficult),
      _model(PluginMM::active_boss->model) {
  // The boss state alone redraws the table: the player's value and the stars come with it, and no event of stars
  // of their own is sent.
  RefreshOn(_model->RecvBossInfo, &ActiveBossStarChangePanel::HandleRecvBossInfo);
}

void ActiveBossStarChangePanel::HandleRecvBossInfo(int32_t /*active_id*/) { OnRefresh(); }

void ActiveBossStarChangePanel::OnRefresh() {
  if (!_model->boss_info.Contains(active_id)) return;
  const Ref<pointRatioRankData> own = PluginMM::active_boss->GetRankInfo(active_id, difficult);
  // A player without an entry counts as having 0 points, so the table is still drawn.
  const int32_t value = own ? *own->value : 0;
  DrawOwnHead(FindChild("player_info/head_hero"));
  SetText("player_info/Text1", Format("#612{0}", value));
  const Array<ActiveBossStarPair> pairs = ActiveBossStarPair::Of(active_id);
  Array<int> order;  // The highest threshold first.
  for (int i = pairs.size() - 1; i >= 0; --i) order.push_back(i);
  // Rows get indices and not pairs, because finding the highest star reached means looking at the
  // next pair, i + 1. That test needs the pairs in rising order of score. With thresholds 100, 200
  // and 300 and a value of 250, row 300 takes the style of the unreached, row 200 gets the head
  // since 250 < 300, and row 100 keeps its plain text.
  _rows->UpdateItems(order, [pairs, value](Weak<SceneObject> row, int i) {
    const ActiveBossStarPair& pair = pairs[i];
    mygui_ext::FindChild<List>(row, "starbox")->UpdateCount(pair.starnum);
    mygui_ext::SetActive(row, "state_select", false);
    // A refresh with more points moves the head to a higher row, so the row that had it must drop
    // it first.
    mygui_ext::SetActive(row, "head_hero", false);
    mygui_ext::SetText(row, "Text", Lang::GetString("period_act_boss_star", pair.score));
    if (value < pair.score) {
      mygui_ext::SetTextAndStyle(row, "Text", Lang::GetString("period_act_boss_star", pair.score), kBelowStarStyle);
      return;
    }
    // Reached at or above its points: the player's row is the highest so reached.
    const bool highest = i == pairs.size() - 1 || value < pairs[i + 1].score;
    if (!highest) return;
    const Weak<SceneObject> head = mygui_ext::FindChild(row, "head_hero");
    mygui_ext::SetActive(head, true);
    mygui_ext::SetText(row, "Text", Format("#612{0}", value));
    mygui_ext::SetActive(head, "level", false);
    mygui_ext::SetActive(head, "level_bg", false);  // The level's round box, which would stand empty.
    DrawOwnHead(head);
  });
}

}  // namespace dravik
