/*
 * Runs the story dialog: places up to three pictures, types lines out and waits for taps.
 * UpdateNpc turns the NPC strings into TalkingNpc entries, and the NpcAppear task places their
 * pictures, after which IsNpcOK answers true. NpcTalk and ShowText cut a text at '|' and hand the
 * pieces to ShowDialog, which shares _showing_dialog and _waiting_click with OnClick. Picture
 * nodes are lent from _npc_obj_cache and given back by RemoveNpc. ShowDialogPanel comes first,
 * since opening resets the entries, the cache and the log.
 */
#include "features/story/panels/scenario_dialog_panel.h"

#include "battle/scenery/fix_image_pos.h"
#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/campaign/scene.h"
#include "data/entity/character.h"
#include "data/entity/scene.h"
#include "features/role/character_control.h"
#include "features/story/panels/scenario_dialog_log_panel.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_runner.h"
#include "platform/animation/clip_player.h"
#include "platform/host/clock.h"
#include "platform/scene/rect_transform.h"
#include "resource/files/file_manager.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

constexpr int kTypeMs = 6;
constexpr int kTypeMsChinese = 20;
constexpr float kProgressSpeed = 0.5F;  ///< Of the bar, each second.
constexpr float kMoveSeconds = 0.3F;
constexpr float kFocusSeconds = 0.2F;
constexpr float kLookSeconds = 0.1F;
constexpr float kAppearSeconds = 0.3F;
constexpr float kBlackoutAlpha = 0.5F;
constexpr int32_t kPlayerPicture = 11101;
constexpr int32_t kPlayerPictureFemale = 11102;
constexpr int32_t kFemale = 2;
constexpr std::string_view kUnnamed = "???";
constexpr std::string_view kShockAnim = "anim_shock_npc";

const Ref<entity::Character>& Player() { return PluginMM::character->model->Character; }

std::string PlayerNick() {
  const Ref<entity::Character>& player = Player();
  return player && !player->nick.empty() ? player->nick : std::string(kUnnamed);
}

/// Of a line of the story, whose "{0}" is the player's name, put in literally.
std::string WithPlayerName(std::string_view text) { return Replace(text, "{0}", PlayerNick()); }

/// Where the code point after `at` ends, in UTF-8.
size_t NextCharacterEnd(std::string_view text, size_t at) {
  // Steps over the first byte, then over continuation bytes, which have the form 10xxxxxx. A
  // three-byte character at 0 ends at 3; a cut at 1 or 2 would put broken UTF-8 on screen. At
  // least one byte is passed, so the typing loop that calls this always ends.
  do {
    ++at;
  } while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
  return at;
}

Routine WaitMs(int ms) {
  // Zero or less skips the yield altogether, where a co_yield 0 would still give up a frame.
  if (ms > 0) co_yield ms;
}

int Milliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

/// A picture that the content lacks leaves the image as it was.
bool ShowPicture(const Weak<SceneObject>& image, const std::string& texture) {
  if (!FileManager::HasFileInfo(texture)) return false;
  mygui_ext::SetRawImage(image, texture, LoadingSpeed::UIFast);
  return true;
}

/// The node that moves between the layers of listeners and speaker: the image's grandparent.
Weak<SceneObject> Holder(const Weak<SceneObject>& image) {
  // A missing image, parent or grandparent gives null, which MoveToLayer takes as nothing to move.
  const Weak<SceneObject> parent = image ? image->Parent() : nullptr;
  return parent ? parent->Parent() : nullptr;
}

}  // namespace

// ---- TalkingNpc

Vector3 ScenarioDialogPanel::TalkingNpc::Scale(float size) const { return {reverse ? -size : size, size, size}; }

// Sets the look at once, where ShowNpc fades to it. Scale keeps a reversed picture mirrored at
// either size: the talking one gets (-1, 1, 1).
void ScenarioDialogPanel::TalkingNpc::SetTalkNow(bool b) {
  image->set_color(b ? Color::White() : GreyColor);
  go->transform()->SetLocalScale(Scale(b ? 1 : SmallScale));
  if (b) go->SetSiblingIndex(0);
  is_talking = b;
}

