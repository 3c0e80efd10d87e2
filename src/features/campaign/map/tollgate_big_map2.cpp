/*
 * Drives the campaign map: it matches island slots to chapters, opens islands and decides what a
 * tapped stage leads to. UpdateUI names and dresses the slots, then may go on to Seek or directly
 * to OpenChapter. FindSlot looks islands up by those names, so a refresh has to come before any
 * lookup. Taps enter through OnClick, which sends a stage to DealWithClickTollgate and a chapter
 * to ChooseIsland. The model's progress decides what is reached, while the stage id saved in the
 * player preferences steers where Seek lands.
 */
#include "features/campaign/map/tollgate_big_map2.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/mode_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/bag/rune/rune_control.h"
#include "features/campaign/map/map_motion.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/panels/tollgate_pvp_enter_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/task/title/task_control.h"
#include "net/records/character.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/raw_image.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using namespace TollgateDefs;

constexpr int32_t kNormal = 1;
constexpr int32_t kStars = 5;
/// The prologue's stages, which the map ignores once the player is past the prologue.
constexpr int32_t kLastPrologueStage = 101049;
constexpr int32_t kFirstChapter = 10101;
/// The stage whose chapter the stage-clear scenario opens with its cloud still on.
constexpr int32_t kScenarioChapter = 10104;
constexpr int32_t kScenarioStage = 103100;
// Counted from zero, so this is the tenth child of the chapter list.
constexpr int kLastSlot = 9;

const TollgateCurInfo& Cur(const TollgateModel& model) { return model.curInfo; }

// A linear search that gives null for an unknown id, which callers have to check.
Ref<entity::TollgateChapterBase> ChapterRow(int32_t id) {
  return DB::TollgateChapterBaseList.Find([&](const auto& row) { return row->id == id; });
}

}  // namespace

TollgateBigMap2::TollgateBigMap2() : _bgtrans(New<BgTrans>(0, 0, 0.75F)) {}

Ref<TollgateMapPanel> TollgateBigMap2::MapPanel() {
  return PluginMM::mainCity ? PluginMM::mainCity->tollgate_map_panel() : nullptr;
}

// Relies on the names UpdateUI hands out: id 10101 is looked up as
// "mapbg/chapterlist/chapter10101".
Weak<SceneObject> TollgateBigMap2::FindSlot(int32_t chapter_id) const {
  return FindChild(Format("mapbg/chapterlist/chapter{0}", chapter_id), false, false);
}

void TollgateBigMap2::OnInit() {
  _bg = FindChild<RectTransform>("mapbg");
  const Weak<SceneObject> bg = FindChild("mapbg");
  _config = bg->GetOrAddComponent<MapConfig>();
  _bgmove = bg->GetOrAddComponent<MoveUtiles>();
  if (const Ref<TollgateMapPanel> panel = As<TollgateMapPanel>(GetPanel().Lock())) {
    // The mover follows the first view's target, not this view's own. Without a first view it
    // keeps what it has, and MoveUtiles::OnStart looks again through the town.
    if (const Ref<TollgateBigMap2> first = panel->_big_map1) _bgmove->_bgtrans = first->_bgtrans;
  }
  canClick = true;
  _model = PluginMM::tollgate->model;
}

// The refresh at each opening

