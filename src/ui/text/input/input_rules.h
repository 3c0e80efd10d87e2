#pragma once

#include "base/base.h"

namespace dravik {

/// Each but `Custom` fixes the input type, the keyboard and the validation together.
NAMED_ENUM(ContentType, Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
           Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9);
NAMED_ENUM(TextInputType, Standard = 0, AutoCorrect = 1, Password = 2);
NAMED_ENUM(CharacterValidation, None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5);
NAMED_ENUM(LineType, SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2);
/// For a touch screen. A desktop only stores it.
NAMED_ENUM(KeyboardType, Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3, NumberPad = 4, PhonePad = 5,
           NamePhonePad = 6, EmailAddress = 7);

struct ContentRules {
  /// Absent for `Custom`.
  static Optional<ContentRules> Of(ContentType type);

  bool single_line;
  TextInputType input_type;
  KeyboardType keyboard_type;
  CharacterValidation validation;
};

/// What to insert at `position` when the character is typed there, or 0 for nothing.
char16_t ValidateCharacter(CharacterValidation validation, std::u16string_view text, int position, char16_t character);

}  // namespace dravik