Routine ScenarioDialogPanel::TalkingNpc::ShowNpc(bool b) {
  // The fade starts from the look the picture has now, not from the opposite one, so a change that
  // cuts into an earlier fade does not jump. At 0.05 of the 0.1 seconds, t is 0.5.
  const Color from_color = image->color();
  const Color to_color = b ? Color::White() : GreyColor;
  const Vector3 from_scale = go->transform()->LocalScale();
  const Vector3 to_scale = Scale(b ? 1 : SmallScale);
  is_talking = b;
  for (const float start = HostClock::Time();; co_yield 0) {
    // Tested on each frame, because RemoveNpc can clear the node while this routine is suspended.
    if (!go || !image) co_return;
    const float t = std::min(1.0F, (HostClock::Time() - start) / kLookSeconds);
    image->set_color(Lerp(from_color, to_color, t));
    go->transform()->SetLocalScale(Lerp(from_scale, to_scale, t));
    if (t >= 1) break;
  }
}

Routine ScenarioDialogPanel::TalkingNpc::ShowNpcByAlpha() {
  SetTalkNow(true);
  co_yield Task::Call(TweenUtils::ChangeAlpha(go, 0, 1, kAppearSeconds, false, easing::Linear::easeNone));
}

// ---- The panel

ScenarioDialogPanel::ScenarioDialogPanel()
    : MyPanel2({.tree = "story_dialog_panel",
                .depth = PanelDepth::Scenario,
                .hide_flag = HideFlag::HideUI,
                .hide_when_leave_scene = false}) {
  ClickOn("btn_skip", &ScenarioDialogPanel::Skip);
  ClickOn("btn_log", &ScenarioDialogPanel::ShowLog);
}

int ScenarioDialogPanel::CharacterWait() {
  return BuilderConfig::lang_id == "cn" || BuilderConfig::lang_id == "tw" ? kTypeMsChinese : kTypeMs;
}

void ScenarioDialogPanel::OnInit() { ShowLayers(); }

void ScenarioDialogPanel::ShowLayers() {
  _dialog_node->SetActive(true);
  _bg1->SetActive(true);
  _bg2->SetActive(false);
  // This node stays off for good: its children are only markers, from which the pictures copy
  // their place, rotation and size.
  _pos_node->SetActive(false);
  _pic_node->SetActive(true);
  _image_node->sceneObject()->SetActive(false);
  _npc->SetActive(true);
}

bool ScenarioDialogPanel::IsPanelActive() const { return _go && _go->IsActiveSelf(); }

// Switches the panel's node on or off instead of hiding the panel. A call for the state it is
// already in does nothing, so a second opening does not wipe a running dialog.
void ScenarioDialogPanel::ShowDialogPanel(bool b) {
  if (!_go || IsPanelActive() == b) return;
  if (!b) {
    // Opening leaves this flag alone, so a skip forbidden in one story must be allowed again here
    // or it would stay forbidden in the next.
    _can_skip = true;
    for (const Ref<TalkingNpc>& npc : _talking_npc_list) RemoveNpc(npc);
    _talking_npc_list.clear();
    // Emptied first: a log window still holding the list shows none of a finished story's lines.
    if (_dialog_logs) _dialog_logs->clear();
    _dialog_logs = nullptr;
    ClearEffect();
    set_hideFlag(HideFlag::None);
    UIChain::UpdateAlpha();
    _go->SetActive(false);
    return;
  }
  set_hideFlag(HideFlag::HideUI);
  UIChain::UpdateAlpha();
  _go->SetActive(true);
  _npc_1 = _npc_2 = _npc_3 = std::nullopt;
  _hide_all = false;
  _waiting_click = false;
  _old_film->SetActive(false);
  ShowLayers();
  // The cache is rebuilt from the tree's three nodes, and the entry list is emptied below, so a
  // showing starts with the pictures all free to lend. _NewNpc takes from the end, which makes
  // npc_3 the first one lent.
  _npc_obj_cache.clear();
  for (const std::string_view name : {"npc_1", "npc_2", "npc_3"}) _npc_obj_cache.push_back(FindChild(name));
  _blackout_bg = _go->GetComponent<Image>();
  if (_blackout_bg) _blackout_bg->set_enabled(false);
  _progress->SetValue(0);
  _dialog_logs = ScenarioDialogLogs::Make();
  ClearEffect();
  _talking_npc_list.clear();
  UpdateNpc();
  UpdateCanSkip();
  _showing_dialog = false;
}

