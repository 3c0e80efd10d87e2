/*
 * Checks which language rows are offered, in what order, and what a lookup by code gives.
 */
#include "features/role/system/lang_config.h"

#include "tests/support/test.h"

namespace dravik::LangConfig {
namespace {

// Comparing ids in sequence makes the tests catch a wrong order or a repeated row, not just a
// missing one.
Array<std::string> IdsOf(const Array<Ref<LangInfo>>& rows) {
  Array<std::string> ids;
  for (const auto& row : rows) ids.push_back(row->lang_id);
  return ids;
}

TEST(LangConfig, WithoutAListEveryLanguageIsOfferedAndAListKeepsTheTablesOrder) {
  const Array<std::string> all = IdsOf(LangsOf(nullptr));
  ASSERT_EQ(all.size(), 19);
  EXPECT_EQ(all.front(), "cn");
  EXPECT_EQ(all.back(), "cn1");
  // The wanted list only filters: "fr", "en" comes back as "en", "fr", and the unknown "xx" drops
  // out without a gap. An empty list offers nothing, unlike a null one.
  EXPECT_EQ(IdsOf(LangsOf(Array<std::string>{"fr", "en", "xx"})), (Array<std::string>{"en", "fr"}));
  EXPECT_TRUE(LangsOf(Array<std::string>{}).empty());
  EXPECT_EQ(IdsOf(GetValidLangs(false)), all);
}

TEST(LangConfig, TheRussianNameStartsWithALatinLetterAndAnUnknownCodeHasNoRow) {
  EXPECT_EQ(GetLang("ru")->title, "P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9");
  EXPECT_EQ(GetLang("cn1")->title, GetLang("cn")->title);
  EXPECT_FALSE(GetLang("xx"));
}

}  // namespace
}  // namespace dravik::LangConfig
