#include "sandbox/server/game/mode_fight.h"

#include <deque>
#include <mutex>
#include <set>

#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "battle/protocol/fight_unit.h"
#include "data/defs/battle_defs.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "sandbox/content_folder.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/server_wide.h"
#include "sandbox/server/game/tables/items.h"
#include "util/collections/hashtable_utils.h"

namespace dravik::sandbox {

/// One message of a recording: an answer as the server would have sent it.
struct RecordedMessage : IPBData {
  RECORD(RecordedMessage);
  FIELD(1, Required<uint32_t>, opcode);
  FIELD(2, Required<Bytes>, payload);
};

/// The recording of the player's battle under way, or of the last one.
struct FightRecording : IPBData {
  RECORD(FightRecording);
  FIELD(1, Required<std::string>, replay_id);
  FIELD(2, Required<int32_t>, scene_id);
  FIELD(3, Ref<PackFight::M2C_FIGHT_INFO>, set_up);
  FIELD(4, Repeated<RecordedMessage>, messages);
  /// Of the last request recorded, since the client sends a request again until it is acknowledged.
  FIELD(5, Required<int32_t>, last_seq);

  static void Seed(Session& /*session*/, FightRecording& recording) {
    recording.replay_id = "";
    recording.scene_id = 0;
    recording.set_up = nullptr;
    recording.messages = Repeated<RecordedMessage>::Make();
    recording.last_seq = 0;
  }
};

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_MODE_FIGHT_RECORDS(R) \
  R(dravik::sandbox::RecordedMessage)        \
  R(dravik::sandbox::FightRecording)
DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_MODE_FIGHT_RECORDS);