void ScenarioDialogPanel::InitNpc(Optional<std::string> npc_1, Optional<std::string> npc_2,
                                  Optional<std::string> npc_3) {
  _npc_1 = std::move(npc_1);
  _npc_2 = std::move(npc_2);
  _npc_3 = std::move(npc_3);
  // Kept while the dialog is hidden; its showing draws them.
  if (Visible()) UpdateNpc();
}

void ScenarioDialogPanel::SetHide(bool hide) {
  _hide_all = hide;
  if (Visible()) UpdateHide();
}

void ScenarioDialogPanel::SetCanSkip(bool can_skip) {
  _can_skip = can_skip;
  if (Visible()) UpdateCanSkip();
}

void ScenarioDialogPanel::UpdateHide() {
  _dialog_node->SetActive(true);
  _bg1->SetActive(true);
  _bg2->SetActive(false);
  SetActive("btn_log", !_hide_all);
  SetActive("btn_skip", !_hide_all && _can_skip);
}

// The hiding rule holds over the skip flag: with the buttons hidden, allowing a skip does not show its button.
void ScenarioDialogPanel::UpdateCanSkip() { SetActive("btn_skip", !_hide_all && _can_skip); }

// A hidden dialog is not ready, while a visible one without entries is. An entry turns ready at
// the end of _NewNpc or _MoveNpc, and UpdateNpc makes new entries, so a change of cast starts the
// wait over.
bool ScenarioDialogPanel::IsNpcOK() const {
  if (!Visible()) return false;
  return !_talking_npc_list.Any([](const Ref<TalkingNpc>& npc) { return !npc->is_ok; });
}

void ScenarioDialogPanel::ShowNameBox(bool speaker) {
  _nick_node->SetActive(speaker);
  _bg1->SetActive(speaker);
  _bg2->SetActive(!speaker);
}

void ScenarioDialogPanel::UpdateNpc() {
  if (!_npc_1 && !_npc_2 && !_npc_3) {
    ShowNameBox(false);
    for (const Ref<TalkingNpc>& npc : _talking_npc_list) RemoveNpc(npc);
    _talking_npc_list.clear();
  } else {
    ShowNameBox(true);
    // The old entries are set aside for AddNpcToList to take nodes from. Going from NPCs 5 and 7
    // to 7 and 9, NPC 7 keeps its picture, 5's goes back to the cache and 9 can borrow it.
    Array<Ref<TalkingNpc>> old_list = std::move(_talking_npc_list);
    Array<Ref<TalkingNpc>> list;
    for (const Optional<std::string>* slot : {&_npc_1, &_npc_2, &_npc_3}) AddNpcToList(*slot, list, old_list);
    // An entry whose node was taken over has no go by now, so only the unwanted pictures are
    // returned. This has to come before NpcAppear starts, as its _NewNpc draws on the cache.
    for (const Ref<TalkingNpc>& npc : old_list) {
      if (npc->go) RemoveNpc(npc);
    }
    _talking_npc_list = std::move(list);
    StartTask("NpcAppear", _NpcAppear());
  }
  _nick->set_text("");
  _content->set_text("");
  _click_next->SetActive(false);
}

