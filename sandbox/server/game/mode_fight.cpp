#include "sandbox/server/game/mode_fight.h"

#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "battle/protocol/pvp_test.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/codec/pb_encode.h"
#include "sandbox/server/fights.h"
#include "sandbox/server/game/account.h"
#include "sandbox/server/game/players.h"
#include "sandbox/server/sample_fight.h"

namespace dravik::sandbox {

/// One message of a recording: an answer as the server would have sent it.
struct RecordedMessage : IPBData {
  RECORD(RecordedMessage);
  FIELD(1, Required<uint32_t>, opcode);
  FIELD(2, Required<Bytes>, payload);
};

struct Recording : IPBData {
  RECORD(Recording);
  FIELD(1, Required<std::string>, replay_id);
  FIELD(2, Required<int32_t>, scene_id);
  FIELD(3, Ref<PackFight::M2C_FIGHT_INFO>, set_up);
  FIELD(4, Repeated<RecordedMessage>, messages);
  /// Of the last request recorded, since the client sends a request again until it is acknowledged.
  FIELD(5, Required<int32_t>, last_seq);
};

/// The player's recorded battles, the latest last.
struct Recordings : IPBData {
  RECORD(Recordings);
  FIELD(1, Repeated<Recording>, kept);

  static void Seed(Session& /*session*/, Recordings& recordings) { recordings.kept = Repeated<Recording>::Make(); }
};

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_MODE_FIGHT_RECORDS(R) \
  R(dravik::sandbox::RecordedMessage)        \
  R(dravik::sandbox::Recording)              \
  R(dravik::sandbox::Recordings)
DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_MODE_FIGHT_RECORDS);

namespace dravik::sandbox {
namespace {

/// A player's older recordings give way: the stand-in keeps what a mode's list of records can show.
constexpr size_t kRecordingsKept = 30;

Ref<Recording> FindRecording(Session& session, std::string_view replay_id) {
  for (const Ref<Recording>& recording : SubjectOf<Recordings>(session).kept) {
    if (recording->replay_id == replay_id) return recording;
  }
  return nullptr;
}

/// The recording of the battle under way; null between battles.
Ref<Recording> CurrentRecording(Session& session) {
  const Fight& fight = SubjectOf<Fight>(session);
  return fight.under_way ? FindRecording(session, *fight.replay_id) : nullptr;
}

std::string HexOf(ByteView bytes) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const uint8_t byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

}  // namespace

bool AddFightKind(std::string_view kind, Handler handler) {
  return Handlers::AddKindStep(C2S::C2M_FIGHT_FINISH, kind, std::move(handler));
}

Array<Ref<PackHero::HeroDetail>> HeroesOf(const Account& account, const PackZhenRong::ZhenRongDetail& lineup) {
  Array<Ref<PackHero::HeroDetail>> heroes;
  for (const auto& place : lineup.hero_info) {
    if (const auto hero = FindHero(account, place->ch_hero_id)) heroes.push_back(hero);
  }
  return heroes;
}

Array<Ref<PackHero::HeroDetail>> EnemyOf(const OtherPlayer& player, int32_t mode) {
  const auto lineup = player.LineupOf(mode);
  return lineup ? HeroesOf(player.account, *lineup) : Array<Ref<PackHero::HeroDetail>>{};
}

void BeginFight(Session& session, std::string_view mode, int32_t scene, const FightSetUp& set_up) {
  Fight& fight = SubjectOf<Fight>(session);
  const Ref<Recording> current = CurrentRecording(session);
  fight.mode = std::string(mode);
  fight.under_way = true;
  if (current && current->set_up == set_up) return;

  // The set-up's start time tells battles apart, across restarts too, so that no client plays an older one's file.
  const auto recording = New<Recording>();
  recording->replay_id = Format("{0}_{1}", session.pid, *set_up->start_time);
  recording->scene_id = scene;
  recording->set_up = set_up;
  recording->messages = Repeated<RecordedMessage>::Make();
  recording->last_seq = 0;
  Repeated<Recording>& kept = SubjectOf<Recordings>(session).kept;
  kept->push_back(recording);
  if (kept->size() > kRecordingsKept) kept->RemoveAt(0);
  fight.replay_id = *recording->replay_id;
}

FightSetUp StartModeFight(Session& session, ModeFight fight) {
  if (!Handlers::HasKind(C2S::C2M_FIGHT_FINISH, fight.mode))
    throw UsageError(Format("a battle of the kind {0}, which the finish has no step for", fight.mode));
  const FightSetUp set_up = SampleFight(fight.seed, fight.line_up, fight.enemy);
  BeginFight(session, fight.mode, fight.scene, set_up);
  Fight& under_way = SubjectOf<Fight>(session);
  under_way.scene_id = fight.scene;
  if (fight.send) {
    under_way.set_up = nullptr;
    fight.send(session, set_up);
  } else {
    under_way.set_up = set_up;
    EnterFight(session);
  }
  return set_up;
}

void KeepModeFightOn(Session& session) {
  Fight& fight = SubjectOf<Fight>(session);
  fight.under_way = true;
  // Its replay ends at the battle's real end.
  const Ref<Recording> recording = CurrentRecording(session);
  if (recording && !recording->messages->empty() &&
      recording->messages->back()->opcode == ToInt(S2C::M2C_FIGHT_FINISH)) {
    recording->messages->pop_back();
  }
}

void RecordMove(Session& session, int32_t packet_seq_id, OpCodes_S2C opcode, const Ref<IPBData>& answer) {
  const Ref<Recording> recording = CurrentRecording(session);
  if (!recording || !answer || packet_seq_id <= recording->last_seq) return;
  recording->last_seq = packet_seq_id;
  const auto message = New<RecordedMessage>();
  message->opcode = ToInt(opcode);
  message->payload = CPBEncode::ToPayload(*answer);
  recording->messages->push_back(message);
}

std::string ReplayText(Session& session, std::string_view replay_id) {
  const Ref<Recording> recording = FindRecording(session, replay_id);
  if (!recording) return {};
  std::string text = Format("{0}|{1}*{2}", *recording->scene_id, ToInt(S2C::M2C_FIGHT_INFO),
                            HexOf(CPBEncode::ToPayload(*recording->set_up)));
  for (const Ref<RecordedMessage>& message : recording->messages) {
    text += Format("|{0}*{1}", *message->opcode, HexOf(*message->payload));
  }
  return text;
}

}  // namespace dravik::sandbox