void TollgateBigMap2::UpdateUI() {
  if (!_bg) return;
  SetActive("btn_leave", false);
  InitConfig();
  _bgmove->isopen = true;
  const Ref<TollgateModel> model = _model;
  // The bounds and the mover are set up even without progress. Everything below reads the
  // progress, so the flag records that the refresh stopped here.
  awaits_progress = !model || !model->tollgote_info;
  if (awaits_progress) return;
  // Back to the world view. The target is overwritten in place because movers hold a reference to
  // that same object; a new object would leave them following the old one.
  isexpanding = false;
  canMove = true;
  isexpand = false;
  *_bgtrans = BgTrans(0, 0, 0.75F);

  const TollgateCurInfo& cur = Cur(*model);
  if (cur.tollgate_all_pass) {
    DB::TollgateChapterBaseList.Sort([](const auto& a, const auto& b) { return a->order_by < b->order_by; });
  }
  // The id decides whether a chapter is reached, but order_by decides its place, so the rows are
  // filtered first and sorted afterwards.
  Array<Ref<entity::TollgateChapterBase>> reached = DB::TollgateChapterBaseList.Where(
      [&](const auto& row) { return cur.tollgate_all_pass || row->id <= cur.cur_chapter_id; });
  reached.Sort([](const auto& a, const auto& b) { return a->order_by < b->order_by; });

  // The chapter that follows the last finished stage, or 0. It is set only if no normal stage of
  // the same chapter has a higher order_by: finishing the last one of 10103 gives 10104. This
  // takes chapter ids to be consecutive.
  int32_t new_chapter = 0;
  if (model->finish_info) {
    if (const Ref<entity::TollgateBase> finished = DB::TollgateBaseMap.Find(model->finish_info->tollgate_id)) {
      const bool later = DB::TollgateBaseList.Any([&](const auto& stage) {
        return stage->chapter_id == finished->chapter_id && stage->difficulty == kNormal &&
               stage->order_by > finished->order_by;
      });
      if (!later) new_chapter = finished->chapter_id + 1;
    }
  }

  const Weak<SceneObject> list = FindChild("mapbg/chapterlist");
  // Slots and chapters are paired by position: child i shows reached[i], and children past the end
  // of that list count as not reached.
  for (int i = 0; i < list->ChildCount(); ++i) {
    const Weak<SceneObject> slot = list->Child(i);
    const bool is_reached = i < reached.size();
    const Ref<entity::TollgateChapterBase> chapter = is_reached ? reached[i] : nullptr;
    // FindSlot depends on this name. A slot without a chapter keeps the name it had.
    if (chapter) slot->name = Format("chapter{0}", chapter->id);
    bool base = true;
    bool cloud = false;
    bool bind = false;
    const int32_t c = chapter ? chapter->id : 0;
    if (!is_reached) {
      base = false;
      // An unreached island lies under its cloud, except the tenth slot while the player is still
      // in chapter_zero: that one shows neither island nor cloud.
      cloud = !(i == kLastSlot && cur.cur_chapter_id == chapter_zero);
    } else if (model->prefight_tollgateid != 0 && c == new_chapter && c == kScenarioChapter &&
               cur.cur_chapter_id == kScenarioChapter && model->prefight_tollgateid == kScenarioStage) {
      // This case has to be tested before the plain new-chapter case below, which would match as
      // well and show the island without its cloud.
      base = false;
      cloud = true;
    } else if (model->prefight_tollgateid != 0 && c == new_chapter) {
    } else if (c == chapter_zero && (cur.tollgate_all_pass || cur.cur_chapter_id > chapter_zero)) {
      // Once the player is past chapter_zero its island disappears, and no cloud takes its place.
      base = false;
    } else {
      // Only this case fills in the caption. A chapter that has just followed a finished one shows
      // its island but is not bound here.
      bind = true;
    }
    mygui_ext::SetActive(slot, "chapterbase", base);
    mygui_ext::SetActive(slot, "cloud", cloud);
    if (bind) UpdateChapterList(slot, chapter);
  }

  // Seeking takes precedence over a fixed island; with neither requested the map stays in the
  // world view.
  if (auto_seek) return Seek();
  if (auto_island == 0) return;
  const Weak<SceneObject> current = FindSlot(cur.cur_chapter_id);
  // Until everything is passed, the island opens only if the current chapter's slot exists and is
  // active.
  if (!cur.tollgate_all_pass && (!current || !current->IsActiveSelf())) return;
  OpenChapter(auto_island, kNormal);
}

void TollgateBigMap2::OpenChapter(int32_t chapter_id, int32_t difficulty) {
  const Weak<SceneObject> slot = FindSlot(chapter_id);
  const Ref<entity::TollgateChapterBase> chapter = ChapterRow(chapter_id);
  // The slot's first child becomes the selected object, so a slot without children cannot be
  // opened.
  if (!slot || !chapter || slot->ChildCount() == 0) return;
  _sel_go = slot->Child(0);
  MoveToIsland(slot->rectTransform());
  DealWithClickChapter(chapter, _sel_go, difficulty);
}