// Reads "id" or "id|r", the latter for a mirrored picture. An unset slot adds nothing, so the
// filled ones close up: with the first and third set, the list has indexes 0 and 1 and a total of
// 2, and the markers are chosen from those.
void ScenarioDialogPanel::AddNpcToList(const Optional<std::string>& npc_str, Array<Ref<TalkingNpc>>& list,
                                       Array<Ref<TalkingNpc>>& old_list) {
  if (!npc_str) return;
  const Array<std::string> pieces = Split(*npc_str, '|');
  // Text that is no number becomes 0, and 0 stands for the player.
  const int32_t id = TryParse<int32_t>(pieces.empty() ? "" : pieces[0]).value_or(0);
  if (id < 0) {
    ScenarioControl::Log.LogError("剧情对白，错误的npcid:{0}", *npc_str);
    return Skip();
  }
  // Ids from 1 up need a row, because PictureOf reads its fields without testing for one. The
  // player's 0 is not looked up in the table.
  if (id >= 1 && !DB::NpcBaseMap.Find(id)) {
    ScenarioControl::Log.LogError("缺少npc_id： {0}", id);
    return Skip();
  }
  const Ref<TalkingNpc> npc = New<TalkingNpc>();
  npc->npc_id = id;
  npc->reverse = pieces.size() == 2 && pieces[1] == "r";
  const Ref<TalkingNpc> kept = old_list.Find([&](const Ref<TalkingNpc>& old) { return old->npc_id == id && old->go; });
  if (kept) {
    // The exchange empties the old entry, so a node passes to one new entry only. Were the same id
    // in two slots, the second would find no node here and be placed as a newcomer.
    npc->go = std::exchange(kept->go, nullptr);
    npc->image = kept->image;
  }
  list.push_back(npc);
}

// An entry without a node is left alone, so that a second removal cannot put the same node into
// the cache twice.
void ScenarioDialogPanel::RemoveNpc(const Ref<TalkingNpc>& npc) {
  if (!npc->go) return;
  npc->go->SetActive(false);
  _npc_obj_cache.push_back(npc->go);
  npc->go = nullptr;
}

// Marker names count from 1 and carry the size of the cast: index 1 of 3 is "role3_2", and
// "role3_2_r" when mirrored. Callers must handle null, for a tree without that marker.
Weak<SceneObject> ScenarioDialogPanel::GetPosGo(int index, int total, bool r) const {
  const std::string name = Format(r ? "role{0}_{1}_r" : "role{0}_{1}", total, index + 1);
  return mygui_ext::FindChild(_pos_node.get(), name, false, false);
}

std::string ScenarioDialogPanel::PictureOf(const TalkingNpc& npc) const {
  if (npc.npc_id <= 0) {
    const Ref<entity::Character>& player = Player();
    return AtlasNameUtils::GetHeadCardImage(player && player->gender == kFemale ? kPlayerPictureFemale
                                                                                : kPlayerPicture);
  }
  const Ref<entity::NpcBase> row = DB::NpcBaseMap[npc.npc_id];
  // A pic_id of 1 picks res_id; any other value picks res_id2.
  return AtlasNameUtils::GetHeadCardImage(npc.pic_id == 1 ? row->res_id : row->res_id2);
}

// Moves the holder instead of the picture itself, and keeps its world place, so that changing
// layers does not shift what is on screen.
void ScenarioDialogPanel::MoveToLayer(const Ref<TalkingNpc>& npc, bool talk) const {
  if (const Weak<SceneObject> holder = Holder(npc->go))
    holder->SetParent(talk ? _talk_node.get() : _wait_node.get(), Keep::kWorld);
}

void ScenarioDialogPanel::SetTalkNow(const Ref<TalkingNpc>& npc, bool b) {
  MoveToLayer(npc, b);
  npc->SetTalkNow(b);
}

// The Ref held by this routine keeps the entry alive while the entry's own routine, which works on
// a bare `this`, is running.
Routine ScenarioDialogPanel::ShowNpc(Ref<TalkingNpc> npc, bool b) {
  MoveToLayer(npc, b);
  co_yield Task::Call(npc->ShowNpc(b));
}

Routine ScenarioDialogPanel::ShowNpcByAlpha(Ref<TalkingNpc> npc) {
  MoveToLayer(npc, true);
  co_yield Task::Call(npc->ShowNpcByAlpha());
}

