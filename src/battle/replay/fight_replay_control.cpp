/*
 * Finds a recorded battle by its id, opens it and hands out its steps. The model looks for a kept
 * file first and asks the server only without one; a reply is written to that file and then played
 * from it, so both ways meet in `PlayFile`. From there the control parses the text, checks the
 * set-up and the scene, and asks to enter. `Prepare` then passes the set-up to the fight model,
 * and the battle drains `_units` through `GetNextUnit` and `GetNextSupplyUnit`. Whether
 * `ReplayTipsPanel` is showing serves as the only record of a fetch in progress.
 */
#include "battle/replay/fight_replay_control.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "battle/replay/replay_tips_panel.h"
#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/scene.h"
#include "data/defs/battle_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/scene.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"

namespace dravik {
namespace {

using namespace PackFight;

/// Ids come from the server, so one that is no plain file name has no file.
Optional<Files::Path> FileOf(const std::string& id) {
  if (!Files::IsPlainName(id)) return std::nullopt;
  return Files::Path(PathUtils::GetLocalSavePath("replay", false)) / id;
}

}  // namespace

void FightReplayModel::OnAppInit() { OpcodeMap::AddCallback(this, &FightReplayModel::ON_M2C_FIGHT_REPLAY); }

void FightReplayModel::GetReplayData(const std::string& id, bool show_confirm) {
  if (!show_confirm) return DoGetReplayData(id);
  CommonMessagePanel::ShowOk(Lang::GetString("replay_title"), Lang::GetString("replay_tips"),
                             {this, [this, id] { DoGetReplayData(id); }}, "do_replay");
}

void FightReplayModel::DoGetReplayData(const std::string& id) {
  const Optional<Files::Path> file = FileOf(id);
  if (!file) return BaseMM::notice->ShowTip(Lang::GetString("replay_data_error"));
  if (Files::Exists(*file)) return PlayFile(*file, id);
  // One request at a time: while the panel shows, a further call is dropped, even for another id.
  if (IsFetching()) return;

  // `IsFetching` reads this panel, so a reply is played only if it is still showing when the reply
  // comes.
  ShowOne<ReplayTipsPanel>();
  Network::SendProbuf(Make<C2V_FIGHT_REPLAY>([&](auto& r) { r.id = id; }));
}

void FightReplayModel::ON_M2C_FIGHT_REPLAY(const Ref<V2C_FIGHT_REPLAY>& reply) {
  const Optional<Files::Path> file = FileOf(reply->id);
  if (file && reply->replay.has_value() && !reply->replay->empty()) {
    // The file is written even if the player has closed the panel meanwhile; the next request for
    // this id then needs no server.
    Files::Write(*file, ByteView(*reply->replay));
    if (IsFetching()) PlayFile(*file, reply->id);
  } else if (IsFetching()) {
    FindOne<ReplayTipsPanel>()->Hide();
    BaseMM::notice->ShowTip(Lang::GetString("fight_pvp_replay_null"));
  }
}

void FightReplayModel::PlayFile(const Files::Path& file, const std::string& id) {
  if (control->DecodePack(Files::ReadText(file), id)) return;
  // Kept, it would be preferred to the server's copy for ever.
  Files::Remove(file);
  if (IsFetching()) FindOne<ReplayTipsPanel>()->Hide();
}

bool FightReplayModel::IsFetching() const {
  const auto tips = FindOne<ReplayTipsPanel>();
  return tips && tips->IsShow();
}

void FightReplayModel::EnterScene() { Network::SendProbuf<C2B_FIGHT_ENTRY_REPLAY>(); }

FightReplayControl::FightReplayControl() : StandaloneFightScene(SceneDefs::SCENE_SORT_ID_REPLAY) {}

bool FightReplayControl::DecodePack(std::string_view text, const std::string& id) {
  // Cleared first, so after a failure no id is left for watching again.
  LastReplayId.reset();
  Optional<ReplayRecording> recording = ReplayRecording::Parse(text);
  if (!recording || !PlayReplay(std::move(*recording))) {
    BaseMM::notice->ShowTip(Lang::GetString("replay_data_error"));
    return false;
  }
  LastReplayId = id;
  return true;
}

// Needs at least one unit, as `front()` of an empty container is undefined. Both checks come
// before the members are changed, so a rejected recording leaves the former one in place.
bool FightReplayControl::PlayReplay(ReplayRecording recording) {
  const auto fight_info = As<M2C_FIGHT_INFO>(recording.units.front().pack);
  if (!fight_info) Log::LogError("A replay begins with the message {0}, not a set-up", recording.units.front().op_code);
  const Ref<entity::SceneBase> scene = DB::SceneBaseMap[recording.scene_id];
  if (!fight_info || !scene) return false;

  ReplayScene = scene;
  _fight_info = fight_info;
  _units = std::move(recording.units);
  // The set-up is no step of the battle. From set-up, move, refill and finish, three units stay
  // and the move comes first.
  _units.pop_front();
  model->EnterScene();
  return true;
}

Routine FightReplayControl::Prepare() {
  PluginMM::fight->model->SetReplayFightInfo(_fight_info);
  co_yield 0;
}

Optional<ReplayUnit> FightReplayControl::GetNextUnit() {
  if (_units.empty()) return std::nullopt;
  ReplayUnit unit = std::move(_units.front());
  _units.pop_front();
  return unit;
}

// Looks at the front unit and removes it only if it is a refill. With refill, refill, enemy turn
// queued, two calls return the refills; the third returns null and leaves the enemy turn for
// `GetNextUnit`.
Ref<FightUnit> FightReplayControl::GetNextSupplyUnit() {
  const auto step = _units.empty() ? nullptr : As<M2C_FIGHT_CHECK>(_units.front().pack);
  if (!step || step->op_unit->op != FightDefs::OP_MY_BUZI) return nullptr;
  _units.pop_front();
  return step->op_unit;
}

}  // namespace dravik
