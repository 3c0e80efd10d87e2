/*
 * Turns attribute effects into display text. An effect type is a string that holds the attribute
 * name and may carry a percentage mark or a colour number behind underscores; the small parsers
 * take it apart. `FormatEffectStr_Line` joins those pieces with the language texts into one line,
 * and the block functions sort a table's keys, call it for each and join or collect the results.
 * Attributes without a language text drop out there, so callers must expect fewer lines than keys.
 */
#include "features/hero/utils/attrib_utils.h"

#include "battle/fighter/fight_utils.h"
#include "data/db/tables/heroes/skill.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"

namespace dravik::AttribUtils {

namespace {

size_t PercAt(std::string_view effect_type) {
  // Searching from index 1 keeps a string that begins with `_perc` from matching there, so a match
  // has a name in front of it.
  const size_t at = effect_type.find("_perc", 1);
  return at;
}

Array<std::string_view> Parts(std::string_view effect_type) {
  Array<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = effect_type.find('_', start);
    // The last part runs to the end of the string, since `npos` as a length takes the rest. Text
    // without an underscore still gives one part.
    parts.push_back(effect_type.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

int OrderOf(std::string_view attribute) {
  for (int i = 0; i < s_attrib_orders.size(); ++i) {
    if (s_attrib_orders[i] == attribute) return i;
  }
  // Attributes outside the fixed list share this rank, and `SortByAttrib` then orders them by
  // spelling. Only an exact match ranks: `attack_perc` lands here, not beside `attack`.
  return 999;
}

/// A percentage of three decimals at most, in its shortest form.
std::string Percent(double value) {
  // 0.123456 becomes 12345.6, rounds to 12346 and gives 12.346%.
  const double rounded = std::nearbyint(value * 100 * 1000) / 1000;
  std::string text = Format("{0}", rounded);
  return text + "%";
}

/// The keys of a table, in the attributes' fixed order when `by_attribute`, else by their spelling.
Array<std::string> SortedKeys(const ValueTable& table, bool by_attribute) {
  Array<std::string> keys;
  for (const auto& [key, value] : table) keys.push_back(key);
  keys.Sort(
      [by_attribute](const std::string& a, const std::string& b) { return by_attribute ? SortByAttrib(a, b) : a < b; });
  return keys;
}

ValueTable TableOf(const Value& effect_values) {
  // A table passes through as it is, zeros included; only a record has its zero and non-number
  // fields left out. Anything else gives null, which `FormatEffectStr` turns into an empty list.
  if (effect_values.IsTable()) return effect_values.AsTable();
  const Ref<Record> record = effect_values.As<Record>();
  if (!record) return nullptr;
  ValueTable table = ValueTable::Make();
  for (const FieldInfo& field : record->Type().Fields()) {
    if (field.type->kind > FieldKind::kDouble) continue;
    const Value value = field.Get(*record);
    if (value.To<double>() != 0) table->Set(std::string(field.name), value);
  }
  return table;
}

}  // namespace

bool IsPercEffectType(std::string_view effect_type) { return PercAt(effect_type) != std::string_view::npos; }

int GetColorType(std::string_view effect_type) {
  const Array<std::string_view> parts = Parts(effect_type);
  if (parts.size() < 2) return 0;
  return TryParse<int>(parts.back()).value_or(0);
}

std::string GetAttribName(std::string_view effect_type) {
  if (const size_t at = PercAt(effect_type); at != std::string_view::npos)
    return std::string(effect_type.substr(0, at));
  const Array<std::string_view> parts = Parts(effect_type);
  // The suffix is cut only when it is a number of 1 or more, so `attack_3` becomes `attack` while
  // `max_hp` stays whole.
  if (parts.size() >= 2 && TryParse<int>(parts.back()).value_or(0) >= 1) {
    return std::string(effect_type.substr(0, effect_type.size() - parts.back().size() - 1));
  }
  return std::string(effect_type);
}

bool SortByAttrib(std::string_view a, std::string_view b) {
  const int order_a = OrderOf(a);
  const int order_b = OrderOf(b);
  if (order_a != order_b) return order_a < order_b;
  return a < b;
}

std::string GetBufferStr(const ValueList& bufferlist, std::string_view separator) {
  // A buff whose row the table lacks (its look-up logs it) gives no text.
  std::string text;
  for (const Value& buffer : bufferlist) {
    const Ref<entity::BufferBase> buff = DB::BufferBaseMap[buffer.To<int32_t>()];
    if (!buff) continue;
    // Tests the text and not the position, so a skipped buff leaves no stray separator.
    if (!text.empty()) text += separator;
    text += fight::FightUtils::GetBufferTips(buff, 1);
  }
  return text;
}

Optional<std::string> FormatEffectStr_Line(std::string_view effect_type, const Value& effect_value,
                                           const ValueTable& ht_effect_values, std::string_view split_str,
                                           bool is_only_show_attack_min, bool is_show_name, bool is_has_jiahao,
                                           bool has_value_str) {
  if (effect_value.IsNone()) return {};
  const std::string name = GetAttribName(effect_type);
  const int color = GetColorType(effect_type);
  const bool perc = IsPercEffectType(effect_type);
  const std::string key = "equip_attrib_" + name;
  if (!Lang::Contains(key)) return {};
  std::string label = Lang::GetString(key);
  // A colour wins over the percentage label, though the value itself is still written as a
  // percentage.
  if (color > 0) label = Lang::GetString("equip_attrib_percent_color_desc", LangUtils::GetHeroColor(color), label);
  else if (perc) label = Lang::GetString("equip_attrib_percent_desc", label);
  std::string value = perc ? Percent(effect_value.To<double>()) : effect_value.ToString();
  // The maximum gets no line of its own: the `min_attack` line can show both as a range, such as
  // 10~20, when it has the table.
  if (effect_type.starts_with("max_attack")) return {};
  if (effect_type.starts_with("min_attack") && ht_effect_values) {
    value = is_only_show_attack_min
                ? ht_effect_values->Get("min_attack").ToString()
                : Format("{0}~{1}", ht_effect_values->Get("min_attack"), ht_effect_values->Get("max_attack"));
  }
  const std::string shown = is_show_name ? label : std::string();
  if (!has_value_str) return shown;
  return Format("{0}{1}{2}{3}", shown, split_str, is_has_jiahao ? "+" : "", value);
}

std::string FormatEffectStr_Color(const ValueTable& ht, const ValueTable& ht_old, std::string_view split_str,
                                  std::string_view color_str, bool is_show_name, bool is_has_jiahao) {
  if (ht.empty()) return {};
  const Array<std::string> keys = SortedKeys(ht, true);
  std::string text;
  for (int i = 0; i < keys.size(); ++i) {
    const std::string& key = keys[i];
    const Optional<std::string> line =
        FormatEffectStr_Line(key, ht->Get(key), ht, split_str, false, is_show_name, is_has_jiahao, true);
    if (!line) continue;
    // Without an old table nothing is marked. With one, a key it lacks counts as changed, and the
    // comparison is made on the finished texts: a difference too small to show is not marked,
    // while a new `max_attack` alone marks the `min_attack` line.
    bool same = !ht_old;
    if (ht_old && ht_old->Contains(key)) {
      same = FormatEffectStr_Line(key, ht_old->Get(key), ht_old, split_str, false, is_show_name, is_has_jiahao, true) ==
             line;
    }
    text += same ? *line : Format("<color={0}>{1}</color>", color_str, *line);
    if (i + 1 < keys.size()) text += "\n";
  }
  return text;
}

Array<std::string> FormatEffectStr(const Value& effect_values, std::string_view split_str, bool is_show_name) {
  Array<std::string> lines;
  const ValueTable table = TableOf(effect_values);
  if (!table) return lines;
  for (const std::string& key : SortedKeys(table, false)) {
    if (auto line = FormatEffectStr_Line(key, table->Get(key), table, split_str, is_show_name, true, true, true)) {
      lines.push_back(std::move(*line));
    }
  }
  return lines;
}

std::string GetEffectString(const Value& effecttable, std::string_view separator) {
  return GetEffectString(effecttable, "", separator);
}

std::string GetEffectString(const Value& effecttable, std::string_view pre, std::string_view separator) {
  if (effecttable.IsNone()) return {};
  std::string text;
  for (const std::string& line : FormatEffectStr(effecttable, " ", true)) {
    if (!text.empty()) text += separator;
    text += std::string(pre) + line;
  }
  return text;
}

}  // namespace dravik::AttribUtils