Routine ScenarioDialogPanel::_NpcAppear() {
  // Works on a copy, since UpdateNpc can replace the panel's list while this routine waits.
  // Entries that already have a node were on the dialog before and slide to their new places
  // first; those still without one are placed once the slides have ended.
  const Array<Ref<TalkingNpc>> list = _talking_npc_list;
  Array<Ref<Task>> moving;
  for (int i = 0; i < list.size(); ++i) {
    if (list[i]->go) moving.push_back(Task::RunSubTask(_MoveNpc(list[i], i, list.size())));
  }
  while (moving.Any([](const Ref<Task>& task) { return task->IsRunning(); })) co_yield 0;
  Array<Ref<Task>> appearing;
  for (int i = 0; i < list.size(); ++i) {
    if (!list[i]->go) appearing.push_back(Task::RunSubTask(_NewNpc(list[i], i, list.size())));
  }
  while (appearing.Any([](const Ref<Task>& task) { return task->IsRunning(); })) co_yield 0;
}

Routine ScenarioDialogPanel::_NewNpc(Ref<TalkingNpc> npc, int index, int total) {
  if (_npc_obj_cache.empty()) {
    ScenarioControl::Log.LogError("剧情 npc cache出错");
    co_return Skip();
  }
  const Weak<SceneObject> go = _npc_obj_cache.RemoveAt(_npc_obj_cache.size() - 1);
  go->SetActive(true);
  const std::string texture = PictureOf(*npc);
  const bool known = ShowPicture(go, texture);
  npc->go = go;
  npc->image = go->GetComponent<RawImage>();
  const Weak<SceneObject> marker = GetPosGo(index, total, npc->reverse);
  if (!marker) {
    ScenarioControl::Log.LogError("找不到NPC位置, index {0}, totla {1}", index, total);
    co_return Skip();
  }
  // Done before the marker is read below, so that what the fixer changes on it reaches the
  // picture. A texture the content lacks has no information to fix by.
  if (known) {
    if (const Weak<FixImagePos> fixer = marker->GetComponent<FixImagePos>()) fixer->FixPosFromInfo(texture);
  }
  go->transform()->SetPosition(marker->transform()->Position());
  go->transform()->SetRotation(marker->transform()->Rotation());
  go->rectTransform()->SetSize(marker->rectTransform()->Size());
  SetTalkNow(npc, false);
  // Placed but left off. NpcTalk fades the picture in when its NPC first speaks, and until then it
  // is not seen, since dimming a listener does not switch it on.
  go->SetActive(false);
  npc->is_ok = true;
}

Routine ScenarioDialogPanel::_MoveNpc(Ref<TalkingNpc> npc, int index, int total) {
  const std::string texture = PictureOf(*npc);
  // The node is an old one but its entry is new, with a fresh pic_id, so the picture is drawn
  // again in case the last line had changed it.
  ShowPicture(npc->go, texture);
  npc->image = npc->go->GetComponent<RawImage>();
  const Weak<SceneObject> marker = GetPosGo(index, total, npc->reverse);
  if (!marker) {
    ScenarioControl::Log.LogError("找不到NPC位置, index {0}, totla {1}", index, total);
    co_return Skip();
  }
  if (const Weak<FixImagePos> fixer = marker->GetComponent<FixImagePos>()) fixer->FixPosFromInfo(texture);
  // Rotation is taken over at once; the tween below then brings the picture to the marker over 0.3
  // seconds.
  npc->go->transform()->SetRotation(marker->transform()->Rotation());
  co_yield Task::Call(TweenUtils::ChangeAsTarget(npc->go, marker, kMoveSeconds, false));
  npc->is_ok = true;
}

