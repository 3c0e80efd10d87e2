// The collection book as the server's answers leave it: a whole book, its partial refreshes and claims, the red dot
// and the total bonus that the control reads from it, and what a restart keeps.

#include "features/hero/book/tujian_model.h"

#include "core/app/base_app.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "features/hero/tujian_messages.h"
#include "features/hero/utils/attrib_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

using namespace PackCollectPicture;
using Heroes = std::initializer_list<std::pair<int32_t, int32_t>>;

Ref<picture_item_info> Picture(int32_t id, int32_t add_attrs, Heroes heroes) {
  return Make<picture_item_info>([&](auto& p) {
    p.picture_id = id;
    p.add_attrs = add_attrs;
    Array<Ref<picture_hero>> list;
    for (const auto& [hero_id, status] : heroes) {
      list.push_back(Make<picture_hero>([&](auto& h) {
        h.hero_id = hero_id;
        h.status = status;
      }));
    }
    p.hero_list = list;
  });
}

template <class Reply>
void Deliver(const Ref<Reply>& reply) {
  OpcodeMap::DispatchProbuf(ToInt(Reply::kOpcode), reply);
}

template <class Reply>
void DeliverPictures(Array<Ref<picture_item_info>> pictures) {
  Deliver(Make<Reply>([&](auto& r) { r.pictures = std::move(pictures); }));
}

void DeliverClaim(int32_t picture_id, int32_t hero_id) {
  Deliver(Make<M2C_COLLECTPICTURE_GET_REWARD>([&](auto& r) {
    r.picture_id = picture_id;
    r.hero_id = hero_id;
  }));
}

/// The started client with the sample tables; the book's answers reach the model as if from the server.
class TuJianModelTest : public Panels {
 public:
  /// Once the modules stand.
  void Start() {
    if (!PluginMM::character->model->Character) PluginMM::character->model->Character = New<entity::Character>();
    OpenEveryFeature();
    model().TujianInfo = nullptr;
    model().EventUpdate.AddLisenter(Unowned([this] { heard.push_back(0); }));
    model().EventTujianUpdate.AddLisenter(Unowned([this](int32_t picture) { heard.push_back(picture); }));
  }

  static TuJianModel& model() { return *PluginMM::tujian->model; }
  static TuJianControl& control() { return *PluginMM::tujian; }
  static const Array<Ref<picture_item_info>>& pictures() { return *model().TujianInfo->pictures; }
  static int32_t StatusOf(int32_t picture_id, int32_t hero_id) {
    for (const auto& picture : pictures()) {
      if (picture->picture_id != picture_id) continue;
      for (const auto& hero : picture->hero_list) {
        if (hero->hero_id == hero_id) return hero->status;
      }
    }
    return -1;
  }

  /// The picture ids the events named, 0 for the whole book's.
  Array<int32_t> heard;
};

TEST_F(TuJianModelTest, ARefreshPatchesKnownPicturesInPlaceAndAppendsNewOnesOnceTheBookIsHere) {
  Start();
  // Before the whole book, a refresh is dropped and nobody hears of it.
  DeliverPictures<M2C_COLLECTPICTURE_REFRESH_INFO>({Picture(1, 0, {{10101, 1}})});
  EXPECT_EQ(model().TujianInfo, nullptr);
  EXPECT_TRUE(heard.empty());

  DeliverPictures<M2C_COLLECTPICTURE_GET_INFO>({Picture(1, 0, {{10101, 0}, {10102, 0}}), Picture(2, 0, {{10103, 2}})});
  EXPECT_EQ(heard, Array<int32_t>{0});
  const Ref<picture_item_info> first = pictures()[0];

  // A known picture keeps its object and its place; a new one goes to the end; each picture is told of in turn.
  heard.clear();
  DeliverPictures<M2C_COLLECTPICTURE_REFRESH_INFO>({Picture(9, 0, {{10202, 1}}), Picture(1, 1, {{10101, 1}})});
  ASSERT_EQ(pictures().size(), 3);
  EXPECT_EQ(pictures()[0], first);
  EXPECT_EQ(pictures()[0]->add_attrs, 1);
  EXPECT_EQ(pictures()[0]->hero_list->size(), 1) << "the refreshed list replaces the known one whole";
  EXPECT_EQ(StatusOf(1, 10101), 1);
  EXPECT_EQ(pictures()[1]->picture_id, 2);
  EXPECT_EQ(pictures()[2]->picture_id, 9);
  EXPECT_EQ(heard, (Array<int32_t>{9, 1}));

  // A whole book replaces the patched one.
  DeliverPictures<M2C_COLLECTPICTURE_GET_INFO>({Picture(2, 0, {{10103, 1}})});
  ASSERT_EQ(pictures().size(), 1);
  EXPECT_EQ(StatusOf(2, 10103), 1);
}

