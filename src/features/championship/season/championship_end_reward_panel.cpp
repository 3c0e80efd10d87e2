/*
 * Shows how a season ended for the player, taking the figures from a reward's text fields, and
 * fetches that reward through the mail box. OpenWith stores the reward and zeroes the figures,
 * then OnRefresh parses them, finds the tier and starts the marker's climb. The leave button sends
 * the claim, and HandleFetchReward matches the answer to the stored ids, opens the item window and
 * drops the reward. The claim's state is reward_data together with show_reward: no items open
 * unless both are set.
 */
#include "features/championship/season/championship_end_reward_panel.h"

#include <charconv>

#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/championship/championship_control.h"
#include "features/mail/mail_box_control.h"
#include "net/records/reward.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

constexpr int32_t kBySeasonTier = 1;
// Rows with this num_sort_id have left_range and right_range in per cent of the players, which is
// what findNewRanking compares against.
constexpr int32_t kByShare = 2;
constexpr int32_t kTopTier = 5;
constexpr float kClimbSeconds = 5.0F;
constexpr int32_t kOkButton = 2;

// True only if the whole text is one number: "12" passes, while "", "12a" and " 12" fail. On "12a"
// `out` has already become 12, so callers must go by the result and not by the value.
bool ParseInto(const Optional<std::string>& text, int32_t& out) {
  if (!text || text->empty()) return false;
  const char* end = text->data() + text->size();
  const auto [at, error] = std::from_chars(text->data(), end, out);
  return error == std::errc() && at == end;
}

}  // namespace

ChampionshipEndRewardPanel::ChampionshipEndRewardPanel()
    : MyPanel2({.tree = "championships_result3", .background = BackgroundMode::SolidColor}),
      model(PluginMM::championship->model) {
  RefreshOn(PluginMM::mailbox->model->RecvFetchOtherReward, &ChampionshipEndRewardPanel::HandleFetchReward);
  ClickOn("btn_leave", &ChampionshipEndRewardPanel::Claim);
}

Ref<ChampionshipEndRewardPanel> ChampionshipEndRewardPanel::ShowPanel(const Ref<PackReward::Reward>& data) {
  // While a window is up, `data` is dropped and the window keeps the reward it was opened with.
  if (const Ref<ChampionshipEndRewardPanel> shown = FindOne<ChampionshipEndRewardPanel>(); shown && shown->IsShow()) {
    return shown;
  }
  return ShowOne<ChampionshipEndRewardPanel>(data);
}

void ChampionshipEndRewardPanel::OpenWith(Ref<PackReward::Reward> data) {
  reward_data = std::move(data);
  show_reward = false;
  // The figures must start from 0 here, since OnRefresh leaves `ranking` alone when no row matches
  // and would otherwise show the tier of an earlier reward.
  score = rank = totalnum = evaluate = quality = ranking = 0;
}

int32_t ChampionshipEndRewardPanel::findNewRanking(int32_t quality, float perc) {
  for (const Ref<entity::ChampionShipReward>& row : DB::ChampionShipRewardList) {
    if (row->quality != quality || row->reward_type != kBySeasonTier || row->num_sort_id != kByShare) continue;
    // The range is half open, so neighbouring rows never both match: with rows 0 to 10 and 10 to
    // 30, a share of 10 belongs to the second.
    if (static_cast<float>(row->left_range) <= perc && perc < static_cast<float>(row->right_range)) return row->ranking;
  }
  Log::LogError(Format("not exist quality {0} perc {1}", quality, perc));
  return 0;
}

void ChampionshipEndRewardPanel::OnRefresh() {
  if (!reward_data || !reward_data->incomes) return;
  const PackReward::RewardContent& incomes = *reward_data->incomes;
  // The five texts are score, rank, number of players, grade and quality, in that order. The chain
  // stops at the first that fails, with the earlier fields already written, but nothing is drawn
  // from them.
  if (!ParseInto(incomes.var1, score) || !ParseInto(incomes.var2, rank) || !ParseInto(incomes.var3, totalnum) ||
      !ParseInto(incomes.var4, evaluate) || !ParseInto(incomes.var5, quality)) {
    return;  // Not the season's outcome: the window stays as laid out.
  }
  for (const Ref<entity::ChampionShipReward>& row : DB::ChampionShipRewardList) {
    // The first row of this quality and grade decides the tier, so the table's order matters if
    // several rows share both.
    if (row->quality == quality && row->evaluate == evaluate) {
      ranking = row->ranking;
      break;
    }
  }
  mygui_ext::SetText(_score.get(), score);
  mygui_ext::SetText(_rank.get(), ChampionshipControl::GetRankStr(rank, totalnum));
  mygui_ext::SetSprite(_grade.get(), AtlasNameUtils::GetEquipQualityIcon(ranking));
  StartTask("_UpdatePanel", _UpdatePanel());
}

