// The open island's stage path and its icons, and the progress animations: a chapter's conquest, the lifting of the
// next island's cloud and the end of the stage-clear scenario's chapter.

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/mode_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "data/entity/tollgate.h"
#include "features/bag/rune/rune_control.h"
#include "features/bag/rune/rune_panels.h"
#include "features/campaign/map/map_motion.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/championship/championship_control.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/strips/task_list_logic.h"
#include "features/task/task_guide_control.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/partical_def.h"
#include "ui/framework/helpers/dyn_texture.h"
#include "ui/framework/panel/panel_info.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

using namespace TollgateDefs;

// The difficulty of the normal path; any other value is laid out as the hard one.
constexpr int32_t kPathNormal = 1;
// While the hard path is open, the conquest of this stage stops before the zoom out;
// _Tollgate3_10End starts from the same stage to find the next island.
constexpr int32_t kPathScenarioStage = 103100;
// Kept out of the boss look and never starts a conquest, even as the passed last stage of its
// chapter.
constexpr int32_t kLotStage = 101100;
// The `task_type` that, together with the stage in `param1`, marks a rune as a chapter's.
constexpr int32_t kRuneTask = 107;
// Slots with a lower chapter id, such as the prologue's 10100, are switched off during a conquest.
constexpr int32_t kPathFirstChapter = 10101;
// Also the time that _ScaleMap leaves the lifting cloud on the screen, so a change here alters
// both.
constexpr int kRollWaitMs = 1500;
constexpr float kUnlockSeconds = 0.7F;
/// The guides that the conquest marks done: the scenario stage's, and the next chapter's by its id.
constexpr int32_t kConquestGuide = 79;
const std::map<int32_t, int32_t> kChapterGuides = {{10102, 140}, {10103, 142}};

// Decides by the first character alone: "2001" is taken for an item's id, "icon_fuwen" for a
// picture's name. A picture whose name begins with 1, 2 or 3 would be looked up as an item.
bool IsItemId(const std::string& entry) { return !entry.empty() && entry[0] >= '1' && entry[0] <= '3'; }

/// The picture of a reward entry: an item by its `pic_id`, anything else by its own name.
std::string RewardPicture(const std::string& entry) {
  if (!IsItemId(entry)) return entry;
  const int32_t id = static_cast<int32_t>(std::strtol(entry.c_str(), nullptr, 10));
  const Ref<entity::EquipBase> item = DB::EquipBaseDic.Find(id);
  // An id without a row in the table falls back to the entry itself.
  return item ? std::to_string(item->pic_id) : entry;
}

// The first rune that matches both fields, or null; _ConquerPvP ends early on null.
Ref<entity::RuneBase> ChapterRune(int32_t tollgate_id) {
  for (const auto& rune : DB::RuneBaseList) {
    if (rune->param1 == tollgate_id && rune->task_type == kRuneTask) return rune;
  }
  return nullptr;
}

/// Plays the default clip of the node, or of its descendant at the path.
void PlayClip(const Weak<SceneObject>& root, std::string_view path = {}) {
  const Weak<SceneObject> node = path.empty() ? root : mygui_ext::FindChild(root, path, false, false);
  // An inactive node is skipped without a word, so callers switch a node on before they play its
  // clip.
  const Weak<ClipPlayer> player = node && node->IsActiveInHierarchy() ? node->GetComponent<ClipPlayer>() : nullptr;
  if (player) player->Play();
}

/// The player holds the rune: the rune model marks its row when it arrives.
bool HasRune(const entity::RuneBase& rune) { return rune.get; }

/// The pictures that a rolling reward icon shows in turn, each loaded once and held while the icon rolls: a turn only
/// hands the image the next texture, which loads nothing and allocates nothing. The image that lets go of it frees
/// them all.
class RollingPicture final : public Object, public IDynTexture {
 public:
  // Needs at least one id: Turn divides by the number of pictures, and the getters read the one at
  // the index.
  explicit RollingPicture(const Array<std::string>& res_ids) {
    for (const std::string& res_id : res_ids) {
      _pictures.push_back(New<DynTexture2>(res_id));
      _pictures.back()->AddListener({this, &RollingPicture::OnLoaded});
    }
  }

