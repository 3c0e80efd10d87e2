// The role's looks, name and level: owned heads, frames and pins, renaming for a card or diamonds, the first gender,
// random names, and the next level once the experience reaches it.

#include "data/entity/role.h"

#include "data/defs/equip_defs.h"
#include "net/records/character_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/roster.h"

namespace dravik::sandbox {

using namespace PackCharacter;

namespace {

constexpr int32_t kRenameCard = EquipDefs::FUNCTION_EQUIP_ID_RENAME;
constexpr int32_t kRenameDiamonds = 200;  ///< The card's price, as the prices push gives it.
constexpr std::array kRandomNicks = {"Brine Walker", "Ember Scout", "Reed Ranger", "Tide Caller", "Salt Wanderer"};
/// The heads of the player's own face, a hero's and a heroine's, by gender.
constexpr std::array<int32_t, 2> kOwnFaces = {11101, 11102};

/// What the sandbox gives a new player of heads, frames and pins: a few owned, one of them timed, one run out.
struct Looks : IPBData {
  RECORD(Looks);
  FIELD(1, Repeated<int32_t>, heads);
  FIELD(2, Repeated<HeadFrameList>, frames);
  FIELD(3, Repeated<HeadDrawingPinList>, pins);
  FIELD(4, Required<int32_t>, next_nick);