/// The marker climbs from the bottom in proportion to the players behind, in up to five seconds, counting the share
/// ahead down, and settles on the rank. The top tier climbs the whole bar. Without players to count against, the share
/// is 0 % and the marker stands at the top at once.
Routine ChampionshipEndRewardPanel::_UpdatePanel() {
  const Weak<SceneObject> bar = _bar;
  const Weak<SceneObject> marker = mygui_ext::FindChild(bar, "item");
  const float height = bar->rectTransform()->Size().y;
  const Vector2 start = marker->rectTransform()->AnchoredPosition();
  // The marker's y runs from -height at the bottom of the bar to 0 at the top; x stays as laid
  // out.
  marker->rectTransform()->SetAnchoredPosition({start.x, -height});
  const bool whole = ranking == kTopTier || totalnum <= 0;
  const float behind = totalnum > 0 ? static_cast<float>(rank - 1) / static_cast<float>(totalnum) : 0.0F;
  const float duration = ranking == kTopTier ? kClimbSeconds : totalnum > 0 ? behind * kClimbSeconds : 0.0F;
  // `behind` is the share of players ahead of this one. At rank 26 of 100 it is 0.25, so the
  // marker travels 0.75 of the height, stops at y = -0.25 * height and has counted down to 25 %.
  const float travel = whole ? height : height - height * behind;
  const float started = TweenUtils::GetTimeNow(true);
  // Equal to the share at the very bottom, so the label and icon are first written once the marker
  // has moved. After that they change only when the share does, which spares a table search on
  // frames that stand still.
  float shown = 100.0F;
  // The marker can be destroyed between two frames, so it is tested again after each yield.
  while (marker) {
    const float k = TweenUtils::GetRate(started, true, duration, nullptr);
    const float y = k * travel - height;
    marker->rectTransform()->SetAnchoredPosition({start.x, y});
    const float perc = y / height * -100.0F;
    if (perc != shown) {
      shown = perc;
      mygui_ext::SetText(marker, "content/text", Format("{0:F1}%", perc));
      mygui_ext::SetSprite(marker, "content/icon", AtlasNameUtils::GetEquipQualityIcon(findNewRanking(quality, perc)));
    }
    if (k >= 1) {
      // The last frame replaces the running share with the real rank, and the looked-up icon with
      // the tier of the player's own grade.
      mygui_ext::SetText(marker, "content/text", ChampionshipControl::GetRankStr(rank, totalnum));
      mygui_ext::SetSprite(marker, "content/icon", AtlasNameUtils::GetEquipQualityIcon(ranking));
      co_yield 0;
      co_return;
    }
    co_yield 0;
  }
}

/// Sent again while the answer is pending, with the same ids.
void ChampionshipEndRewardPanel::Claim() {
  if (!reward_data) return;
  PluginMM::mailbox->model->SendC2M_REWARD_FETCH_OTHER(reward_data->sort_id, reward_data->id);
  // Lets HandleFetchReward react; an answer to a fetch made elsewhere arrives while this is still
  // false and is ignored.
  show_reward = true;
}

void ChampionshipEndRewardPanel::HandleFetchReward(Ref<PackReward::M2C_REWARD_FETCH_OTHER> other_data) {
  // The mail box announces answers to other fetches too, so both ids must match the reward held
  // here.
  if (!show_reward || !reward_data || other_data->sort_id != reward_data->sort_id || other_data->id != reward_data->id)
    return;
  SharedArray<Ref<entity::EquipItem>> items = Array<Ref<entity::EquipItem>>{};
  if (reward_data->incomes) {
    for (const auto& equip : reward_data->incomes->equips) {
      const auto& item = items->emplace_back(New<entity::EquipItem>());
      item->equip_id = static_cast<int32_t>(equip->equip_id);
      item->stack_num = static_cast<int32_t>(equip->num);
    }
  }
  // Both ways out of the item window also hide this one.
  const Action<> close{this, [this] { PlayHide(); }};
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("championship_result_reward"),
                                .buttonstr = Lang::GetString("championship_result_get"),
                                .equiplist = items,
                                .get_status = kOkButton,
                                .callback_ok = close,
                                .Callback_Close = close});
  // Ends the claim: a second answer, another tap on the button or a later refresh finds no reward
  // and returns at once.
  reward_data = nullptr;
}

}  // namespace dravik