  void Turn() {
    // Wraps round: three pictures go 0, 1, 2, 0. The event then tells the image to read the
    // texture again.
    _index = (_index + 1) % _pictures.size();
    _event.Invoke();
  }

  const std::string& res_id() const override { return _pictures[_index]->res_id(); }
  Ref<Texture> GetTexture() const override { return _pictures[_index]->GetTexture(); }
  ImageType GetImageType() const override { return ImageType::Single; }
  Color ImageColor() const override { return Color::White(); }
  Color ImageColor2() const override { return Color::Green(); }
  Color ImageColor3() const override { return Color::Blue(); }
  // Speaks for the shown picture only, so it can turn false again when the next one is still
  // loading; OnLoaded then sends the event once that one arrives.
  bool IsDone() const override { return _pictures[_index]->IsDone(); }
  void AddListener(Action<> callback) override { _event.AddLisenter(std::move(callback)); }
  void RemoveListener(const Action<>& callback) override {
    _event.RemoveLisenter(callback);
    // Clears every picture as soon as any listener leaves, so one instance serves one image and is
    // not used again afterwards.
    for (const Ref<DynTexture2>& picture : _pictures) picture->Clear();
  }
  std::string ToString() const override { return Format("RollingPicture, res_id:{0}", res_id()); }

 private:
  /// A picture that arrives late may be the one shown.
  void OnLoaded() { _event.Invoke(); }

  Array<Ref<DynTexture2>> _pictures;
  int _index = 0;
  MyEvent<> _event;
};

}  // namespace