// Picks the island to open from the saved stage and the current progress. A saved stage that does
// not apply is treated as none, and then the current chapter opens, or the menu if all is passed.
void TollgateBigMap2::Seek() {
  const Ref<TollgateModel> model = _model;
  const TollgateCurInfo& cur = Cur(*model);
  Ref<entity::TollgateBase> saved;
  const int32_t saved_id = MyPlayerPrefs::GetInt("prefight_tollgateid", 0);
  const auto& character = PluginMM::character->model->Character;
  const int64_t gcid = character ? static_cast<int64_t>(character->gcid) : 0;
  // The preferences may hold another character's stage, so the saved id counts only when the
  // stored gcid matches the present one.
  if (MyPlayerPrefs::GetLong("prefight_gcid", 0) == gcid && saved_id > 0) {
    saved = DB::TollgateBaseMap.Find(saved_id);
    // Stages outside the main line are dropped, and so are prologue stages once the player has
    // left chapter_zero.
    if (saved && (saved->parent_sort_id != PARENT_SORT_ID_LINE ||
                  (saved->id <= kLastPrologueStage && cur.cur_chapter_id > chapter_zero))) {
      saved = nullptr;
    }
  }

  if (cur.tollgate_all_pass) {
    if (!saved) return model->EventMapMenuShow.Invoke();
    return OpenChapter(saved->chapter_id, saved->difficulty);
  }
  // The slot to check belongs to the saved stage if progress has got that far, otherwise to the
  // current chapter. If it is missing or inactive, nothing opens.
  const int32_t look_at = saved && cur.cur_tollgate_id >= saved->id ? saved->chapter_id : cur.cur_chapter_id;
  const Weak<SceneObject> look_slot = FindSlot(look_at);
  if (!look_slot || !look_slot->IsActiveSelf()) return;
  if (!saved) return OpenChapter(cur.cur_chapter_id, kNormal);

  const Ref<entity::TollgateBase> current = DB::TollgateBaseMap.Find(cur.cur_tollgate_id);
  // The current stage comes directly after the saved one, so the saved stage has been won, and the
  // player did not enter by a click. What opens now depends on whether it was the last normal
  // stage of its chapter.
  if (current && current->pre_tollgate_id == saved->id && !enter_by_click) {
    Ref<entity::TollgateBase> last;
    // The list is not taken to be in order, so the whole of it is scanned for the highest
    // order_by; on a tie the first one found stays.
    for (const auto& stage : DB::TollgateBaseList) {
      if (stage->chapter_id == saved->chapter_id && stage->difficulty == kNormal &&
          (!last || stage->order_by > last->order_by)) {
        last = stage;
      }
    }
    const bool is_last = last && last->id == saved->id;
    if (saved->chapter_id == chapter_zero && is_last) {
      // Clearing the saved id keeps this step from repeating: the next Seek finds no saved stage.
      MyPlayerPrefs::SetInt("prefight_tollgateid", 0);
      if (const Weak<SceneObject> first = FindSlot(kFirstChapter)) {
        // The island is uncovered by hand before it is opened, whatever state the refresh left it
        // in.
        mygui_ext::SetActive(first, "chapterbase", true);
        mygui_ext::SetActive(first, "cloud", false);
      }
      OpenChapter(kFirstChapter, kNormal);
      return model->EventMapMenuShow.Invoke();
    }
    if (!is_last) return OpenChapter(cur.cur_chapter_id, kNormal);
    const auto& finish = model->finish_info;
    // After the first clear of an end stage the map stays on the finished chapter once. With the
    // saved id cleared, the next Seek goes to the current chapter.
    if (model->CheckEndTollgate(saved->id) && finish && finish->tollgate_id == saved->id &&
        finish->is_first.value_or(false)) {
      MyPlayerPrefs::SetInt("prefight_tollgateid", 0);
      return OpenChapter(saved->chapter_id, kNormal);
    }
    return OpenChapter(cur.cur_chapter_id, kNormal);
  }
  // The first half is reached only with enter_by_click set, since the block above returns
  // otherwise. The second covers a saved stage ahead of progress: with the current stage in 10103
  // and the saved one in 10105, 10103 opens. The difficulty comes from the saved stage either way.
  const bool stay_current =
      (current && current->pre_tollgate_id == saved->id) || (current && current->chapter_id < saved->chapter_id);
  OpenChapter(stay_current ? cur.cur_chapter_id : saved->chapter_id, saved->difficulty);
}

// The island's caption

