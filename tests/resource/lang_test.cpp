/*
 * Looks texts up in a fresh LocalizationManager: built-in English answers until the table gains
 * the key, and a key found in neither comes back in braces.
 */
#include <gtest/gtest.h>

#include "resource/lang/localization_manager.h"

namespace dravik {
namespace {

TEST(Language, TheTablesTextWinsAndTheClientsOwnKeysFallBackToTheirEnglish) {
  const auto language = New<LocalizationManager>();
  EXPECT_EQ(language->GetString("mcity_price_unknown"), "The price is not known yet; try again in a moment.");
  EXPECT_EQ(language->GetString("no_such_key"), "{no_such_key}");

  language->AddTexts({{"mcity_price_unknown", "Price {0} unknown"}});
  const FormatArg arg[] = {FormatArg(7)};
  EXPECT_EQ(language->GetString("mcity_price_unknown"), "Price {0} unknown");
  // The {0} is filled in when arguments are passed; the line above shows it left as written.
  EXPECT_EQ(language->GetString("mcity_price_unknown", arg), "Price 7 unknown");
  std::string out = "> ";
  language->AppendString(out, "no_such_key", arg);
  EXPECT_EQ(out, "> {no_such_key}");
}

}  // namespace
}  // namespace dravik