void TollgateBigMap2::UpdateTollgateList(int32_t chapter_id, int32_t difficulty) {
  // Without a chosen island there is no body to fill.
  if (!_sel_go) return;
  // Keeps the table's order and does not sort. The stages are paired with the sorted positions by
  // index further down, so the table has to list them in path order.
  Array<Ref<entity::TollgateBase>> stages = DB::TollgateBaseList.Where(
      [&](const auto& stage) { return stage->chapter_id == chapter_id && stage->difficulty == difficulty; });
  const std::string shown = difficulty == kPathNormal ? "normal" : "hard";
  const std::string other = difficulty == kPathNormal ? "hard" : "normal";
  const Weak<SceneObject> list_go = mygui_ext::FindChild(_sel_go, "content/tollgatelist/" + shown, false, false);
  const Weak<SceneObject> line = mygui_ext::FindChild(_sel_go, "content/line/" + shown, false, false);
  if (list_go) list_go->SetActive(true);
  if (line) line->SetActive(true);
  // Both paths live in the same body; the other one is switched off, or its icons and line would
  // show through.
  mygui_ext::SetActive(_sel_go, "content/tollgatelist/" + other, false, false);
  mygui_ext::SetActive(_sel_go, "content/line/" + other, false, false);
  if (!list_go || !line) return Log::LogError("界面还未布置对应图标");
  // Begins the numbers at 1 for each fill; UpdateTollgate counts on from here, one icon after
  // another.
  tollgate_index = 1;

  Array<Ref<entity::MapChapterPos>> positions = DB::MapChapterPosList.Where(
      [&](const auto& row) { return row->chapter_id == chapter_id && row->difficulty == difficulty; });
  positions.Sort([](const auto& a, const auto& b) { return a->order_by < b->order_by; });
  // Spare positions are allowed. Too few would make `positions[i]` read past the end when the
  // pairs are built.
  if (positions.size() < stages.size()) {
    return Log::LogError(Format("布点关卡数少于csv表关卡数错误 {0}:{1}", positions.size(), stages.size()));
  }
  // The chapter's last normal stage, found once for the whole path: it starts the conquest once passed, when the
  // result that made the conquest due is its own. Another chapter's passed last stage starts none, as when the map
  // opens on an island before the one just ended: its conquest, rune and cloud were had long ago.
  _end_stage = 0;
  if (_model->tollgateendconquer) {
    Ref<entity::TollgateBase> last;
    for (const auto& stage : stages) {
      // Takes the highest `order_by` and not the last row. On the hard path no stage qualifies, so
      // `_end_stage` stays 0 and no conquest starts.
      if (stage->difficulty == kPathNormal && (!last || stage->order_by > last->order_by)) last = stage;
    }
    const auto& finish = _model->finish_info;
    // `finish_info` may be null, for example when no battle result is held; then nothing is due.
    if (last && _model->CheckEndTollgate(last->id) && finish && finish->tollgate_id == last->id) _end_stage = last->id;
  }
  const Weak<List> list = list_go->GetComponent<List>();
  // Comes before the check for an active list, so a fill that gives up below leaves no icons of an
  // earlier chapter.
  list->RemoveAllItems();
  // An island still under its cloud has its body off. The body is switched on, the cloud taken
  // away and the list tested once more; if a node further up is off, the fill is given up.
  if (!list_go->IsActiveInHierarchy()) {
    _sel_go->SetActive(true);
    if (const Weak<SceneObject> slot = _sel_go->Parent()) mygui_ext::SetActive(slot, "cloud", false, false);
    if (!list_go->IsActiveInHierarchy()) return;
  }
  using Placed = std::pair<Ref<entity::TollgateBase>, Ref<entity::MapChapterPos>>;
  Array<Placed> placed;
  // One pair for each stage, so positions beyond the number of stages are dropped.
  for (int i = 0; i < stages.size(); ++i) placed.push_back({stages[i], positions[i]});
  list->UpdateItems(placed, {this, [this](Weak<SceneObject> item, const Placed& stage) {
    UpdateTollgate(item, stage.first, *stage.second);
  }});

  const TollgateCurInfo& cur = _model->curInfo;
  // A chapter that is not in the table counts as 0. Chapters are compared by `order_by`, not by
  // id.
  const auto chapter_order = [](int32_t id) {
    const auto row = DB::TollgateChapterBaseList.Find([&](const auto& c) { return c->id == id; });
    return row ? row->order_by : 0;
  };
  // A chapter that comes before the current one has its whole line coloured, on the hard path too.
  const bool all_coloured = cur.tollgate_all_pass || chapter_order(chapter_id) < chapter_order(cur.cur_chapter_id);
  const Ref<entity::TollgateBase> current = DB::TollgateBaseMap.Find(cur.cur_tollgate_id);
  const int32_t current_order = current ? current->order_by : 0;
  for (int k = 0; k < line->ChildCount(); ++k) {
    // Piece k of the line is coloured when k + 1 is below the current stage's order: with order 4,
    // pieces 0, 1 and 2 are coloured and piece 3 stays grey. Without a current stage the order is
    // 0 and no piece passes this test.
    const bool coloured = all_coloured || (difficulty == kPathNormal && k + 1 < current_order);
    rect_ext::SetGrayAll(line->Child(k), !coloured, true, false);
  }
}