// With a pic_id of 0 the pictures are all switched off and the line is said under the name alone,
// so the speaker need not be on the dialog. Otherwise the speaker is lit and the others dimmed
// side by side, and typing begins only when those changes have ended.
Routine ScenarioDialogPanel::NpcTalk(int npc_id, std::string text, float duration, int pic_id,
                                     Ref<scenario::TriggerRunner> runner) {
  ShowNameBox(true);
  Ref<TalkingNpc> speaker;
  if (pic_id == 0) {
    for (const Ref<TalkingNpc>& npc : _talking_npc_list) {
      if (npc->go) npc->go->SetActive(false);
    }
  } else {
    Array<Ref<Task>> looks;
    const Array<Ref<TalkingNpc>> list = _talking_npc_list;
    for (int i = 0; i < list.size(); ++i) {
      const Ref<TalkingNpc>& npc = list[i];
      if (npc->npc_id != npc_id) {
        if (npc->go) looks.push_back(Task::RunSubTask(ShowNpc(npc, false)));
        continue;
      }
      speaker = npc;
      if (!npc->go) continue;  // Its placing failed.
      // The player's picture follows gender and not pic_id, so an id of 0 or less is not redrawn.
      if (npc->pic_id != pic_id && npc->npc_id > 0) {
        npc->pic_id = pic_id;
        ShowPicture(npc->go, PictureOf(*npc));
      }
      // The node is off before the first line of its NPC, and again after a line with a pic_id of
      // 0; in both cases it fades in instead of only changing its look.
      if (!npc->go->IsActiveSelf()) {
        npc->go->SetActive(true);
        looks.push_back(Task::RunSubTask(ShowNpcByAlpha(npc)));
      } else if (npc->is_focus) {
        const Weak<SceneObject> marker = GetPosGo(i, list.size(), npc->reverse);
        if (!marker) {
          ScenarioControl::Log.LogError("找不到NPC位置, index {0}, totla {1}", i, list.size());
          co_return Skip();
        }
        // A speaker left in focus by FocusNpc goes back to its own marker first. The slide is
        // awaited inside the loop, so entries later in the list change their look only after it.
        co_yield Task::Call(TweenUtils::ChangeAsTarget(npc->go, marker, kMoveSeconds, false));
        npc->is_focus = false;
      } else {
        looks.push_back(Task::RunSubTask(ShowNpc(npc, true)));
      }
    }
    while (looks.Any([](const Ref<Task>& task) { return task->IsRunning(); })) co_yield 0;
    if (!speaker) {
      // The story would end here unasked, so the script's mistake is told.
      ScenarioControl::Log.LogError("the speaker {0} of a story's line is not on its dialog", npc_id);
      co_return Skip();
    }
  }
  std::string name;
  // Without a player or a table row the name stays empty, and the log then draws the line as
  // narration.
  if (npc_id <= 0) {
    name = Player() ? Player()->nick : "";
  } else if (const Ref<entity::NpcBase> row = DB::NpcBaseMap.Find(npc_id)) {
    name = row->nick;
  }
  _nick->set_text(name);
  // "A|B" is said as two pieces, each with its own typing and its own wait. The count goes up
  // before ShowDialog, which reads it for the progress bar.
  for (const std::string& piece : Split(text, '|')) {
    ++runner->CurrentTextCount;
    co_yield Task::Call(ShowDialog(piece, duration, name, runner));
  }
}

Routine ScenarioDialogPanel::ShowText(std::string text, float duration, Ref<scenario::TriggerRunner> runner) {
  ShowNameBox(false);
  for (const std::string& piece : Split(text, '|')) {
    ++runner->CurrentTextCount;
    co_yield Task::Call(ShowDialog(piece, duration, "", runner));
  }
}

