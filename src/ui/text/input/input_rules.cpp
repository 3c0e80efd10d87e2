/*
 * Decides, one unit at a time, what may enter a string, and holds the settings that go with each
 * content type. ValidateCharacter picks the check and answers with the unit to insert, or 0.
 * InputField::Append asks it when no callback is set and the field is enabled. The checks keep no
 * state and see only the string, the position and the new unit, so unfinished input such as a lone
 * minus passes. Only the name check may change a unit instead of just keeping or refusing it.
 */
#include "ui/text/input/input_rules.h"

#include "ui/widgets/core/misc.h"

namespace dravik {
namespace {

constexpr std::u16string_view kEmailSpecialCharacters = u"!#$%&'*+-/=?^_`{|}~";
constexpr int kCaseDistance = u'a' - u'A';

/// In the order of the content types.
constexpr ContentRules kContentRules[] = {
    {false, TextInputType::Standard, KeyboardType::Default, CharacterValidation::None},
    {false, TextInputType::AutoCorrect, KeyboardType::Default, CharacterValidation::None},
    {true, TextInputType::Standard, KeyboardType::NumberPad, CharacterValidation::Integer},
    {true, TextInputType::Standard, KeyboardType::NumbersAndPunctuation, CharacterValidation::Decimal},
    {true, TextInputType::Standard, KeyboardType::ASCIICapable, CharacterValidation::Alphanumeric},
    {true, TextInputType::Standard, KeyboardType::Default, CharacterValidation::Name},
    {true, TextInputType::Standard, KeyboardType::EmailAddress, CharacterValidation::EmailAddress},
    {true, TextInputType::Password, KeyboardType::Default, CharacterValidation::None},
    {true, TextInputType::Password, KeyboardType::NumberPad, CharacterValidation::Integer},
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLower(char16_t c) { return c >= u'a' && c <= u'z'; }
bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool IsAlphanumeric(char16_t c) { return IsDigit(c) || IsLower(c) || IsUpper(c); }
bool IsNameBreak(char16_t c) { return c == u' ' || c == u'\''; }
bool Holds(std::u16string_view text, char16_t c) { return text.find(c) != text.npos; }

/// The characters at the position and after it, or the last one in their place.
std::pair<char16_t, char16_t> Neighbours(std::u16string_view text, int position) {
  // The space makes the first letter of an empty name count as the start of a word.
  if (text.empty()) return {u' ', u'\n'};
  const int last = static_cast<int>(text.size()) - 1;
  // In "ab", position 0 gives a and b. Position 2, the end, gives b twice, so while typing at the
  // end both values are the character before the caret.
  return {text[Clamp(position, 0, last)], text[Clamp(position + 1, 0, last)]};
}

bool FitsNumber(std::u16string_view text, int position, char16_t c, bool allows_point) {
  // Nothing may go in front of a minus: in "-5" a 3 is refused at 0 but taken at 1, which gives
  // "-35".
  if (position == 0 && text.starts_with(u'-')) return false;
  return IsDigit(c) || (c == u'-' && position == 0) || (c == u'.' && allows_point && !Holds(text, c));
}

bool FitsEmailAddress(std::u16string_view text, int position, char16_t c) {
  const auto [first, second] = Neighbours(text, position);
  if (c == u'@') return !Holds(text, c);
  // At the end of "a." both values are the point, so a second one is refused.
  if (c == u'.') return first != c && second != c;
  return IsAlphanumeric(c) || Holds(kEmailSpecialCharacters, c);
}

// Only the letters A to Z change case: the game carries no case table for other scripts, whose letters stay as typed.
char16_t FitToName(std::u16string_view text, int position, char16_t c) {
  const auto [first, second] = Neighbours(text, position);
  // Typed at the end of the string, "john sMITH" comes out as "John Smith": a letter after a space
  // is raised here, and a capital after a letter is lowered by the next line.
  if (IsLower(c) && first == u' ') return c - kCaseDistance;
  if (IsUpper(c) && !IsNameBreak(first)) return c + kCaseDistance;
  // A name holds one apostrophe at most, and an empty one cannot start with it, because Neighbours
  // then reports a space.
  if (c == u'\'') return first != u' ' && !Holds(text, c) ? c : 0;
  if (c == u' ') return !IsNameBreak(first) && !IsNameBreak(second) ? c : 0;
  return Misc::IsLetterOrDigit(c) && !IsDigit(c) ? c : 0;
}

}  // namespace

Optional<ContentRules> ContentRules::Of(ContentType type) {
  // The enum value is the index. The rows run from 0 to 8, so Custom, which is 9, has none, and a
  // new type needs its row at the matching place.
  if (static_cast<size_t>(type) >= std::size(kContentRules)) return std::nullopt;
  return kContentRules[ToInt(type)];
}

char16_t ValidateCharacter(CharacterValidation validation, std::u16string_view text, int position, char16_t character) {
  switch (validation) {
    case CharacterValidation::None: return character;
    case CharacterValidation::Integer: return FitsNumber(text, position, character, false) ? character : 0;
    case CharacterValidation::Decimal: return FitsNumber(text, position, character, true) ? character : 0;
    case CharacterValidation::Alphanumeric: return IsAlphanumeric(character) ? character : 0;
    case CharacterValidation::Name: return FitToName(text, position, character);
    case CharacterValidation::EmailAddress: return FitsEmailAddress(text, position, character) ? character : 0;
  }
  // Reached only by a value outside the enumeration, for which nothing is inserted.
  return 0;
}

}  // namespace dravik