void TollgateBigMap2::UpdateTollgate(const Weak<SceneObject>& item, const Ref<entity::TollgateBase>& stage,
                                     const entity::MapChapterPos& position) {
  const entity::TollgateBase& s = *stage;
  item->name = Format("pass{0}", s.id);
  // Binds the stage to its icon.
  mygui_ext::SetData(item, stage);
  item->rectTransform()->SetAnchoredPosition({position.posx, position.posy});
  const TollgateControl& control = *PluginMM::tollgate;
  const bool open = control.CheckTollgateOpen(s.id);
  const bool passed = control.CheckTollgateFighted(s.id);
  rect_ext::SetGrayAll(item, !open, true, false);
  // Undoes part of the greying just done, so it has to follow it: a closed stage still shows its
  // reward in colour.
  if (!open && !s.res_id.empty()) {
    for (const char* reward : {"stage/equip_item", "stage/pvp_card"}) {
      if (const Weak<SceneObject> node = mygui_ext::FindChild(item, reward, false, false)) {
        rect_ext::SetGrayAll(node, false, true, false);
      }
    }
  }
  const auto lock = [&](std::string_view sprite) {
    mygui_ext::SetActive(item, "stage/lock", !open);
    // The sprite is set only while the lock shows; `cleared` below does the same with its mark.
    if (!open) mygui_ext::SetSprite(item, "stage/lock", sprite);
  };
  const auto cleared = [&](std::string_view sprite) {
    mygui_ext::SetActive(item, "stage/pic_cleared", passed);
    if (passed) mygui_ext::SetSprite(item, "stage/pic_cleared", sprite);
  };
  const auto number = [&] {
    mygui_ext::SetActive(item, "stage/text", true);
    // Shows the number and counts on, so each call uses one up.
    mygui_ext::SetText(item, "stage/text", tollgate_index++);
  };
  const auto only_stage = [&] {
    // Switches off every child but "stage", whatever the item showed before.
    for (const Ref<SceneObject>& child : item->Children()) child->SetActive(child->name == "stage");
  };
  const std::string difficulty = std::to_string(s.difficulty);
  // `_end_stage` was found before the fill, so at most the icon of that one stage can start the
  // conquest.
  const bool conquers = passed && _model->tollgateendconquer && s.id == _end_stage;
  const auto conquest = [&] {
    ShowCard(item, s);
    // ExpandMap asks for the task by this very name before it shows the menus; rename both
    // together. The routine gets the icon weakly, as a new fill may remove it.
    if (s.id != kLotStage) StartTask("ConquerPvP", _ConquerPvP(item, s.id));
  };

  // Tested before the kind, so a stage with an achievement gets this look whatever its `sort_id`
  // is.
  if (s.achieve_id >= 1) {
    mygui_ext::SetSprite(item, "stage/bg", s.difficulty == kPathNormal ? "tollgate/bg_stage5" : "tollgate/bg_stage5b");
    mygui_ext::SetActive(item, "stage/text", false);
    // Its number is hidden but still counted: after stages 1 and 2 and this one, the next shows 4.
    // A reward stage below counts nothing, so the stage after it simply goes on.
    ++tollgate_index;
    lock("tollgate/pic_lock2");
    cleared("tollgate/pic_complete3");
    ShowRewardIcon(item, s);
    mygui_ext::SetActive(item, "stage/icon_star", true);
    const auto& info = _model->tollgote_info;
    // Stays false while the stage info or its list of achievements has not come.
    const bool achieved = info && info->achieves && info->achieves->Contains(s.id);
    mygui_ext::SetSprite(item, "stage/icon_star",
                         !open      ? "tollgate/pic_star1"
                         : achieved ? "tollgate/pic_star3"
                                    : "tollgate/pic_star2");
  } else if (s.sort_id == SORT_ID_BOSS && s.id != kLotStage) {
    only_stage();
    mygui_ext::SetSprite(item, "stage/bg", "tollgate/bg_stage" + difficulty);
    number();
    lock("tollgate/bg_boss_stage_lock");
    mygui_ext::SetActive(item, "stage/equip_item", true);
    ShowRewardIcon(item, s);
    // A passed boss whose only reward is such a rune picture no longer shows it. This has to come
    // after ShowRewardIcon, which works on the same node.
    if (passed && s.res_id.size() == 1 && s.res_id[0].starts_with("icon_fuwen")) {
      mygui_ext::SetActive(item, "stage/equip_item", false);
    }
    // While its conquest is due the boss shows the card in place of the complete mark; a later
    // fill, with the flag cleared, sets the mark.
    if (conquers) conquest();
    else cleared("tollgate/pic_complete1");
  } else if (s.sort_id == SORT_ID_REWARD) {
    only_stage();
    mygui_ext::SetSprite(item, "stage/bg", "tollgate/bg_stage_chest" + difficulty);
    mygui_ext::SetActive(item, "stage/text", true);
    // Emptied rather than hidden, and without using up a number.
    mygui_ext::SetText(item, "stage/text", "");
    lock("tollgate/pic_chest_lock");
    cleared("tollgate/pic_complete4");
    if (!passed && !s.res_id.empty()) ShowCard(item, s);
  } else if (s.sort_id == SORT_ID_COMMON) {
    only_stage();
    mygui_ext::SetSprite(item, "stage/bg", "tollgate/bg_stage" + difficulty);
    number();
    lock("tollgate/pic_lock");
    cleared("tollgate/pic_complete1");
    mygui_ext::SetActive(item, "stage/equip_item", true);
    ShowRewardIcon(item, s);
  } else {
    only_stage();
    mygui_ext::SetSprite(item, "stage/bg", "tollgate/bg_pvp_stage" + difficulty);
    number();
    lock("tollgate/bg_boss_stage_lock");
    cleared("tollgate/pic_complete2");
    // Reached by the remaining kinds, and by `kLotStage` when it is a boss. The card shows for a
    // conquest or as the reward of a stage not yet passed, and is off otherwise.
    if (conquers) conquest();
    else if (!passed && !s.res_id.empty()) ShowCard(item, s);
    else mygui_ext::SetActive(item, "stage/pvp_card", false);
  }

  // Cleared for each icon before the test, so the loop effect stays only on the current stage and
  // is not doubled by another fill.
  BaseMM::partical->ClearEffect(item->transform());
  if (s.id == _model->curInfo.cur_tollgate_id) {
    const Ref<TollgateMapPanel> panel = MapPanel();
    const Weak<Canvas> canvas = panel && panel->info() ? panel->info()->canvas : nullptr;
    BaseMM::partical->PlayLoopEffect(ParticalDef::ID_TOLLGATE_CUR_TOLLGATE, item->transform(), {}, canvas);
  }
}