void TollgateBigMap2::UpdateChapterList(const Weak<SceneObject>& slot,
                                        const Ref<entity::TollgateChapterBase>& chapter) {
  if (!slot || !chapter) return;
  // OnClick tells a chapter from a stage by the type of the data on the tapped object.
  mygui_ext::SetData(slot, chapter);
  UpdateChapterInfo(slot, chapter->id);
}

void TollgateBigMap2::UpdateChapterInfo(const Weak<SceneObject>& slot, int32_t chapter_id) {
  const Ref<entity::TollgateChapterBase> chapter = ChapterRow(chapter_id);
  if (!chapter) return;
  const TollgateControl& control = *PluginMM::tollgate;
  mygui_ext::SetActive(slot, "content", false);
  mygui_ext::SetActive(slot, "stage_name", true);
  const Weak<SceneObject> caption = mygui_ext::FindChild(slot, "stage_name");
  mygui_ext::SetText(caption, "number", chapter->order_by);
  mygui_ext::SetText(caption, "stage_name", chapter->title);

  mygui_ext::SetActive(slot, "starbox", true);
  // One entry per star, where 0 means grey. Flags of {1, 0, 1} show three stars with the second
  // grey, and hide star4 and star5.
  const Array<int32_t> flags = control.GetAchiveCnt(chapter_id, 0);
  const Weak<SceneObject> starbox = mygui_ext::FindChild(slot, "starbox");
  for (int i = 1; i <= kStars; ++i) {
    const Weak<SceneObject> star = mygui_ext::FindChild(starbox, Format("star{0}", i));
    if (!star) continue;
    star->SetActive(flags.size() >= i);
    if (flags.size() >= i) rect_ext::SetGrayAll(star, flags[i - 1] == 0, true, false);
  }

  mygui_ext::SetActive(slot, "hard_progress", false);
  mygui_ext::SetActive(slot, "normal_progress", true);
  const Weak<SceneObject> progress = mygui_ext::FindChild(slot, "normal_progress");
  // The bar takes a share from 0 to 1: 30 coins won out of 40 fill it to 0.75.
  const auto [total, won] = control.GetChapterSummonCoin(chapter_id, 0);
  // A chapter without coins draws an empty bar.
  const float fill = total > 0 ? static_cast<float>(won) / static_cast<float>(total) : 0;
  if (const Weak<ClipSlider> bar = mygui_ext::FindChild<ClipSlider>(progress, "bar/pic")) bar->SetValues(0, fill);
  mygui_ext::SetText(progress, "Text",
                     Format("{0}{1}/{2}", chapter_id <= LAST_OLD_COIN_CHAPTER ? "#599" : "#632", won, total));
}

// Taps

void TollgateBigMap2::ClickTollgate(int32_t tollgate_id) { DealWithClickTollgate(tollgate_id); }

void TollgateBigMap2::OutClick(const std::string& id) { OnClick(id); }

// By data and by name in one: the big map's own window hands its taps on here too (`OutClick`), where no route of
// this view's would run, and every tap waits for `canClick`.
void TollgateBigMap2::OnClick(const std::string& id) {
  if (!canClick) return;
  // The data on the sender is tried first, as a stage and then as a chapter; the name is checked
  // afterwards and matters only for the leave button.
  if (_cur_sender) {
    if (const Ref<entity::TollgateBase> stage = SenderData<entity::TollgateBase>()) {
      DealWithClickTollgate(stage->id);
      BaseMM::sound->PlayUISound("click");
    } else if (const Ref<entity::TollgateChapterBase> chapter = SenderData<entity::TollgateChapterBase>()) {
      ChooseIsland(chapter);
    }
  }
  BaseMM::sound->PlayUISound("click");
  // Leaving means something only while an island is open; in the world view the tap ends here.
  if (id != "btn_leave" || !isexpand) return;
  const TollgateModel& model = *_model.Lock();
  // In the first chapter the leave button closes the whole map panel instead of shrinking back to
  // the world view.
  if (Cur(model).cur_chapter_id == kFirstChapter) return PluginMM::mainCity->HideTollgatePanel(false);
  // With the scenario stage conquered and the hard mode open, a scripted task takes the place of
  // the usual shrinking. It returns early, so the leave button is not hidden here.
  if (model.prefight_tollgateid == kScenarioStage && model.tollgateendconquer &&
      PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_TOLLGATE_HARD)) {
    StartTask("Tollgate3_10End", _Tollgate3_10End());
    return;
  }
  StartTask("ShrinkMap", ShrinkMap(nullptr, true));
  SetActive("btn_leave", false);
}

