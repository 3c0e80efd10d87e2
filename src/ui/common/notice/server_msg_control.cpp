/*
 * Turns an answer from the server into text that the player reads. A reply with an info id goes
 * from the network callback to the notice control, which comes back here for the wording through
 * the parser template in the header. There the brace references in each parameter are resolved
 * against the data tables first, and the finished values are then put into the numbered places of
 * the text.
 */
#include "ui/common/notice/server_msg_control.h"

#include <charconv>

#include "core/module/base_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/entity/all.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/common.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "util/text/string_utils.h"

namespace dravik {

void ServerMsgModel::OnAppInit() { OpcodeMap::AddCallback(this, &ServerMsgModel::RecvM2CCommonOK); }

void ServerMsgModel::RecvM2CCommonOK(Ref<PackCommon::M2C_COMMON_OK> reply) {
  if (reply && reply->info_id.has_value()) BaseMM::notice->ShowError(reply->info_id, reply->info_params);
}

Optional<std::string> ServerMsgModel::ParseServerMessage(std::string_view val) {
  return StringUtils2::ReplaceBrace(val, ParseServerMessageParam);
}

std::string ServerMsgModel::FillVars(std::string_view str, const Array<std::string>& values) {
  constexpr std::string_view kOpen = "[var";
  std::string out;
  out.reserve(str.size());
  size_t copied = 0;
  for (size_t at = str.find(kOpen); at != str.npos; at = str.find(kOpen, at + 1)) {
    const size_t digits_at = at + kOpen.size();
    const size_t close = str.find(']', digits_at);
    if (close == str.npos) break;
    const std::string_view digits = str.substr(digits_at, close - digits_at);
    // Only the numbers as the server writes them: no sign, no leading zero.
    uint32_t number = 0;
    // Nine digits at most keep the number below the limit of uint32_t, so the parse cannot
    // overflow. A rejected tag stays in the output as written, because `copied` does not move.
    if (digits.empty() || digits.size() > 9 || digits[0] == '0') continue;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ptr != digits.data() + digits.size())
      continue;
    if (number > static_cast<uint32_t>(values.size())) continue;
    out.append(str, copied, at - copied);
    // With "a[var2]b" and the values "x" and "y", this appends "y" after "a", and the tail gives
    // "ayb".
    out += values[number - 1];
    copied = close + 1;
    at = close;
  }
  out.append(str, copied);
  return out;
}

Optional<std::string> ServerMsgModel::ParseServerMessageParam(const std::string& str) {
  const Array<std::string> parts = Split(str, ':');
  const std::string& key = parts[0];
  // Parsed only once a key matches, so an unknown kind comes back absent whatever follows its
  // colon.
  const auto id = [&] { return Parse<int32_t>(parts[1]); };
  if (key == "equip_title") return DB::EquipBaseDic[id()]->title;
  if (key == "arena_title") return DB::ArenaLevelMap[id()]->title;
  if (key == "hero_title") return DB::HeroBaseMap[id()]->title;
  if (key == "gang_job_title") return Lang::GetString(Format("gang_job_{0}", id()));
  if (key == "monster_title") return DB::MonsterBaseMap[id()]->title;
  if (key == "activity_title") return DB::ActiveEntraceBaseMap[id()]->title;
  return {};
}

}  // namespace dravik