void TollgateBigMap2::ShowCard(const Weak<SceneObject>& item, const entity::TollgateBase& stage) {
  mygui_ext::SetActive(item, "stage/pvp_card", true);
  // Without a picture the card is still switched on and keeps the image it has.
  if (!stage.res_id.empty()) mygui_ext::SetRawImage(item, "stage/pvp_card/img", stage.res_id[0]);
}

void TollgateBigMap2::ShowRewardIcon(const Weak<SceneObject>& item, const entity::TollgateBase& stage) {
  // A stage without rewards hides the node, so the icon lookup and the rolling below always have a
  // first entry.
  if (stage.res_id.empty()) return mygui_ext::SetActive(item, "stage/equip_item", false);
  const Weak<SceneObject> icon = mygui_ext::FindChild(item, "stage/equip_item/icon", false, false);
  if (!icon) return;
  // Set at once, so the icon is not blank during the delay before the rolling starts. With a
  // single reward it simply stays.
  mygui_ext::SetRawImage(icon, RewardPicture(stage.res_id[0]));
  // Restarted on every fill with the new icon: the old one is gone with the old path.
  if (stage.res_id.size() > 1) {
    // The stage's id in the name gives each icon a task of its own. The routine outlives this
    // call, so it gets a counted reference from the table rather than the plain one passed in.
    StartTask(Format("RollTollgateIcon{0}", stage.id), _RollTollgateIcon(icon, DB::TollgateBaseMap[stage.id]));
  }
}