namespace dravik::sandbox {
namespace {

/// The set-up's finish rules that end the battle after `fin_param` rounds, and besides at `end_time`.
constexpr int32_t kRoundLimit = 3;
constexpr int32_t kRoundLimitAndDeadline = 4;

/// The ended battles' recordings by id, for any player to watch: the replay server, which is the voice server, has a
/// thread and sessions of its own.
struct ReplayStore {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> texts;
  /// Per account, the oldest first.
  std::map<uint32_t, std::deque<std::string>> ids;
  /// The kinds whose record lists offer a battle's replay; no window asks for a stage's or a boss's recording.
  std::set<std::string, std::less<>> kinds{"Arena", "Championship", "GuildWar"};
};

/// Per account: the latest of its battles that the stand-in's record lists play again. An older record's replay comes
/// back empty, which the client tells the player.
constexpr size_t kReplaysKept = 50;

ReplayStore& Replays() { return ServerWide<ReplayStore>(); }

/// The recording of the battle under way; null between battles.
FightRecording* CurrentRecording(Session& session) {
  FightRecording& recording = SubjectOf<FightRecording>(session);
  return SubjectOf<Fight>(session).under_way && recording.set_up ? &recording : nullptr;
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

/// "scene|opcode*hex|...", the set-up first.
std::string TextOf(const FightRecording& recording) {
  std::string text = Format("{0}|{1}*{2}", *recording.scene_id, ToInt(S2C::M2C_FIGHT_INFO),
                            HexOf(CPBEncode::ToPayload(*recording.set_up)));
  for (const Ref<RecordedMessage>& message : recording.messages) {
    text += Format("|{0}*{1}", *message->opcode, HexOf(*message->payload));
  }
  return text;
}

void Publish(uint32_t pid, std::string_view kind, const FightRecording& recording) {
  ReplayStore& store = Replays();
  const std::scoped_lock lock(store.mutex);
  if (!store.kinds.contains(kind)) return;
  std::deque<std::string>& ids = store.ids[pid];
  if (store.texts.insert_or_assign(*recording.replay_id, TextOf(recording)).second) ids.push_back(*recording.replay_id);
  if (ids.size() > kReplaysKept) {
    store.texts.erase(ids.front());
    ids.pop_front();
  }
}

/// The steps of a recorded answer, in the order that they happened.
Array<Ref<PackFight::FightUnit>> UnitsOf(const RecordedMessage& message) {
  using namespace PackFight;
  Array<Ref<FightUnit>> units;
  const auto add = [&](const Ref<FightUnit>& unit) {
    if (unit) units.push_back(unit);
  };
  switch (static_cast<OpCodes_S2C>(*message.opcode)) {
    case S2C::M2C_FIGHT_OP_FIN: {
      const auto turn = CPBDecode::FromPayload<M2C_FIGHT_OP_FIN>(*message.payload);
      for (const Ref<FightUnit>& unit : turn->my_use_skill) add(unit);
      add(turn->my_after);
      add(turn->enemy_before);
      for (const Ref<FightUnit>& unit : turn->enemy_use_skill) add(unit);
      add(turn->enemy_after);
      add(turn->my_before);
      break;
    }
    case S2C::M2C_FIGHT_CHECK: add(CPBDecode::FromPayload<M2C_FIGHT_CHECK>(*message.payload)->op_unit); break;
    case S2C::M2C_FIGHT_USE_SKILL:
      add(CPBDecode::FromPayload<M2C_FIGHT_USE_SKILL>(*message.payload)->fight_result);
      break;
    default: break;
  }
  return units;
}

}  // namespace

int64_t HarmDealt(Session& session) {
  const FightRecording& recording = SubjectOf<FightRecording>(session);
  if (!recording.set_up) return 0;
  // Every answer carries each fighter's health as it then stands; the enemies are the set-up's others than the
  // player's heroes.
  std::map<int32_t, int64_t> health;
  for (const Ref<PackFight::FightObject>& fighter : recording.set_up->objs) {
    if (fighter->obj_type != FightDefs::OBJ_TYPE_MY_HERO) health[fighter->id] = fighter->hp;
  }
  int64_t dealt = 0;
  for (const Ref<RecordedMessage>& message : recording.messages) {
    for (const Ref<PackFight::FightUnit>& unit : UnitsOf(*message)) {
      for (const Ref<PackFight::FightObjectUpdate>& update : unit->objs_update) {
        const auto found = health.find(update->id);
        if (found == health.end() || !update->hp) continue;
        dealt += std::max<int64_t>(0, found->second - *update->hp);
        found->second = *update->hp;
      }
    }
  }
  return dealt;
}

int32_t RoundsPlayed(Session& session) {
  const FightRecording& recording = SubjectOf<FightRecording>(session);
  if (!recording.set_up) return 0;
  int32_t moves = 0;
  for (const Ref<RecordedMessage>& message : recording.messages) {
    if (static_cast<OpCodes_S2C>(*message->opcode) != S2C::M2C_FIGHT_CHECK) continue;
    const auto check = CPBDecode::FromPayload<PackFight::M2C_FIGHT_CHECK>(*message->payload);
    if (check->op_unit && check->op_unit->op == FightDefs::OP_MY_MOVE) ++moves;
  }
  return moves;
}

void OfferReplays(std::string_view kind) {
  ReplayStore& store = Replays();
  const std::scoped_lock lock(store.mutex);
  store.kinds.emplace(kind);
}

bool AddFightKind(std::string_view kind, Handler handler) {
  return Handlers::AddKindStep(C2S::C2M_FIGHT_FINISH, kind, std::move(handler));
}

Array<Ref<PackHero::HeroDetail>> HeroesOf(const Account& account, const Ref<PackZhenRong::ZhenRongDetail>& lineup) {
  Array<Ref<PackHero::HeroDetail>> heroes;
  if (!lineup) return heroes;
  for (const auto& place : lineup->hero_info) {
    if (const auto hero = FindHero(account, place->ch_hero_id)) heroes.push_back(hero);
  }
  return heroes;
}

Ref<PackWorldBoss::Heros> BoardHeroesOf(const Account& account, const Ref<PackZhenRong::ZhenRongDetail>& lineup) {
  return Make<PackWorldBoss::Heros>([&](auto& h) {
    h.hero_ids = Array<int32_t>();
    h.hero_lvs = Array<int32_t>();
    h.ch_hero_ids = Array<int32_t>();
    for (const Ref<PackHero::HeroDetail>& hero : HeroesOf(account, lineup)) {
      h.hero_ids->push_back(hero->hero_id);
      h.hero_lvs->push_back(hero->level.value_or(1));
      h.ch_hero_ids->push_back(hero->ch_hero_id);
    }
  });
}

Array<Ref<PackFight::equip_info>> ItemsOf(const Account& account, const Ref<PackZhenRong::ZhenRongDetail>& lineup) {
  constexpr int kSlots = 4;
  Array<Ref<PackFight::equip_info>> items;
  if (!lineup) return items;
  for (int index = 0; index < kSlots; ++index) {
    const auto slot = Make<PackFight::equip_info>([&](auto& r) { r.equip_id = r.equip_num = 0; });
    const Ref<PackZhenRong::ZhenRongEquip> scroll =
        index < lineup->juanzhou_equips.size() ? lineup->juanzhou_equips[index] : nullptr;
    const Ref<entity::EquipBase> row = scroll && scroll->equip_num > 0 ? ItemOf(scroll->equip_id) : nullptr;
    if (row) {
      const int64_t most = HashtableUtils::GetInt(row->function_value2, "take_max_num");
      slot->equip_num = static_cast<int32_t>(std::min(CountOf(account, row->id), most));
      slot->equip_id = slot->equip_num > 0 ? row->id : 0;
    }
    items.push_back(slot);
  }
  return items;
}

Array<Ref<PackHero::HeroDetail>> EnemyOf(const OtherPlayer& player, int32_t mode) {
  const auto lineup = player.LineupOf(mode);
  return HeroesOf(player.account, lineup);
}

int32_t PowerOf(const Array<Ref<PackHero::HeroDetail>>& heroes) {
  int32_t power = 0;
  for (const auto& hero : heroes) power += hero->fight_capacity.value_or(0);
  return power;
}

void BeginFight(Session& session, std::string_view mode, int32_t scene, const FightSetUp& set_up) {
  Fight& fight = SubjectOf<Fight>(session);
  if (CurrentRecording(session) && SubjectOf<FightRecording>(session).set_up == set_up) return;
  fight.mode = std::string(mode);
  fight.under_way = true;
  fight.revives = false;

  FightRecording& recording = SubjectOf<FightRecording>(session);
  FightRecording::Seed(session, recording);
  // The set-up's start time tells battles apart, across restarts too, so that no client plays an older one's file.
  recording.replay_id = Format("{0}_{1}", session.pid, *set_up->start_time);
  recording.scene_id = scene;
  recording.set_up = set_up;
  fight.replay_id = *recording.replay_id;
  // Copies, whose counts fall as the scrolls are used, while the recording keeps what the battle began with.
  fight.items = Repeated<PackFight::equip_info>::Make();
  for (const Ref<PackFight::equip_info>& slot : set_up->juanzhous) {
    fight.items->push_back(Make<PackFight::equip_info>([&](auto& r) {
      r.equip_id = slot->equip_id;
      r.equip_num = slot->equip_num;
    }));
  }
}

FightSetUp StartModeFight(Session& session, ModeFight fight) {
  if (!Handlers::HasKind(C2S::C2M_FIGHT_FINISH, fight.mode))
    throw UsageError(Format("a battle of the kind {0}, which the finish has no step for", fight.mode));
  const FightSetUp set_up = fight.boss ? SampleBossFight(fight.seed, fight.line_up, fight.boss)
                                       : SampleFight(fight.seed, fight.line_up, fight.enemy, fight.waves);
  if (!fight.items.empty()) set_up->juanzhous = fight.items;
  if (fight.rounds > 0) {
    set_up->fin_type = fight.deadline > 0 ? kRoundLimitAndDeadline : kRoundLimit;
    set_up->fin_param = fight.rounds;
    if (fight.deadline > 0) set_up->end_time = fight.deadline;
  }
  BeginFight(session, fight.mode, fight.scene, set_up);
  Fight& under_way = SubjectOf<Fight>(session);
  under_way.scene_id = fight.scene;
  under_way.revives = fight.revives;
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
  SubjectOf<Fight>(session).under_way = true;
  // Its replay ends at the battle's real end.
  FightRecording* recording = CurrentRecording(session);
  if (recording && !recording->messages->empty() &&
      recording->messages->back()->opcode == ToInt(S2C::M2C_FIGHT_FINISH)) {
    recording->messages->pop_back();
  }
}

bool RecordMove(Session& session, int32_t packet_seq_id, OpCodes_S2C opcode, const Ref<IPBData>& answer) {
  FightRecording* recording = CurrentRecording(session);
  if (!recording || !answer || packet_seq_id <= recording->last_seq) return false;
  recording->last_seq = packet_seq_id;
  const auto message = Make<RecordedMessage>([&](auto& r) {
    r.opcode = ToInt(opcode);
    r.payload = CPBEncode::ToPayload(*answer);
  });
  recording->messages->push_back(message);
  return true;
}

void RecordFinish(Session& session, const Ref<PackFight::M2C_FIGHT_FINISH>& answer) {
  RecordMove(session, answer->packet_seq_id, S2C::M2C_FIGHT_FINISH, answer);
  if (const FightRecording* recording = CurrentRecording(session)) {
    Publish(session.pid, *SubjectOf<Fight>(session).mode, *recording);
  }
}

std::string ReplayText(std::string_view replay_id) {
  {
    ReplayStore& store = Replays();
    const std::scoped_lock lock(store.mutex);
    const auto found = store.texts.find(replay_id);
    if (found != store.texts.end()) return found->second;
  }
  // The sample's recordings, which seeded logs name. The id comes from the client, so only a plain name finds a file.
  if (!Files::IsPlainName(replay_id)) return "";
  const Files::Path sample = ContentFolder() / "replays" / Format("{0}.txt", replay_id);
  return Files::Exists(sample) ? Files::ReadText(sample) : std::string();
}

}  // namespace dravik::sandbox
