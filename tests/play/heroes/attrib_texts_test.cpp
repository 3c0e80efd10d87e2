// The texts of attribute effects, with the sample language tables.

#include "features/hero/utils/attrib_utils.h"
#include "net/opcodes/character.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using namespace AttribUtils;

class AttribTextsTest : public PlayTest {
 public:
  // Up to the character list, by when the language tables are in.
  void SetUp() override {
    sandbox.game.On(C2S::C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID, [](auto&...) {});
    WaitForPhase("get_chlist");
  }
};

TEST_F(AttribTextsTest, TypesSplitIntoNameColourAndPercentage) {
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
  EXPECT_TRUE(SortByAttrib("max_hp", "attack"));
  EXPECT_TRUE(SortByAttrib("attack", "critical_hit"));
  EXPECT_TRUE(SortByAttrib("critical_hit", "defence"));
}

TEST_F(AttribTextsTest, BlocksShowRangesAndMarkWhatChanged) {
  const ValueTable block = Value::TableOf({{"min_attack", 100}, {"max_attack", 150}, {"max_hp_perc", 0.05}}).AsTable();
  EXPECT_EQ(FormatEffectStr_Color(block, nullptr, " ", "#00ff00", true, true), "Health % +5%\nAttack +100~150");
  EXPECT_EQ(GetEffectString(Value(block), ", "), "Health % +5%, Attack +100");
  const ValueTable old = Value::TableOf({{"min_attack", 90}, {"max_attack", 150}, {"max_hp_perc", 0.05}}).AsTable();
  EXPECT_EQ(FormatEffectStr_Color(block, old, " ", "#00ff00", true, true),
            "Health % +5%\n<color=#00ff00>Attack +100~150</color>");
  EXPECT_FALSE(FormatEffectStr_Line("unknown", 3, nullptr, " ", false, true, true, true));
  EXPECT_EQ(*FormatEffectStr_Line("attack_perc", 0.12345, nullptr, "", false, true, true, true), "Attack %+12.345%");
}

}  // namespace
}  // namespace dravik