Routine TollgateBigMap2::_RollTollgateIcon(Weak<SceneObject> icon, Ref<entity::TollgateBase> stage) {
  // Shared by all icons and switching between 0 and 1, so icons started one after the other wait
  // 1000 ms, 0 ms, 1000 ms and do not all turn together.
  cardshowdelay = (cardshowdelay + 1) % 2;
  co_yield cardshowdelay * 1000;
  // The path may have been filled again or closed during the delay, so the icon is looked at only
  // now.
  const Weak<RawImage> image = icon ? icon->GetComponent<RawImage>() : nullptr;
  if (!image) co_return;
  Array<std::string> pictures;
  for (const std::string& entry : stage->res_id) pictures.push_back(RewardPicture(entry));
  const auto rolling = New<RollingPicture>(pictures);
  image->SetDynTexture(rolling);
  while (icon) {
    co_yield kRollWaitMs;
    // Tested again after each wait, because the icon can go while the routine sleeps; the loop's
    // own test came before it.
    if (!icon) co_return;
    rolling->Turn();
  }
}

void TollgateBigMap2::ShowMenus(bool show) {
  const Ref<TollgateMapPanel> panel = MapPanel();
  // Without a panel, or before its scene object exists, there is nothing to switch.
  if (!panel || !panel->sceneObject()) return;
  for (const char* part : {"topright", "bottom", "money_bar", "topleft"}) {
    mygui_ext::SetActive(panel->sceneObject(), part, show, false);
  }
}

// Progress animations

