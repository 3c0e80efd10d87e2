/*
 * Drives the hero cards of the fight panel offscreen and checks what they show. The fixture brings
 * up the panel, then AddHero makes a fighter and ties its appearance to the card with the same
 * number. The tests change the fighter, let some frames pass and read the card's nodes, texts and
 * running effects. One test covers the states of a card up to its destruction, the other the
 * change from an assistant to the hero.
 */
#include "battle/control/fight_control.h"
#include "battle/view/hero_fighter_appear.h"
#include "data/entity/hero.h"
#include "tests/battle/battlefield.h"
#include "tests/support/pixels.h"
#include "tests/support/test.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/widgets/list/list.h"

namespace dravik::fight {
namespace {

using mygui_ext::FindChild, mygui_ext::GetText;

class HeroCard : public BattlefieldTest {
 protected:
  HeroCard() : BattlefieldTest(HostOptions::Display::kOffscreen) {
    PluginMM::fight = New<FightControl>();
    _panel->Show();
    EXPECT_TRUE(RunUntil([&] { return _panel->Visible(); }));
  }
  ~HeroCard() override { _panel->Hide(); }

  static Weak<SceneObject> Card(int id) { return Scene::FindObject(Format("heros_item_{0}", id)); }
  static bool Shows(int id, std::string_view node) { return FindChild(Card(id), node)->IsActiveInHierarchy(); }

  // The id picks the card and sets the other values: id 2 gives base id 10102 and 30 energy.
  // Energy is 15 times the id, so five heroes stay below the maximum of 100.
  Ref<Fighter> AddHero(int id, int32_t pre_base_id = 0) {
    const auto hero = fighters.emplace_back(New<Fighter>());
    hero->color_type = hero->id = id;
    hero->res_id = hero->base_id = 10100 + id;
    hero->pre_res_id = hero->pre_base_id = pre_base_id;
    hero->ui_hp = hero->hp = hero->max_hp = hero->max_mp = 100;
    hero->ui_mp = hero->mp = 15 * id;
    hero->appear = New<HeroFighterAppear>(hero);
    hero->HeroAppear()->InitHeroAppear(Card(id));
    return hero;
  }

 private:
  const Ref<MyPanel2> _panel = New<MyPanel2>(PanelSettings{.tree = "fight_panel_a"});
};

TEST_F(HeroCard, ShowsDangerReadinessBuffersAndDeath) {
  const auto hurt = AddHero(1), ready = AddHero(2), buffed = AddHero(3), dead = AddHero(4), queued = AddHero(5);
  // 100 - 69 leaves 31, which is not yet red. One more point makes 30, where the red background is
  // expected.
  hurt->ChangeUIHp(-69);
  Step(2);
  EXPECT_FALSE(Shows(1, "bg_red"));
  hurt->ChangeUIHp(-1);

  // Shown energy alone is not enough: mp is still 30 here, so the effect has to wait until mp is
  // 100 too and SysMp has run.
  ready->ui_mp = 100;
  ready->Notice(FighterNotice::UpdateMp);
  EXPECT_FALSE(Effects().Contains(404040));
  ready->mp = 100;
  ready->SysMp();
  EXPECT_TRUE(Effects().Contains(404040));

  // Ids 2 and 3 share base 502, so three buffers make two icons: a blank one for 501 and one that
  // reads "2".
  for (const int32_t id : {1, 2, 3}) buffed->AddBuffer(New<FighterBuffer>(id, id == 1 ? 501 : 502, 3, 0));
  buffed->Notice(FighterNotice::UpdateBuffer);
  dead->ChangeUIHp(-100);
  dead->appear->PlayDieEffect();
  queued->HeroAppear()->SetWaitingSkillIndex(0);
  RunFor(1.5);

  EXPECT_TRUE(Shows(1, "bg_red") && !Shows(4, "bg_red"));
  // The texts are joined, so "30" also shows that the dead hero's card has no number left.
  EXPECT_EQ(GetText(FindChild(Card(1), "Text")) + GetText(FindChild(Card(4), "Text")), "30");
  EXPECT_EQ(GetText(FindChild(Card(5), "skill_order")), "2");
  const Weak<List> icons = FindChild<List>(Card(3), "buff");
  ASSERT_EQ(icons->ItemCount(), 2);
  EXPECT_EQ(GetText(icons->GetItem(0)) + "," + GetText(icons->GetItem(1)), ",2");
  SavePicture(CaptureFrame(), "hero_cards");

  // A buffer that was there before is not announced again.
  RunFor(2);
  buffed->UpdateBuffer(1, 2);
  buffed->Notice(FighterNotice::UpdateBuffer);
  ready->Notice(FighterNotice::BufferMianYi, true);
  // This reference keeps the card alive after its hero is destroyed, for the calls further down.
  const Ref<HeroFighterAppear> card = ready->HeroAppear();
  for (const Ref<Fighter>& hero : fighters) hero->Destroy();
  EXPECT_THAT(Effects(), testing::IsEmpty());

  // A routine that still holds the card shows nothing on it.
  card->Notice(FighterNotice::BufferMianYi, true);
  card->SetWaitingSkillIndex(1);
  card->PlayShowCard();
  card->SetHeroCardHide();
  card->UpdateUIPostion();
  card->Destroy();
  RunFor(0.2);
  EXPECT_THAT(Effects(), testing::IsEmpty());
  EXPECT_FALSE(card->IsShowCard);
}

TEST_F(HeroCard, TurnsFromTheAssistantToTheHero) {
  const auto hero = AddHero(1, 10102);
  hero->pre_fc = 1000;
  hero->fc = 1200;
  EXPECT_TRUE(Shows(1, "pre_head") && !Shows(1, "head"));
  const Ref<Task> swap = Start(hero->ShowAssist());
  // Stops partway through the reveal, while the gain of 1200 - 1000 = 200 is on the card.
  RunFor(0.4);
  EXPECT_EQ(GetText(FindChild(Card(1), "add_fc")), "200");
  SavePicture(CaptureFrame(), "hero_card_reveal");
  ASSERT_TRUE(RunUntil([&] { return swap->IsDone(); }));
  EXPECT_TRUE(Shows(1, "head") && !Shows(1, "pre_head") && !Shows(1, "fc_node"));
  // The finished reveal resets the assistant's id, which is why a second ShowAssist below reports
  // an error and leaves the hero's head in place.
  EXPECT_EQ(hero->pre_base_id, 0);
  {
    // Once it is the hero's, there is no assistant left to show.
    const ExpectedErrors errors;
    Finish(hero->ShowAssist());
    EXPECT_TRUE(errors.Has("没有助战英雄"));
    EXPECT_TRUE(Shows(1, "head") && !Shows(1, "pre_head"));
  }

  Finish(hero->SetCardVisable(false));
  EXPECT_FALSE(Shows(1, "head") || Shows(1, "hp"));
  Finish(hero->SetCardVisable(true));
  EXPECT_TRUE(Shows(1, "head") && Shows(1, "hp"));
}

}  // namespace
}  // namespace dravik::fight