Routine ScenarioDialogPanel::ShowDialog(std::string text, float duration, std::string nick,
                                        Ref<scenario::TriggerRunner> runner) {
  _showing_dialog = true;
  // Clears the flag however the routine ends, so a story cut short does not leave the dialog
  // marked as talking. The weak reference covers a panel that is gone by then.
  Task::SetLeave([self = Weak<ScenarioDialogPanel>(this)] {
    if (self) self->_showing_dialog = false;
  });
  // At least 1, to keep a zero total out of the division, and a float, so that it does not round
  // down: piece 3 of 12 fills the bar to 0.25.
  const float total = std::max(1, runner->TotalTextCount);
  StartTask("update_pro", _UpdateProgressBar(runner->CurrentTextCount / total));
  const std::string line = WithPlayerName(text);
  _waiting_click = false;
  _click_next->SetActive(false);
  const int wait = CharacterWait();
  // Shows one more character on each pass. A tap clears _showing_dialog, after which the loop no
  // longer yields and the rest of the line appears within the same frame.
  for (size_t end = 0; end < line.size();) {
    end = NextCharacterEnd(line, end);
    _content->set_text(line.substr(0, end));
    if (_showing_dialog) co_yield wait;
  }
  // Logged once fully typed, with the player's name already put in. The list is null after the
  // dialog has closed.
  if (_dialog_logs) _dialog_logs->push_back(New<ScenarioDialogLog>(nick, line));
  // A line with a duration moves on by itself, and a tap does not shorten it, since _waiting_click
  // is still false here.
  if (duration > 0) {
    co_yield Task::Call(WaitMs(Milliseconds(duration)));
    co_return;
  }
  _click_next->SetActive(true);
  _waiting_click = true;
  while (_waiting_click) co_yield 0;
}

Routine ScenarioDialogPanel::_UpdateProgressBar(float val) {
  // A lower value, as at the start of a new story, is set at once; a higher one is filled up to at
  // half the bar a second, so 0.25 to 0.5 takes half a second. The min below stops the last step
  // from overshooting.
  if (val < _progress->GetValue()) co_return _progress->SetValue(val);
  while (_progress && _progress->GetValue() < val) {
    _progress->SetValue(std::min(val, _progress->GetValue() + kProgressSpeed * HostClock::DeltaTime()));
    co_yield 0;
  }
}

Routine ScenarioDialogPanel::FocusNpc(int npc_id) {
  const Ref<TalkingNpc> npc =
      _talking_npc_list.Find([&](const Ref<TalkingNpc>& each) { return each->npc_id == npc_id; });
  if (!npc || !npc->go) co_return;
  co_yield Task::Call(TweenUtils::ChangeAsTarget(npc->go, _focus_node.get(), kFocusSeconds, false));
  // Marked only after the slide has ended. NpcTalk reads the mark to bring the picture back, and
  // clears it.
  npc->is_focus = true;
}

Routine ScenarioDialogPanel::ShockNpc(int npc_id) {
  const Ref<TalkingNpc> npc =
      _talking_npc_list.Find([&](const Ref<TalkingNpc>& each) { return each->npc_id == npc_id; });
  if (!npc || !npc->go) co_return;
  // The clip plays on the picture's parent, so the picture node itself is not what carries the
  // clip player.
  const Weak<ClipPlayer> anim = npc->go->Parent() ? npc->go->Parent()->GetComponent<ClipPlayer>() : nullptr;
  if (!anim) co_return ScenarioControl::Log.LogError("没有动画组件");
  anim->Play(kShockAnim);
  while (anim && anim->IsPlaying()) co_yield 0;
}

// The fades come on top of the duration: 2 seconds with an alpha_time of 0.5 take 3 in all. An
// alpha_time of zero or less shows and removes the image without fading.
Routine ScenarioDialogPanel::ShowImage(std::string img_id, float duration, float alpha_time) {
  const Weak<SceneObject> image = _image_node->sceneObject();
  image->SetActive(true);
  mygui_ext::SetRawImage(image, img_id, LoadingSpeed::UIFast);
  if (alpha_time > 0) {
    co_yield Task::Call(TweenUtils::ChangeAlpha(image, 0, 1, alpha_time, false, easing::Linear::easeNone));
  }
  co_yield Task::Call(WaitMs(Milliseconds(duration)));
  if (alpha_time > 0) {
    co_yield Task::Call(TweenUtils::ChangeAlpha(image, 1, 0, alpha_time, false, easing::Linear::easeNone));
  }
  if (image) image->SetActive(false);
}

