// The description-driven codec against code written by hand for one message, on the same reader and writer. The
// codec is meant to stay within one and a half times the hand-written time.

#include "bench/support/allocations.h"
#include "bench/support/roster.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/wire/bin_byte_buf_reader.h"

namespace dravik {
namespace {

using bench::Hero;
using bench::NewRoster;
using bench::Roster;

// Writes one message table: a byte with the highest field id, a bitmap of the present fields, then
// each field as a 16-bit length and its body. For a highest id of 10 the bitmap takes two bytes.
// Its position is noted before the id byte is written, hence the + 1.
class TableWriter {
 public:
  TableWriter(BinByteBufWriter& writer, int max_id) : _writer(writer), _bitmap(writer.GetWritePos() + 1) {
    writer.WriteByte(max_id);
    for (int i = 0; i <= max_id / 8; ++i) writer.WriteByte(0);
  }

  template <class Write>
  void Field(int id, Write write) {
    // Field 9 sets bit 1 of the bitmap's second byte.
    _writer.SetByte(_bitmap + id / 8, _writer.GetByte(_bitmap + id / 8) | 1 << id % 8);
    const int slot = _writer.GetWritePos();
    // The length is known after the body is written, so two bytes are held for it and filled in
    // later; the 2 taken off is the slot itself. A body must therefore fit in 16 bits.
    _writer.nonPBCWriteUShort(0);
    write();
    _writer.SetUInt16(slot, _writer.GetWritePos() - slot - 2);
  }

 private:
  BinByteBufWriter& _writer;
  int _bitmap;
};

// Fields go out in ascending id order, which ReadHero relies on. An absent optional leaves its bit
// clear and takes no bytes; `nick` must be set.
void WriteHero(BinByteBufWriter& writer, const Hero& hero) {
  TableWriter table(writer, 10);
  table.Field(1, [&] { writer.WriteInt32(hero.id); });
  table.Field(2, [&] { writer.WriteInt32(hero.base_id); });
  table.Field(3, [&] { writer.WriteInt32(hero.level); });
  table.Field(4, [&] { writer.WriteInt32(hero.star); });
  table.Field(5, [&] { writer.WriteInt64(hero.exp); });
  if (hero.attack) table.Field(6, [&] { writer.WriteInt32(*hero.attack); });
  if (hero.defence) table.Field(7, [&] { writer.WriteInt32(*hero.defence); });
  if (hero.hp) table.Field(8, [&] { writer.WriteInt32(*hero.hp); });
  table.Field(9, [&] { writer.WriteString(*hero.nick); });
  if (!hero.skills) return;
  table.Field(10, [&] {
    writer.WriteUInt32(hero.skills.size());
    for (const int32_t skill : hero.skills->span()) writer.WriteInt32(skill);
  });
}

Bytes EncodeByHand(const Roster& roster) {
  BinByteBufWriter writer;
  writer.SetPBC(true);
  // The roster is itself a table with one field, whose body is the number of heroes and their
  // tables one after another.
  TableWriter(writer, 1).Field(1, [&] {
    writer.WriteUInt32(roster.heroes.size());
    for (const Ref<Hero>& hero : roster.heroes->span()) WriteHero(writer, *hero);
  });
  return std::move(writer).TakeData();
}

Ref<Hero> ReadHero(BinByteBufReader& reader) {
  auto hero = New<Hero>();
  reader.ReadByte();
  const uint16_t bitmap = reader.nonPBCReadUShort();
  // Tests a field's bit and, if it is set, also steps over the field's length, so that the reader
  // stands at the body. It must be called once for each id, in ascending order, or the reader
  // loses its place.
  const auto has = [&](int id) {
    const bool is_present = bitmap >> id & 1;
    if (is_present) reader.nonPBCReadUShort();
    return is_present;
  };
  if (has(1)) hero->id = reader.ReadInt32();
  if (has(2)) hero->base_id = reader.ReadInt32();
  if (has(3)) hero->level = reader.ReadInt32();
  if (has(4)) hero->star = reader.ReadInt32();
  if (has(5)) hero->exp = reader.ReadInt64();
  if (has(6)) hero->attack = reader.ReadInt32();
  if (has(7)) hero->defence = reader.ReadInt32();
  if (has(8)) hero->hp = reader.ReadInt32();
  if (has(9)) reader.ReadString(hero->nick.emplace());
  if (has(10)) {
    hero->skills = Array<int32_t>(static_cast<int>(reader.ReadUInt32()));
    for (int32_t& skill : hero->skills->span()) skill = reader.ReadInt32();
  }
  return hero;
}

Ref<Roster> DecodeByHand(ByteView payload) {
  // One byte for the highest id, one for the bitmap and two for the length of the only field.
  constexpr int kHeadAndLength = 4;
  BinByteBufReader reader(payload, kHeadAndLength);
  reader.SetPBC(true);
  auto roster = New<Roster>();
  roster->heroes = Array<Ref<Hero>>(static_cast<int>(reader.ReadUInt32()));
  for (Ref<Hero>& hero : roster->heroes->span()) hero = ReadHero(reader);
  return roster;
}

Bytes EncodeByDescription(const Roster& roster) { return CPBEncode::ToPayload(roster); }

// The encoder's bytes are compared with the hand-written ones first; after SkipWithError the
// library runs no pass of the loop.
void EncodeRoster(benchmark::State& state, Bytes (*encode)(const Roster&)) {
  const Ref<Roster> roster = NewRoster();
  if (encode(*roster) != EncodeByHand(*roster)) state.SkipWithError("the encoders disagree");
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(encode(*roster));
}
BENCHMARK_CAPTURE(EncodeRoster, codec, EncodeByDescription);
BENCHMARK_CAPTURE(EncodeRoster, by_hand, EncodeByHand);

// The decoded roster is encoded again and compared as bytes, which shows up a lost field without
// comparing the records one by one.
void DecodeRoster(benchmark::State& state, Ref<Roster> (*decode)(ByteView)) {
  const Bytes payload = EncodeByHand(*NewRoster());
  if (EncodeByHand(*decode(payload)) != payload) state.SkipWithError("the decoder lost something");
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(decode(payload));
}
BENCHMARK_CAPTURE(DecodeRoster, codec, CPBDecode::FromPayload<Roster>);
BENCHMARK_CAPTURE(DecodeRoster, by_hand, DecodeByHand);

}  // namespace
}  // namespace dravik
