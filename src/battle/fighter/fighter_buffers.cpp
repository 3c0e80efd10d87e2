/*
 * Keeps a fighter's buffers and retinues by id, and derives the lists that are drawn from them. A
 * change marks its list dirty, and the next call of `BufferList` or `RetinueList` rebuilds it and
 * clears the mark, so several changes cost one rebuild. Buffer changes also pass through
 * `ShowClientEffect`, which turns the table's client effect into notices. The tests by kind read
 * table rows through `AnyBase` instead of the merged list, so they neither need nor clear the
 * mark.
 */
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/view/fighter_appear.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/skill.h"
#include "platform/host/host.h"

namespace dravik::fight {
namespace {

// Compared with `client_effect` of the table row; a row with another value sends no notice.
enum ClientEffect { kNight = 1, kDay, kImmunity };

constexpr int32_t kDebuffSort = 2;
constexpr int32_t kDragonStack = 1441;
constexpr int32_t kDragonStackEffect = 409090;
constexpr int kFullDragonStacks = 17;

/// A buffer without a row passes no test.
template <class Test>
bool AnyBase(const OrderedMap<int32_t, Ref<FighterBuffer>>& buffers, Test test) {
  return std::ranges::any_of(buffers, [&](const auto& entry) {
    const Ref<entity::BufferBase> base = entry.second->Base();
    return base && test(*base);
  });
}

// Sorts by `sort_id`, then by `base_id`: {2, 7} comes before {2, 9}. A buffer without a row counts
// as `sort_id` 0.
std::pair<int32_t, int32_t> DisplayOrder(const FighterBuffer& buffer) {
  const Ref<entity::BufferBase> base = buffer.Base();
  return {base ? base->sort_id : 0, buffer.base_id};
}

}  // namespace

Ref<entity::BufferBase> FighterBuffer::Base() const { return DB::BufferBaseMap[base_id]; }

bool FighterBuffer::Is(BufferKind kind) const {
  const Ref<entity::BufferBase> base = Base();
  return base && base->buffer_sort_id == ToInt(kind);
}

void Fighter::AddBuffer(const Ref<FighterBuffer>& buffer) {
  buffer_dict.Add(buffer->buffer_id, buffer);
  buffer->effect_aoi_id = id;
  IsBuffListDirty = true;
  ShowClientEffect(*buffer, true);
  if (appear && IsSanTouLong() && buffer->base_id == kDragonStack) appear->PlayBodyEffect(kDragonStackEffect);
}

void Fighter::UpdateBuffer(int32_t buffer_id, int32_t left_round) {
  IsBuffListDirty = true;
  const Ref<FighterBuffer> buffer = GetBuffer(buffer_id);
  if (!buffer) return ReportMissing("更新不存在的buffer， aoi_id {0}, buffer_id {1}", buffer_id);
  // Stored first, since `ShowClientEffect` reads the turns from the buffer.
  buffer->left_round = left_round;
  ShowClientEffect(*buffer, true);
}

void Fighter::RemoveBuffer(int32_t buffer_id) {
  IsBuffListDirty = true;
  const Ref<FighterBuffer> buffer = GetBuffer(buffer_id);
  if (!buffer) return ReportMissing("删除不存在的buffer， aoi_id {0}, buffer_id {1}", buffer_id);
  ShowClientEffect(*buffer, false);
  buffer_dict.Remove(buffer_id);
}

// Merges the buffers of one `base_id`: three with 4, 2 and 5 turns left become one group with
// count 3, 2 turns and buffer id 0. The attacker is that of the first one met. Groups are separate
// objects, so writing to one does not change the fighter's buffers.
SharedArray<Ref<FighterBuffer>> Fighter::BufferList() {
  if (!IsBuffListDirty) return _buffer_list;
  OrderedMap<int32_t, Ref<FighterBuffer>> groups;
  for (const auto& [buffer_id, buffer] : buffer_dict) {
    Ref<FighterBuffer>& group = groups.GetOrAdd(buffer->base_id);
    if (!group) group = New<FighterBuffer>(0, buffer->base_id, buffer->left_round, buffer->attacker_aoi_id);
    group->left_round = std::min(group->left_round, buffer->left_round);
    ++group->count;
  }
  _buffer_list = groups.Values();
  _buffer_list->Sort([](const auto& a, const auto& b) { return DisplayOrder(*a) < DisplayOrder(*b); });
  IsBuffListDirty = false;
  return _buffer_list;
}

void Fighter::ShowClientEffect(const FighterBuffer& buffer, bool has) {
  const Ref<entity::BufferBase> base = buffer.Base();
  // A removal reports 0 turns, whatever the buffer still had.
  if (base) CheckBufferClientEffect(base->client_effect, has ? buffer.left_round : 0, has);
}

// Immunity is reported both when it starts and when it ends. Day and night are reported on an
// addition or update, with the turns left, and their removal sends nothing.
void Fighter::CheckBufferClientEffect(int32_t client_effect, int32_t left_round, bool has) {
  if (client_effect == kImmunity) Notice(FighterNotice::BufferMianYi, has);
  if (client_effect == kDay && has) Notice(FighterNotice::LangWaiPo_day, left_round);
  if (client_effect == kNight && has) Notice(FighterNotice::LangWaiPo_night, left_round);
}

bool Fighter::HasBufferOfKind(BufferKind kind) const {
  return AnyBase(buffer_dict, [kind](const auto& base) { return base.buffer_sort_id == ToInt(kind); });
}

bool Fighter::HasDebuff() const {
  return AnyBase(buffer_dict, [](const auto& base) { return base.sort_id == kDebuffSort && base.is_can_del == 1; });
}

bool Fighter::HasFantanBuff() const {
  return AnyBase(buffer_dict, [](const auto& base) {
    const auto kind = static_cast<BufferKind>(base.buffer_sort_id);
    return kind >= BufferKind::kFirstRebound && kind <= BufferKind::kLastRebound;
  });
}

bool Fighter::HasReliveBuffer() const {
  return AnyBase(buffer_dict, [](const auto& base) {
    return base.buffer_sort_id == ToInt(BufferKind::kRelive) && base.is_show_on_card == 1;
  });
}

bool Fighter::NeedSanTouLong_BeiDong2() const { return GetSanTouBufferCount() >= kFullDragonStacks; }

// Counts single buffers, not merged groups, so 17 stacks are 17 entries of `buffer_dict`. Any
// other fighter gives 0 and so stays below `kFullDragonStacks`.
int Fighter::GetSanTouBufferCount() const {
  if (!IsSanTouLong()) return 0;
  return buffer_dict.Values().Where([](const auto& buffer) { return buffer->base_id == kDragonStack; }).size();
}

void Fighter::AddRetinue(const Ref<FighterRetinue>& retinue) {
  retinue_dict.Add(retinue->retinue_id, retinue);
  IsRetinueListDirty = true;
}

void Fighter::UpdateRetinue(int32_t retinue_id, int32_t left_round, int32_t hp) {
  IsRetinueListDirty = true;
  const Ref<FighterRetinue> retinue = retinue_dict.Get(retinue_id);
  if (!retinue) return ReportMissing("更新不存在的侍从， aoi_id {0}, retinue_id {1}", retinue_id);
  retinue->left_round = left_round;
  retinue->hp = hp;
}

void Fighter::RemoveRetinue(int32_t retinue_id) {
  IsRetinueListDirty = true;
  if (!retinue_dict.Remove(retinue_id)) ReportMissing("删除不存在的侍从， aoi_id {0}, retinue_id {1}", retinue_id);
}

SharedArray<Ref<FighterRetinue>> Fighter::RetinueList() {
  // Tests and clears the mark in one step. Unlike buffers, retinues are listed one by one.
  if (std::exchange(IsRetinueListDirty, false)) _retinue_list = retinue_dict.Values();
  return _retinue_list;
}

// Silent outside the editor and in fight tests. In `format`, {0} is this fighter's id and {1} the
// missing one.
void Fighter::ReportMissing(std::string_view format, int32_t missing_id) const {
  if (Host::IsEditor() && !Battle::IsFightTesting) Log::LogError(format, id, missing_id);
}

}  // namespace dravik::fight