void TollgateBigMap2::ChooseIsland(const Ref<entity::TollgateChapterBase>& chapter) {
  const Weak<SceneObject> slot = FindSlot(chapter->id);
  if (!slot || slot->ChildCount() == 0) return;
  // The selection is updated even if an island is already open; only the opening below is skipped.
  _sel_go = slot->Child(0);
  if (isexpand) return;
  BaseMM::sound->PlayUISound("click");
  BaseMM::partical->ClearEffect(slot->transform());
  const TollgateCurInfo& cur = Cur(*_model.Lock());
  int32_t difficulty = kNormal;
  // Chapters with order_by 1 or 2 open at difficulty 1, and later ones at 2 once everything is
  // passed.
  if (cur.tollgate_all_pass) {
    difficulty = chapter->order_by < 3 ? 1 : 2;
  } else {
    const Ref<entity::TollgateChapterBase> current = ChapterRow(cur.cur_chapter_id);
    const int32_t current_order = current ? current->order_by : 0;
    // Before that, the current chapter and those after it open at 1 too. With the current order at
    // 5, order 4 opens at 2, while 5 and 2 open at 1. An unknown current chapter counts as order
    // 0, which gives 1 for all.
    difficulty = chapter->order_by >= current_order || chapter->order_by < 3 ? 1 : 2;
  }
  DealWithClickChapter(chapter, _sel_go, difficulty);
}

// The checks run in a fixed order: level, valid kind, reward, PvP, then ordinary battles. Each
// kind returns on its own, so the battle rules at the end see neither rewards nor PvP stages.
void TollgateBigMap2::DealWithClickTollgate(int32_t tollgate_id) {
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap.Find(tollgate_id);
  if (!stage) return Log::LogError(Format("tollgate {0} not found", tollgate_id));
  const Ref<entity::TollgateChapterBase> chapter = ChapterRow(stage->chapter_id);
  const TollgateControl& control = *PluginMM::tollgate;
  const TollgateCurInfo& cur = Cur(*control.model);
  const auto& character = PluginMM::character->model->Character;
  const int32_t level = character ? character->level : 0;
  // The chapter's level is asked for only at its first stage; later stages pass this check
  // whatever the level.
  if (chapter && level < chapter->level && stage->order_by == 1) {
    return PluginMM::character->ShowLevelTip(chapter->level);
  }
  if (stage->sort_id < SORT_ID_COMMON || stage->sort_id > SORT_ID_BOSS) {
    return Log::LogError(Format("tollgate {0} sort_id {1} invalid fail", stage->id, stage->sort_id));
  }
  // Reward stages have no enter panel. Without a task the reward itself is shown, otherwise the
  // task tip, with 2 for an open stage and 3 for a closed one.
  if (stage->sort_id == SORT_ID_REWARD) {
    if (stage->task_id < 1) {
      PluginMM::tollgate->ShowNormalRewardTollgate(stage);
    } else {
      PluginMM::task->ShowTaskTipPanel(stage->id, control.CheckTollgateOpen(stage->id) ? 2 : 3);
    }
    // With the saved stage cleared, the next Seek goes by the current progress alone.
    MyPlayerPrefs::SetInt("prefight_tollgateid", 0);
    return;
  }
  // Chapters are compared first, and stage ids only within the current chapter. With current stage
  // 102005 in chapter 10102, 102005 is reached and 102006 is not.
  const bool reached = cur.tollgate_all_pass || stage->chapter_id < cur.cur_chapter_id ||
                       (stage->chapter_id == cur.cur_chapter_id && stage->id <= cur.cur_tollgate_id);
  if (stage->sort_id == SORT_ID_PVP) {
    if (reached) {
      // A reached PvP stage that has already been fought does nothing when tapped.
      if (!control.CheckTollgateFighted(stage->id)) TollgatePVPEnterPanel::ShowPanel(stage->id);
      return;
    }
    // One not yet reached shows its rune, if it has one.
    if (stage->rune_id != 0) return PluginMM::rune->ShowBigRuneTipe(stage->rune_id, stage->rune_id, false);
    return Log::LogError("打开符文界面");
  }
  if (stage->difficulty == kNormal && reached) {
    // An earlier stage brings up a choice between it and the current one. The current stage is
    // excluded, which also lets the choice box call back into this method for it without asking
    // again.
    if (PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_TOLLGATE_REMIND) && !cur.tollgate_all_pass &&
        stage->id != cur.cur_tollgate_id) {
      return ShowChoiceBox(*stage);
    }
    TollgateEnterPanel::ShowPanel(stage->id);
    return;
  }
  // Other difficulties need the whole chapter behind the player; being in the chapter is not
  // enough, as it is for normal stages.
  if (stage->difficulty != kNormal && (cur.tollgate_all_pass || stage->chapter_id < cur.cur_chapter_id)) {
    TollgateEnterPanel::ShowPanel(stage->id);
    return;
  }
  ShowClosedStageTip(*stage);
}

