#pragma once

#include "base/base.h"

/// The texts of attribute effects: one line for each, whole blocks with their changes marked, and buff lists. A block
/// is a table of effect type to value, or a record whose number fields are named after effect types.
namespace dravik::AttribUtils {

/// Listed first, in this order; every other attribute comes after them.
inline const std::array<std::string_view, 2> s_attrib_orders{"max_hp", "attack"};

bool IsPercEffectType(std::string_view effect_type);
/// The colour an effect is bound to, 0 for any.
int GetColorType(std::string_view effect_type);
std::string GetAttribName(std::string_view effect_type);
/// Whether attribute `a` comes before `b`: in the fixed order of the attributes, the others after them by spelling.
bool SortByAttrib(std::string_view a, std::string_view b);
std::string GetBufferStr(const ValueList& bufferlist, std::string_view separator);
/// One line, or none for a value or an attribute without a name.
Optional<std::string> FormatEffectStr_Line(std::string_view effect_type, const Value& effect_value,
                                           const ValueTable& ht_effect_values, std::string_view split_str,
                                           bool is_only_show_attack_min, bool is_show_name, bool is_has_jiahao,
                                           bool has_value_str);
/// The block's lines, those that differ from `ht_old` wrapped in `color_str`.
std::string FormatEffectStr_Color(const ValueTable& ht, const ValueTable& ht_old, std::string_view split_str,
                                  std::string_view color_str, bool is_show_name, bool is_has_jiahao);
/// A table, or a record whose fields that are not 0 become one.
Array<std::string> FormatEffectStr(const Value& effect_values, std::string_view split_str, bool is_show_name);
std::string GetEffectString(const Value& effecttable, std::string_view separator);
std::string GetEffectString(const Value& effecttable, std::string_view pre, std::string_view separator);

}  // namespace dravik::AttribUtils
