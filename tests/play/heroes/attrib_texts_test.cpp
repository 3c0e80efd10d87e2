// The texts of attribute effects, with the sample language tables.

#include "battle/fighter/fight_utils.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/hero.h"
#include "features/hero/utils/attrib_utils.h"
#include "features/hero/utils/hero_cards.h"
#include "net/opcodes/character.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using namespace AttribUtils;

class AttribTextsTest : public PlayTest {
 public:
  // Up to the character list, by when the language tables are in.
  void SetUp() override {
    // Doing nothing here leaves the request unanswered, so the login rests in this phase while a
    // test runs.
    sandbox.game.On(C2S::C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID, [](auto&...) {});
    WaitForPhase("get_chlist");
  }
};

TEST_F(AttribTextsTest, TypesSplitIntoNameColourAndPercentage) {
  // A trailing number is the colour, 0 without one, and a perc before it marks a percentage. Both
  // are cut from the name: max_hp_perc_2 gives max_hp, 2 and true.
  const struct {
    std::string_view type, name;
    int color;
    bool perc;
  } cases[] = {{"max_hp_perc_2", "max_hp", 2, true},
               {"max_hp_2", "max_hp", 2, false},
               {"critical_hit", "critical_hit", 0, false},
               {"hp_replay_perc", "hp_replay", 0, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetAttribName(c.type), c.name) << c.type;
    EXPECT_EQ(GetColorType(c.type), c.color) << c.type;
    EXPECT_EQ(IsPercEffectType(c.type), c.perc) << c.type;
  }
  // True means that the first comes before the second. The pairs chain into max_hp, attack,
  // critical_hit, defence, which is not alphabetical.
  EXPECT_TRUE(SortByAttrib("max_hp", "attack"));
  EXPECT_TRUE(SortByAttrib("attack", "critical_hit"));
  EXPECT_TRUE(SortByAttrib("critical_hit", "defence"));
}

// A buff that the tables lack gives no text, and the others of its list theirs: it threw, and the equipment's windows
// and the star tip stopped half drawn.
TEST_F(AttribTextsTest, ABuffWithoutItsRowGivesNoTextAndTheOthersTheirs) {
  const ExpectedErrors errors;
  // The missing buff stands in the middle, so that stopping at it would lose 502 and an empty text
  // would show as a doubled separator.
  const ValueList buffs(Array<Value>{501, 99999, 502});
  const std::string rallied = fight::FightUtils::GetBufferTips(DB::BufferBaseMap[501], 1);
  const std::string burning = fight::FightUtils::GetBufferTips(DB::BufferBaseMap[502], 1);
  EXPECT_EQ(GetBufferStr(buffs, " / "), rallied + " / " + burning);
  EXPECT_EQ(GetBufferStr(ValueList(Array<Value>{99999}), " / "), "");
  // A talent row for star level 9 and colour 9 leads GetTalentStr to the same list, joined there
  // by line breaks.
  const auto talent = New<entity::HeroTalentBase>();
  talent->star_level = 9;
  talent->color = 9;
  talent->buffer_ids = buffs;
  DB::HeroTalentBaseList.push_back(talent);
  EXPECT_EQ(HeroUtils::GetTalentStr(9, 9), rallied + "\n" + burning);
  EXPECT_TRUE(errors.Has("key:99999"));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

TEST_F(AttribTextsTest, BlocksShowRangesAndMarkWhatChanged) {
  const ValueTable block = Value::TableOf({{"min_attack", 100}, {"max_attack", 150}, {"max_hp_perc", 0.05}}).AsTable();
  // Minimum and maximum join into one range, and Health comes first by the attributes' order
  // though the block names it last.
  EXPECT_EQ(FormatEffectStr_Color(block, nullptr, " ", "#00ff00", true, true), "Health % +5%\nAttack +100~150");
  // This form shows the minimum alone.
  EXPECT_EQ(GetEffectString(Value(block), ", "), "Health % +5%, Attack +100");
  const ValueTable old = Value::TableOf({{"min_attack", 90}, {"max_attack", 150}, {"max_hp_perc", 0.05}}).AsTable();
  // Only the minimum moved, from 90 to 100, yet the whole range is coloured; the equal health
  // stays plain.
  EXPECT_EQ(FormatEffectStr_Color(block, old, " ", "#00ff00", true, true),
            "Health % +5%\n<color=#00ff00>Attack +100~150</color>");
  EXPECT_FALSE(FormatEffectStr_Line("unknown", 3, nullptr, " ", false, true, true, true));
  // 0.12345 becomes 12.345 percent, with its three decimals kept.
  EXPECT_EQ(*FormatEffectStr_Line("attack_perc", 0.12345, nullptr, "", false, true, true, true), "Attack %+12.345%");
}

}  // namespace
}  // namespace dravik