void TollgateBigMap2::ShowClosedStageTip(const entity::TollgateBase& stage) {
  // A rune takes precedence over the item tip below.
  if (stage.rune_id >= 1) return PluginMM::rune->ShowBigRuneTipe(stage.rune_id, stage.rune_id, false);
  if (stage.res_id.empty() || !_cur_sender) return;
  const Weak<SceneObject> tapped = _cur_sender->sceneObject();
  if (!tapped || tapped->name.starts_with("pass")) return;
  const Weak<RawImage> icon = mygui_ext::FindChild<RawImage>(tapped, "icon", false, false);
  if (!icon || !icon->DynTexture()) return;
  // A stage may list several resources, so the icon on screen decides which one is explained: the
  // item whose pic_id equals the texture's id.
  const std::string& shown = icon->DynTexture()->res_id();
  for (const std::string& entry : stage.res_id) {
    // Only entries starting with 1, 2 or 3 are taken as items. The number ends at the first
    // non-digit, so "1203_4" gives 1203. The first match wins, and without one no tip appears.
    if (entry.empty() || entry[0] < '1' || entry[0] > '3') continue;
    const int32_t item_id = static_cast<int32_t>(std::strtol(entry.c_str(), nullptr, 10));
    const Ref<entity::EquipBase> item = DB::EquipBaseDic.Find(item_id);
    if (item && std::to_string(item->pic_id) == shown) return PluginMM::package->ShowTip(item_id);
  }
}

void TollgateBigMap2::ShowChoiceBox(const entity::TollgateBase& stage) {
  const TollgateCurInfo& cur = Cur(*_model.Lock());
  const Ref<entity::TollgateBase> current = DB::TollgateBaseMap.Find(cur.cur_tollgate_id);
  if (!current) return;
  // A reward stage is not fought, so the button gets a general text instead of the stage's title.
  const std::string first = current->sort_id == SORT_ID_REWARD
                                ? Lang::GetString("tollgate_map_fight_reward")
                                : Lang::GetString("tollgate_map_fight_btn", current->title);
  // The callbacks run after this method has returned, so they hold a copy of the id rather than
  // the stage reference, and the view only weakly.
  const int32_t tapped = stage.id;
  const Weak<TollgateBigMap2> self = this;
  CommonMessagePanel::ShowYesNo3("", Lang::GetString("tollgate_map_fight_tip"),
                                 [self, current] {
    const Ref<entity::TollgateChapterBase> chapter = ChapterRow(current->chapter_id);
    const auto& character = PluginMM::character->model->Character;
    const int32_t level = character ? character->level : 0;
    // Here the level counts for any stage of the chapter, while DealWithClickTollgate asks for it
    // only at the first.
    if (chapter && level < chapter->level) {
      return BaseMM::notice->ShowTip(Lang::GetString("tollgate_level_short", chapter->level, current->title));
    }
    // If the view is gone by the time the button is pressed, nothing happens.
    if (const Ref<TollgateBigMap2> view = self) view->DealWithClickTollgate(current->id);
  }, Unowned([tapped] { TollgateEnterPanel::ShowPanel(tapped); }), {}, first,
                                 Lang::GetString("tollgate_map_fight_stay", stage.title));
  // The path names a button inside the message panel, so the red dot is added after the box is
  // shown.
  AddFlag("CommonMessagePanel/btn1", FlagType::RedDot, {}, false, -14, -14);
}

}  // namespace dravik