Routine TollgateBigMap2::_ConquerPvP(Weak<SceneObject> icon, int32_t tollgate_id) {
  // Input is off for the whole sequence. Every way out below sets `canClick` again, and a new one
  // has to do the same, or the map stays dead to taps.
  canMove = false;
  canClick = false;
  ShowMenus(false);
  // The strip itself, not its holder: the map's next opening shows the strip again, and the chat beside it stays.
  if (const Ref<TollgateMapPanel> panel = MapPanel()) {
    if (const Ref<TaskListLogic> strip = panel->task.Lock()) strip->SetLocalVisible(false);
  }
  SetActive("btn_leave", false);
  const Ref<entity::RuneBase> rune = ChapterRune(tollgate_id);
  // Without a rune row the conquest ends here: the error is logged and both input flags are given
  // back.
  if (!rune) {
    Log::LogError(Format("没有对应的符文 关卡id {0}", tollgate_id));
    canMove = true;
    canClick = true;
    co_return;
  }
  // The rune arrives with the result; a conquest does not wait for ever for one that never comes.
  const float give_up = TweenUtils::GetTimeNow(true) + kRuneWaitMs / 1000.0F;
  while (!HasRune(*rune) && TweenUtils::GetTimeNow(true) < give_up) co_yield 0;
  // Tested again, since the wait ends on the time limit as well as on the rune's arrival.
  if (HasRune(*rune)) {
    const Ref<RuneGetPanel> shown = PluginMM::rune->ShowRuneGet(rune);
    while (shown->IsShow()) co_yield 0;
  } else {
    Log::LogWarning(Format("chapter rune {0} of stage {1} not held after {2} ms: the conquest goes on", rune->id,
                           tollgate_id, kRuneWaitMs));
  }
  co_yield 200;
  // The waits above can outlast the icon; only its effect and clip are then left out.
  if (icon) {
    BaseMM::partical->PlayOnceEffect(ParticalDef::ID_TOLLGATE_CUR_TOLLGATE, icon->transform(), {}, 2);
    PlayClip(icon, "stage");
  }
  co_yield 1000;
  // Returns before the flag is cleared and before the zoom out, so the island stays open and the
  // next one keeps its cloud for now.
  if (tollgate_id == kPathScenarioStage && PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_TOLLGATE_HARD)) {
    PluginMM::task_guide->model->SendRsyncGuide(kConquestGuide);
    SetActive("btn_leave", true);
    canClick = true;
    co_return;
  }
  // Cleared before the path can be filled again below: with it still set, UpdateTollgateList would
  // find the conquest due and start it once more.
  _model->tollgateendconquer = false;
  const int32_t c = DB::TollgateBaseMap[tollgate_id]->chapter_id;
  // Relies on chapter ids that follow one another: after 10101 comes 10102. The test below catches
  // the end of the row.
  const int32_t n = c + 1;
  if (!DB::TollgateChapterBaseList.Any([&](const auto& row) { return row->id == n; })) {
    // After the last chapter there is no island to go to. The island stays open, and the new fill
    // gives the stage its complete mark.
    UpdateTollgateList(c, kPathNormal);
    SetActive("btn_leave", true);
    canClick = true;
    co_return;
  }
  const Weak<SceneObject> old_slot = FindSlot(c);
  const Weak<SceneObject> new_slot = FindSlot(n);
  _model->EventMapStatus.Invoke(0, 0, 0, false);
  const float scale = _config->bginitscale;
  // Back to the world scale first, centred on the old island, because the glide that follows
  // reckons with that scale. A missing old slot counts as (0, 0), the middle of the map.
  co_yield Task::Call(ChangePosAndScale(_bgtrans, Position(), {_bgtrans->bg_scale, _bgtrans->bg_scale},
                                        -(SlotPosition(old_slot ? old_slot->rectTransform() : nullptr) * scale),
                                        {scale, scale}, _config->scaletime));
  const Weak<SceneObject> list = FindChild("mapbg/chapterlist");
  for (const Ref<SceneObject>& slot : list->Children()) {
    // The number in the name is the chapter's id, as LayOutSlots wrote it; children with another
    // name are passed over.
    if (!slot->name.starts_with("chapter")) continue;
    const int32_t id =
        static_cast<int32_t>(std::strtol(slot->name.c_str() + std::string_view("chapter").size(), nullptr, 10));
    // After conquering 10102, the prologue's 10100 goes off, 10101 and 10102 stand open, and 10103
    // and later lie under clouds. The next island is among the clouded ones on purpose: _ScaleMap
    // lifts its cloud in view.
    if (id < kPathFirstChapter) {
      slot->SetActive(false);
    } else if (id > c) {
      mygui_ext::SetActive(slot, "chapterbase", false);
      mygui_ext::SetActive(slot, "cloud", true);
    } else {
      mygui_ext::SetActive(slot, "chapterbase", true);
      mygui_ext::SetActive(slot, "stage_name", true, false);
      mygui_ext::SetActive(slot, "content", false, false);
      mygui_ext::SetActive(slot, "cloud", false);
    }
  }
  if (!new_slot) {
    // A chapter that the map has no island for: the world view stays tappable rather than frozen.
    Log::LogError(Format("chapter {0} has no island on the map", n));
    canClick = true;
    isexpand = false;
    co_return;
  }
  // The glide comes first and _ScaleMap second, since that one saves the position it finds as the
  // world view's place.
  co_yield Task::Call(_MoveToIsland(new_slot->rectTransform(), true));
  co_yield Task::Call(_ScaleMap(new_slot, n));
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_TOLLGATE_CHAPTER, new_slot->transform());
  canClick = true;
  // Lets a tap on the new island through, which DealWithClickChapter refuses while an island
  // counts as open.
  isexpand = false;
  PluginMM::championship->CheckChampionShipOpen();
  // Looked up by the new chapter: 10102 sends 140 and 10103 sends 142; a chapter not in the map
  // sends nothing.
  if (const auto guide = kChapterGuides.find(n); guide != kChapterGuides.end()) {
    PluginMM::task_guide->model->SendRsyncGuide(guide->second);
  }
}