void ScenarioDialogPanel::PlayUIEffect(int res_id, Vector2 pos) {
  OrderedMap<int, Weak<ParticalInstance>>& effects = _effect_dict.Ensure();
  // One instance is kept for a res_id: playing it again releases the old one first, as its entry
  // is overwritten below and could not be found later by StopUIEffect or ClearEffect.
  if (const Weak<ParticalInstance>* playing = effects.Find(res_id)) BaseMM::partical->ReleaseInstance(*playing);
  _effect_node->rectTransform()->SetAnchoredPosition(pos);
  effects.Set(res_id, BaseMM::partical->PlayLoopEffect(res_id, _effect_node->transform()));
}

void ScenarioDialogPanel::StopUIEffect(int res_id) {
  if (!_effect_dict) return;
  if (const Weak<ParticalInstance>* playing = _effect_dict->Find(res_id)) {
    BaseMM::partical->ReleaseInstance(*playing);
    _effect_dict->Remove(res_id);
  }
}

// Run at opening and at closing, because looping effects are held until released. PlayUIEffect
// makes the dictionary anew when it is next needed.
void ScenarioDialogPanel::ClearEffect() {
  for (const auto& [id, effect] : _effect_dict) BaseMM::partical->ReleaseInstance(effect);
  _effect_dict = nullptr;
}

void ScenarioDialogPanel::ShowBlackOut(bool show, float duration) {
  StartTask("bloackout", _ShowBlackOut(show, duration));
}

Routine ScenarioDialogPanel::_ShowBlackOut(bool show, float duration) {
  if (!_blackout_bg) co_return;
  const Color color = _blackout_bg->color();
  // Both ways start from a fixed end, 0 or 0.5, and not from the present alpha. Halfway through
  // either fade the alpha is 0.25.
  const float from = show ? 0 : kBlackoutAlpha;
  const float to = show ? kBlackoutAlpha : 0;
  _blackout_bg->set_color(color.WithAlpha(from));
  _blackout_bg->set_enabled(true);
  // A blackout of no time (a skipped story's) is done at once.
  for (const float start = HostClock::Time();; co_yield 0) {
    if (!_blackout_bg) co_return;
    const float fraction = duration > 0 ? std::clamp((HostClock::Time() - start) / duration, 0.0F, 1.0F) : 1;
    _blackout_bg->set_color(color.WithAlpha(from + (to - from) * fraction));
    if (fraction >= 1) break;
  }
  co_yield 0;
  if (!show && _blackout_bg) _blackout_bg->set_enabled(false);
}

Routine ScenarioDialogPanel::OldFilm(float start_alpha, float stop_alpha, float duration, bool show) {
  const Weak<SceneObject> film = _old_film.get();
  if (!film) co_return;
  film->SetActive(true);
  if (!show) {
    // Set as the leave action, so the film is switched off even when its fading is cut short.
    Task::SetLeave([film] {
      if (film) film->SetActive(false);
    });
  }
  co_yield Task::Call(
      TweenUtils::ChangeAlpha(film, start_alpha, stop_alpha, duration, false, easing::Linear::easeNone));
}

void ScenarioDialogPanel::ShowChangeSexMode(bool b) {
  set_hideFlag(b ? HideFlag::HideUI : HideFlag::None);
  UIChain::UpdateAlpha();
  // The node goes off in both modes; the flag alone tells them apart.
  if (_go) _go->SetActive(false);
}

void ScenarioDialogPanel::Skip() { PluginMM::scenario->Skip(); }

void ScenarioDialogPanel::ShowLog() { ScenarioDialogLogPanel::ShowLog(_dialog_logs); }

// Any other tap on the dialog moves it on: past the wait for a tap, or to the whole of the text being typed.
void ScenarioDialogPanel::OnClick(const std::string& id) {
  // Tested first, because _showing_dialog can still be true during the wait. In the other order
  // such a tap would clear only that flag and the line would stay.
  if (_waiting_click) {
    _waiting_click = false;
  } else if (_showing_dialog) {
    _showing_dialog = false;
  }
}

}  // namespace dravik