  static void Seed(Session& session, Looks& looks);
};

/// The head of the player's own face for the gender, or 0 for a gender not yet chosen.
int32_t OwnFace(int32_t gender) { return gender == 1 || gender == 2 ? kOwnFaces.at(gender - 1) : 0; }

void Looks::Seed(Session& session, Looks& looks) {
  looks.next_nick = 0;
  looks.heads = Array{1, 2, 3};
  if (const int32_t face = OwnFace(AccountOf(session).character->gender.value_or(0))) looks.heads->push_back(face);
  const int32_t now = ServerTimeSec();
  const auto frame = [](int32_t id, int32_t over_time) {
    return Make<HeadFrameList>([&](auto& r) {
      r.head_frame_id = id;
      r.over_time = over_time;
    });
  };
  looks.frames = Array{frame(1, 0), frame(2, now + 7 * kDay), frame(3, now - kDay)};
  const auto pin = [](int32_t id, int32_t over_time) {
    return Make<HeadDrawingPinList>([&](auto& r) {
      r.head_drawing_pin_id = id;
      r.over_time = over_time;
    });
  };
  looks.pins = Array{pin(1, 0), pin(2, now + 3 * kDay)};
}

/// Applies the fields to the account's role and pushes them as one update.
void UpdateRole(Session& session, const std::function<void(Character&)>& change) {
  const Ref<Character>& role = AccountOf(session).character;
  const auto update = Make<Character>([&](auto& r) { r.gcid = role->gcid; });
  change(*update);
  change(*role);
  session.Send(Make<M2C_CHARACTER_UPDATE_ATTRIB>([&](auto& r) { r.ch = update; }));
}

Ref<entity::LevelUpgrade> LevelRow(int32_t level) {
  return SampleRows<entity::LevelUpgrade>("LevelUpgrade").Find([&](const auto& row) { return row->id == level; });
}

/// A role that wears no head, or the face of its former gender, wears the face of its gender, which it owns from then
/// on.
void SetGender(Session& session, int32_t gender, const std::function<void(Character&)>& also = {}) {
  Repeated<int32_t>& owned = SubjectOf<Looks>(session).heads;
  const int32_t face = OwnFace(gender);
  if (face && !owned->Contains(face)) owned->push_back(face);
  const int32_t worn = AccountOf(session).character->head_id.value_or(0);
  const bool wears_a_face = worn == 0 || std::ranges::find(kOwnFaces, worn) != kOwnFaces.end();
  UpdateRole(session, [&](Character& role) {
    role.gender = gender;
    if (face && wears_a_face) role.head_id = face;
    if (also) also(role);
  });
}

}  // namespace

Array<int32_t> WinHeadsOf(Session& session, const Array<int32_t>& hero_ids) {
  Repeated<int32_t>& owned = SubjectOf<Looks>(session).heads;
  Array<int32_t> won;
  for (const auto& head : SampleRows<entity::HeadPortraitBase>("HeadPortraitBase")) {
    if (hero_ids.Contains(head->heroid) && !owned->Contains(head->id)) won.push_back(head->id);
  }
  for (const int32_t head : won) owned->push_back(head);
  return won;
}

HANDLE(C2M_CHARACTER_GET_HEAD_ID) {
  session.Send(Make<M2C_CHARACTER_GET_HEAD_ID>([&](auto& r) { r.head_id_list = SubjectOf<Looks>(session).heads; }));
}

HANDLE(C2M_CHARACTER_GET_HEAD_FRAME_ID) {
  session.Send(
      Make<M2C_CHARACTER_GET_HEAD_FRAME_ID>([&](auto& r) { r.head_frame_list = SubjectOf<Looks>(session).frames; }));
}

HANDLE(C2M_CHARACTER_GET_HEAD_DRAWING_PIN_ID) {
  session.Send(Make<M2C_CHARACTER_GET_HEAD_DRAWING_PIN_ID>(
      [&](auto& r) { r.head_drawing_pin_list = SubjectOf<Looks>(session).pins; }));
}

HANDLE(C2M_CHARACTER_REPLACE_HEAD_ID) {
  if (!SubjectOf<Looks>(session).heads->Contains(request->head_id)) {
    return Refuse(session, ErrorRow::HeadNotOwned, Format("head {0}, which the player does not own", request->head_id));
  }
  session.Send(Echo<M2C_CHARACTER_REPLACE_HEAD_ID>(request));
  UpdateRole(session, [&](Character& role) { role.head_id = request->head_id; });
}

HANDLE(C2M_CHARACTER_REPLACE_HEAD_FRAME_ID) {
  const int32_t id = request->head_frame_id;
  const auto owned =
      SubjectOf<Looks>(session).frames->Find([&](const auto& frame) { return frame->head_frame_id == id; });
  if (id > 0 && !owned) return Refuse(session, Format("the frame {0}, which the account lacks", id));
  UpdateRole(session, [&](Character& role) {
    role.head_frame_id = id;
    role.head_frame_id_time = owned ? owned->over_time.value_or(0) : 0;
  });
}

HANDLE(C2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID) {
  const int32_t id = request->head_drawing_pin_id;
  const auto owned =
      SubjectOf<Looks>(session).pins->Find([&](const auto& pin) { return pin->head_drawing_pin_id == id; });
  if (!owned) return Refuse(session, Format("the pin {0}, which the account lacks", id));
  UpdateRole(session, [&](Character& role) {
    role.head_drawing_pin_id = id;
    role.head_drawing_pin_id_time = owned->over_time.value_or(0);
  });
}

// A rename card is taken first; without one, the card's price in diamonds.
HANDLE(C2M_CHARACTER_RENAME) {
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  if (!Pay(change, {.items = {{kRenameCard, 1}}}) && !Pay(change, {.diamonds = kRenameDiamonds})) {
    return Refuse(session, ErrorRow::TooFewDiamonds, "a rename without a card or its diamonds");
  }
  change.Send();
  session.Send(Echo<M2C_CHARACTER_RENAME>(request));
  SetGender(session, request->gender, [&](Character& role) { role.nick = request->nick; });
}

HANDLE(C2M_CHARACTER_GENDER_SET) {
  session.Send(Echo<M2C_CHARACTER_GENDER_SET>(request));
  SetGender(session, request->gender);
}

HANDLE(C2B_CHARACTER_GET_RANDOM_NICk) {
  Looks& looks = SubjectOf<Looks>(session);
  const std::string nick = kRandomNicks[looks.next_nick % kRandomNicks.size()];
  looks.next_nick += 1;
  session.Send(Make<B2C_CHARACTER_GET_RANDOM_NICk>([&](auto& r) { r.random_nick = nick; }));
}

// The next level, once the experience reaches its threshold: its energy, and its rewards in the bag.
HANDLE(C2M_CHARACTERS_UPGRADE) {
  Account& account = AccountOf(session);
  const Ref<Character>& role = account.character;
  const int32_t level = role->level.value_or(1) + 1;
  const Ref<entity::LevelUpgrade> row = LevelRow(level);
  if (request->level != level || !row || role->exp.value_or(0) < row->exp) {
    return Refuse(session, Format("the role's level {0}", request->level));
  }
  AccountChange change(session, account);
  change.AddItems(row->reward_equips);
  change.Send();
  session.Send(Make<M2C_CHARACTERS_UPGRADE>([&](auto& r) { r.level = level; }));
  UpdateRole(session, [&](Character& r) {
    r.level = level;
    r.vit = role->vit.value_or(0) + row->vit;
  });
}

}  // namespace dravik::sandbox