Routine TollgateBigMap2::_ScaleMap(Weak<SceneObject> slot, int32_t chapter_id) {
  // The slot is used without a check, so callers start this only with one they have found.
  SetActive("mapbg/corner", false);
  // The glide before this wrote only the target, while Position() below reads the picture; one
  // frame passes in between.
  co_yield 0;
  // Where the picture returns when the new island is closed. DealWithClickChapter keeps this value
  // because the zoom below ends at scale 1.
  bg_init_pos = Position();
  const float scale = _config->bginitscale;
  co_yield Task::Call(ChangePosAndScale(_bgtrans, bg_init_pos, {scale, scale}, -SlotPosition(slot->rectTransform()),
                                        {1, 1}, kUnlockSeconds));
  // Switched on before its clip, as PlayClip skips an inactive node.
  mygui_ext::SetActive(slot, "cloud", true);
  PlayClip(slot, "cloud");
  // Gives the cloud's clip time to run before the cloud is taken away.
  co_yield kRollWaitMs;
  mygui_ext::SetActive(slot, "cloud", false);
  const auto chapter = DB::TollgateChapterBaseList.Find([&](const auto& row) { return row->id == chapter_id; });
  // The island is bound to its chapter before it is shown, so its caption is filled when it
  // appears.
  UpdateChapterList(slot, chapter);
  mygui_ext::SetActive(slot, "chapterbase", true);
  PlayClip(slot, "chapterbase/stage_name");
  co_yield 500;
  _model->prefight_tollgateid = 0;
}

Routine TollgateBigMap2::_Tollgate3_10End() {
  canMove = false;
  canClick = false;
  _model->prefight_tollgateid = 0;
  const Ref<entity::TollgateBase> scenario = DB::TollgateBaseMap.Find(kPathScenarioStage);
  // Without the stage's row the id is 0, which stands for no chapter; the zoom out below then goes
  // on without an island.
  const int32_t n = scenario ? scenario->chapter_id + 1 : 0;
  const Weak<SceneObject> slot = FindSlot(n);
  _model->EventMapStatus.Invoke(0, 0, 0, false);
  // False keeps the menus' part out: dragging stays off, and the current chapter's island is laid
  // out under its cloud, ready for _ScaleMap.
  co_yield Task::Call(ShrinkMap(slot ? slot->rectTransform() : nullptr, false));
  if (slot) {
    co_yield Task::Call(_MoveToIsland(slot->rectTransform(), true));
    co_yield Task::Call(_ScaleMap(slot, n));
  }
  // Given back with or without a next island, so the map can be used again in both cases.
  canMove = true;
  canClick = true;
  ShowMenus(true);
  // Follows ShowMenus because the clip plays only on a node that is active.
  if (const Ref<TollgateMapPanel> panel = MapPanel()) PlayClip(panel->sceneObject(), "bottom");
}

void TollgateBigMap2::MoveToIsland2(int32_t chapter_id) {
  const Weak<SceneObject> slot = FindSlot(chapter_id);
  // Without a slot no task starts, so the routine can use the slot directly.
  if (slot) StartTask("_MoveToIsland2", _MoveToIsland2(slot, chapter_id));
}

Routine TollgateBigMap2::_MoveToIsland2(Weak<SceneObject> slot, int32_t chapter_id) {
  co_yield 0;
  const Ref<TollgateMapPanel> panel = MapPanel();
  if (panel) {
    // Only these two parts go, not all that ShowMenus switches; the same two come back at the end.
    mygui_ext::SetActive(panel->sceneObject(), "bottom", false, false);
    mygui_ext::SetActive(panel->sceneObject(), "money_bar", false, false);
  }
  SetActive("btn_leave", false);
  canMove = false;
  canClick = false;
  // False keeps this glide within the soft bounds, unlike the conquest's, so the picture's edge
  // does not show.
  co_yield Task::Call(_MoveToIsland(slot->rectTransform(), false));
  co_yield Task::Call(_ScaleMap(slot, chapter_id));
  // Comes after the cloud is lifted; until then neither a drag nor a tap can cut into the two
  // motions.
  canMove = true;
  canClick = true;
  if (panel) {
    mygui_ext::SetActive(panel->sceneObject(), "bottom", true, false);
    PlayClip(panel->sceneObject(), "bottom");
    mygui_ext::SetActive(panel->sceneObject(), "money_bar", true, false);
  }
  co_yield 0;
}

}  // namespace dravik