TEST_F(TuJianModelTest, AClaimMarksItsHeroTellsThePictureThenTheBookAndShowsThePicturesReward) {
  Start();
  const auto reward_shown = [] {
    const Ref<CommonRewardPanel> panel = UIManager::FindPanel<CommonRewardPanel>();
    return panel && panel->IsShow();
  };
  DeliverClaim(1, 10101);
  EXPECT_TRUE(heard.empty()) << "no book yet";

  DeliverPictures<M2C_COLLECTPICTURE_GET_INFO>({Picture(1, 0, {{10101, 1}, {10102, 2}}),
                                                Make<picture_item_info>([](auto& p) { p.picture_id = 2; }),
                                                Picture(9, 0, {{10103, 1}})});
  {  // A picture that the table lacks is claimed and told of, and its reward, which no row gives, is logged as missing.
    const ExpectedErrors errors;
    heard.clear();
    DeliverClaim(9, 10103);
    RunFor(0.3);
    EXPECT_EQ(StatusOf(9, 10103), 2);
    EXPECT_EQ(heard, (Array<int32_t>{9, 0}));
    EXPECT_FALSE(reward_shown());
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_TRUE(errors.Has("picture 9"));
  }
  for (const auto& [picture, hero, why] :
       {std::tuple{7, 10101, "a picture the book lacks"}, std::tuple{2, 10103, "a picture without heroes"},
        std::tuple{1, 10103, "a hero that the picture lacks"}}) {
    heard.clear();
    DeliverClaim(picture, hero);
    RunFor(0.3);
    EXPECT_TRUE(heard.empty()) << why;
    EXPECT_FALSE(reward_shown()) << why;
  }

  for (const int32_t hero : {10101, 10102}) {  // Waiting, then one already claimed: both are shown.
    heard.clear();
    DeliverClaim(1, hero);
    EXPECT_EQ(StatusOf(1, hero), 2) << hero;
    EXPECT_EQ(heard, (Array<int32_t>{1, 0})) << hero;
    WaitUntil("the reward", reward_shown);
    const CommonRewardSetup& setup = UIManager::FindPanel<CommonRewardPanel>()->setup;
    EXPECT_EQ(setup.title, Lang::GetString("task_tip11"));
    EXPECT_EQ(setup.buttonstr, Lang::GetString("task_tip12"));
    EXPECT_EQ(setup.get_status, CommonRewardPanel::kClaimable);
    EXPECT_FALSE(setup.showclose);
    ASSERT_EQ(setup.equiplist->size(), 1);  // Picture 1 gives twenty of 21011702.
    EXPECT_EQ((*setup.equiplist)[0]->equip_id, 21011702);
    EXPECT_EQ((*setup.equiplist)[0]->stack_num, 20);
    UIManager::FindPanel<CommonRewardPanel>()->Hide();
    WaitUntil("the reward closed", [&] { return !reward_shown(); });
  }
}

TEST_F(TuJianModelTest, TheRedDotWantsTheFeatureTheBookAndAHeroWaitingForItsClaim) {
  Start();
  EXPECT_FALSE(control().HasTujianReddot()) << "no book";
  DeliverPictures<M2C_COLLECTPICTURE_GET_INFO>({});
  EXPECT_FALSE(control().HasTujianReddot()) << "no pictures";
  DeliverPictures<M2C_COLLECTPICTURE_GET_INFO>({Picture(1, 0, {{10101, 2}, {10102, 0}})});
  EXPECT_FALSE(control().HasTujianReddot()) << "nothing to claim";
  DeliverPictures<M2C_COLLECTPICTURE_REFRESH_INFO>({Picture(3, 0, {{10202, 1}})});
  EXPECT_TRUE(control().HasTujianReddot());
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_HERO_TUJIAN)->is_open = false;
  EXPECT_FALSE(control().HasTujianReddot()) << "the book locked";
}

TEST_F(TuJianModelTest, TheTotalBonusSumsThePicturesInForceThatTheTableHas) {
  Start();
  const auto text = [] { return AttribUtils::GetEffectString(Value(PluginMM::tujian->GetTotalEffect()), "\n"); };
  EXPECT_EQ(text(), "") << "no book";
  // The table gives picture 1 attack 10, picture 2 max_hp 50 and picture 3 defence 8; it has no picture 9.
  DeliverPictures<M2C_COLLECTPICTURE_GET_INFO>({Picture(1, 0, {}), Picture(2, 0, {})});
  EXPECT_EQ(text(), "") << "none in force";
  DeliverPictures<M2C_COLLECTPICTURE_REFRESH_INFO>({Picture(2, 1, {}), Picture(3, 1, {}), Picture(9, 1, {})});
  const Ref<entity::Effects> total = control().GetTotalEffect();
  EXPECT_EQ(total->max_hp, 50);
  EXPECT_EQ(total->defence, 8);
  EXPECT_EQ(total->attack, 0);
  EXPECT_NE(control().GetTotalEffect(), total) << "a new record each time";
}

// Only a reconnection, the same player's, keeps the book; any other restart waits for the next player's.
TEST_F(TuJianModelTest, OnlyAReconnectionKeepsTheBookAcrossARestart) {
  Start();
  for (const auto [type, kept] :
       {std::pair{RestartType::Reconnect, true}, std::pair{RestartType::ChangeAccount, false},
        std::pair{RestartType::ChangeChar, false}, std::pair{RestartType::ChangeServer, false}}) {
    DeliverPictures<M2C_COLLECTPICTURE_GET_INFO>({Picture(1, 0, {{10101, 1}})});
    BaseApp::restart_type = type;
    model().OnRestart();
    BaseApp::restart_type = RestartType::None;
    EXPECT_EQ(model().TujianInfo != nullptr, kept) << static_cast<int>(type);
    EXPECT_EQ(control().HasTujianReddot(), kept) << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace dravik
