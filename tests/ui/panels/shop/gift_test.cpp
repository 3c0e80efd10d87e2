#include "data/db/tables/gift.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "features/activity/activity_open_messages.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/bag/item_utils.h"
#include "features/gift/gift_control.h"
#include "features/gift/gift_messages.h"
#include "features/gift/gift_panels.h"
#include "features/gift/offers/active_gift_panels.h"
#include "features/gift/offers/offer_panels.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/skill/skill_tip_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_messages.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/shop/charge.h"
#include "net/opcodes/shop/gift.h"
#include "net/opcodes/shop/shop.h"
#include "net/records/active.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/events/event_system.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kHour = 3600;
/// The harvest activity, whose gifts a calendar shows.
constexpr int kHarvest = 9;

/// The timed packs open for three more days, and the rookie gift.
void OpenOffers() {
  const int close = TimeUtils::GetServerTimeSec() + 3 * 24 * kHour;
  const auto entry = [close](int sort, int item) {
    return Make<PackActivityOpen::activityOpenInfo>([&](auto& r) {
      r.sort_id = sort;
      r.subclass_id = item;
      r.open_status = 1;
      r.close_time = close;
    });
  };
  const auto list = Make<PackActivityOpen::M2C_GET_ACTIVITY_OPEN_LIST>(
      [&](auto& r) { r.info_list = Array{entry(1, 50), entry(1, 60), entry(1, 68), entry(1, 130), entry(3, 0)}; });
  OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
}

/// The pack bought that many times in this period.
void Bought(int gift_id, int times) {
  OpenOffers();
  DB::GiftBaseMap[gift_id]->have_buy_num = times;
}

void FirstCharge(int status) {
  PluginMM::charge->model->first_reward_info = Make<PackVoucherMall::M2C_FIRST_VOUCHER_INFO>([&](auto& r) {
    r.first_voucher_status = status;
    r.end_time = TimeUtils::GetServerTimeSec() + 3 * 24 * kHour;
  });
}

int64_t SecondsOfUtc(DateTime time) { return static_cast<int64_t>((time - DateTime::UnixEpoch()).TotalSeconds()); }

/// The top-right bar's rule for its offers, which opens no window of its own, so it is no panel row.
class TopRightOffers : public Panels {};

// The top-right bar offers a pack while its activity is open and it is not bought out; a limit of none never is.
TEST_F(TopRightOffers, CloseOnceBoughtOutOrOutOfTheirActivity) {
  OpenOffers();
  const Ref<entity::GiftBase> gift = DB::GiftBaseMap[60];
  const struct {
    int32_t buy_times, bought;
    bool open;
  } cases[] = {{0, 5, true}, {2, 1, true}, {2, 2, false}, {1, 3, false}};
  for (const auto& c : cases) {
    gift->buy_times = c.buy_times;
    gift->have_buy_num = c.bought;
    EXPECT_EQ(TopRightLogic::IsGiftOfferOpen(TopRightMenuType::SummonSS, 60), c.open) << c.bought << "/" << c.buy_times;
  }
  gift->buy_times = 0;
  const auto list = Make<PackActivityOpen::M2C_GET_ACTIVITY_OPEN_LIST>(
      [&](auto& r) { r.info_list = Array<Ref<PackActivityOpen::activityOpenInfo>>(); });
  OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
  EXPECT_FALSE(TopRightLogic::IsGiftOfferOpen(TopRightMenuType::SummonSS, 60));
}

PANEL_ROW(FirstChargePanel2) {
  FirstCharge(0);
  return ShowNew<FirstChargePanel2>();
}

PANEL_ROW(FirstChargePanel2_Paid) {
  FirstCharge(1);
  return ShowNew<FirstChargePanel2>();
}

/// The fifth pack bought once of its three, the first bought out.
PANEL_ROW(MultiLevelFirstChargePanel) {
  Bought(201, 1);
  Bought(205, 1);
  return ShowNew<MultiLevelFirstChargePanel>();
}

// The rewards show whole at every level, with the quality marks that stand out at their top left: the list's view,
// narrower than a reward, cut off the reward's left edge and more of its mark.
TEST_F(Panels, MultiLevelFirstChargePanel_ShowsItsRewardsAndTheirMarksWhole) {
  const auto panel = Cast<MyPanel2>(OpenMultiLevelFirstChargePanel());
  WaitUntilShown(panel);
  int marks = 0;
  for (int level = 1; level <= 5; ++level) {
    const Weak<SceneObject> rewards = panel->FindChild(Format("level{0}/add_items", level));
    for (int i = 0; i < rewards->ChildCount(); ++i) {
      const Weak<SceneObject> box = mygui_ext::FindChild(rewards->Child(i), "box");
      if (!box->IsActiveInHierarchy()) continue;
      EXPECT_TRUE(UncutByMasks(*box)) << "level " << level << ", reward " << i;
      const Weak<SceneObject> quality = mygui_ext::FindChild(box, "quality");
      if (!quality->IsActiveInHierarchy()) continue;
      EXPECT_TRUE(UncutByMasks(*quality)) << "level " << level << ", reward " << i;
      ++marks;
    }
  }
  EXPECT_GE(marks, 10);
}

PANEL_ROW(SummonSSPanel) {
  Bought(60, 0);
  return ShowNew<SummonSSPanel>();
}

PANEL_ROW(SummonSSPanel_SoldOut) {
  Bought(60, 1);
  return ShowNew<SummonSSPanel>();
}

PANEL_ROW(MultiGiftPanel) {
  Bought(343, 1);
  return MultiGiftPanel::ShowPanel(Array{DB::GiftBaseMap[341], DB::GiftBaseMap[342], DB::GiftBaseMap[343]});
}

/// Ready, two of three, taken and not begun; the bar at 40 of 100 towards an unowned hero.
PANEL_ROW(ChargeAchievePanel) {
  const auto detail = [](int id, int value, int target, int status, int reset) {
    return Make<PackVoucherAchieve::VoucherDetail>([&](auto& r) {
      r.id = id;
      r.value = value;
      r.target = target;
      r.status = static_cast<uint8_t>(status);
      r.reset_time = reset;
    });
  };
  const int now = TimeUtils::GetServerTimeSec();
  PluginMM::charge->model->voucher_achieve_info = Make<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN>([&](auto& r) {
    r.is_open = 1;
    r.get_hero_status = 0;
    r.datas = Array{detail(1, 300, 300, 1, 0), detail(2, 2, 3, 0, 0), detail(3, 1, 1, 2, 0),
                    detail(4, 0, 500, 0, now + 5 * kHour)};
    r.end_time = now + 3 * 24 * kHour;
    r.cur_score = 40;
    r.target_score = 100;
    r.award_hero_id = 11407;
  });
  return ShowNew<ChargeAchievePanel>();
}

PANEL_ROW(ChargeHeroSPanel) {
  Bought(50, 0);
  return ShowNew<ChargeHeroSPanel>();
}

/// The chosen hero is owned already: its tick in the list, and the price greyed.
PANEL_ROW(ChargeHeroSPanel_Owned) {
  Bought(50, 0);
  const int32_t hero_id = DB::GiftDiyHeroList[0]->hero_id;
  if (!PluginMM::hero->model->HasHeroByheroid(hero_id)) {
    PluginMM::hero->model->heroList.push_back(
        PluginMM::hero->model->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([&](auto& d) {
      d.ch_hero_id = 7;
      d.hero_id = hero_id;
      d.star_level = 1;
    })));
  }
  return ShowNew<ChargeHeroSPanel>();
}

PANEL_ROW(ChargeHeroSPanel_SoldOut) {
  Bought(50, 1);
  return ShowNew<ChargeHeroSPanel>();
}

// The featured hero's loop plays beside the face, on its picture's "effect", not over the face at the picture's
// middle; and one at a time, also when the hero offer's choice goes to another hero and back.
TEST_F(Panels, ChargeHeroSPanel_AndTheOtherHeroOffersPlayTheHerosLoopBesideTheFace) {
  Bought(50, 0);
  Bought(60, 0);
  FirstCharge(0);
  const auto loops = [](const auto& panel, const std::string& picture) {
    WaitUntilShown(panel);
    const Weak<SceneObject> img = panel->FindChild(picture);
    EXPECT_EQ(mygui_ext::FindChild(img, "effect")->GetComponentsInChildren<ParticalInstance>().size(), 1U) << picture;
    EXPECT_EQ(img->GetComponentsInChildren<ParticalInstance>().size(), 1U) << picture;
  };
  loops(ShowNew<FirstChargePanel2>(), "hero_info/npc/img");
  loops(ShowNew<SummonSSPanel>(), "hero_info/img");
  const auto offer = ShowNew<ChargeHeroSPanel>();
  WaitUntilShown(offer);
  const Weak<List> heroes = offer->FindChild<List>("hero_list/scroll_rect_info/content");
  ASSERT_GE(heroes->ItemCount(), 2);
  for (const int position : {1, 0}) {
    Tap(heroes->GetItem(position));
    Step(2);
    loops(offer, "hero_info/img");
  }
}

// Choosing hero after hero keeps one loop on the caption; a row of the offer whose hero the hero table lacks is told
// by its id and left out of the list.
TEST_F(Panels, ChargeHeroSPanel_KeepsOneCaptionLoopAndTellsAHeroThatTheTableLacks) {
  Bought(50, 0);
  const auto missing = New<entity::GiftDiyHero>(*DB::GiftDiyHeroList.back());
  missing->hero_id = 99998;
  DB::GiftDiyHeroList.push_back(missing);
  const ExpectedErrors errors;
  const auto offer = ShowNew<ChargeHeroSPanel>();
  WaitUntilShown(offer);
  EXPECT_TRUE(errors.Has("99998"));
  const Weak<List> heroes = offer->FindChild<List>("hero_list/scroll_rect_info/content");
  ASSERT_EQ(heroes->ItemCount(), static_cast<int>(DB::GiftDiyHeroList.size()) - 1);
  ASSERT_GE(heroes->ItemCount(), 2);
  for (const int position : {1, 0, 1}) {
    Tap(heroes->GetItem(position));
    Step(2);
  }
  const auto loops = offer->FindChild("tips")->GetComponentsInChildren<ParticalInstance>();
  ASSERT_EQ(loops.size(), 1U);
  EXPECT_EQ(loops[0]->res_id, ParticalDef::ID_FIRST_CHARGE_TIP);
}

// Each opening starts on the offer's first hero, whichever hero the last one ended on; the chosen hero's card shows
// its own description, and a tap on its skill or on it shows that hero.
TEST_F(Panels, ChargeHeroSPanel_EachOpeningStartsOnTheFirstHeroAndTheCardOpensTheChosenOne) {
  Bought(50, 0);
  const auto name = [](const Ref<MyPanel2>& panel) {
    return mygui_ext::GetText(panel->FindChild("hero_info/name_info/namebox/name"));
  };
  const auto title = [](int position) { return DB::HeroBaseMap[DB::GiftDiyHeroList[position]->hero_id]->title; };
  const auto offer = ShowNew<ChargeHeroSPanel>();
  WaitUntilShown(offer);
  EXPECT_EQ(name(offer), title(0));
  Tap(offer->FindChild<List>("hero_list/scroll_rect_info/content")->GetItem(1));
  Step(2);
  EXPECT_EQ(name(offer), title(1));
  EXPECT_EQ(mygui_ext::GetText(offer->FindChild("hero_info/desc_text/Text")), DB::GiftDiyHeroList[1]->desc);
  RunFor(0.5);
  Tap(offer->FindChild("hero_info/skill_icon/skillbox_new"));
  const auto skill = WaitForPanel<SkillTipPanel>();
  RunFor(0.3);
  const auto skill_named = [&](int position) {
    const std::string title = DB::HeroBaseMap[DB::GiftDiyHeroList[position]->hero_id]->skillinfo()->title;
    for (const Weak<Text> text : skill->sceneObject()->GetComponentsInChildren<Text>()) {
      if (text->text() == title) return true;
    }
    return false;
  };
  EXPECT_TRUE(skill_named(1));
  EXPECT_FALSE(skill_named(0));
  skill->Hide();
  RunFor(0.5);
  Tap(offer->FindChild("hero_info"));
  const auto card = WaitForPanel<HeroInfoPanel>();
  ASSERT_EQ(card->Herolist.size(), 1);
  EXPECT_EQ(card->Herolist[0]->base_info()->id, DB::GiftDiyHeroList[1]->hero_id);
  card->Hide();
  offer->Hide();
  RunFor(0.5);
  const auto again = ShowNew<ChargeHeroSPanel>();
  WaitUntilShown(again);
  EXPECT_EQ(name(again), title(0));
}

// A tap on the featured hero's skill shows its tip in each hero offer: the box took no tap, and in the hero of one's
// choice the tap went to the card behind it.
TEST_F(Panels, ChargeHeroSPanel_AndTheOtherHeroOffersShowTheSkillThatIsTapped) {
  Bought(50, 0);
  Bought(60, 0);
  FirstCharge(0);
  const auto tip_from = [](const Ref<MyPanel2>& offer, std::string_view box) {
    WaitUntilShown(offer);
    Tap(offer->FindChild(box));
    const auto tip = WaitForPanel<SkillTipPanel>();
    tip->Hide();
    offer->Hide();
    RunFor(0.5);
  };
  tip_from(ShowNew<FirstChargePanel2>(), "hero_info/skill_icon/skillbox_new");
  tip_from(ShowNew<SummonSSPanel>(), "hero_info/skill_icon/skillbox_new");
  tip_from(ShowNew<ChargeHeroSPanel>(), "hero_info/skill_icon/skillbox_new");
  EXPECT_FALSE(UIManager::FindPanel<HeroInfoPanel>());
}

PANEL_ROW(EquipSChargePanel) {
  Bought(130, 0);
  return ShowOne<EquipSChargePanel>();
}

PANEL_ROW(EquipSSChargePanel) {
  Bought(68, 1);
  return ShowOne<EquipSSChargePanel>();
}

/// The gift model's handling of the server's gift info, which opens no window.
class GiftReplies : public Panels {};

// A reply sets the counts of the packs that it lists, and skips an id that the table lacks without stopping the rest;
// the packs that it leaves out keep theirs, and client data that is empty or no object keeps the client data.
TEST_F(GiftReplies, SetTheCountsTheyListAndKeepWhatTheyLeaveOut) {
  const Ref<GiftModel>& model = PluginMM::gift->model;
  const auto entries = [](std::initializer_list<std::pair<int, int>> counts) {
    Array<Ref<PackGift::gift_info>> list;
    for (const auto& [id, num] : counts) {
      list.push_back(Make<PackGift::gift_info>([&](auto& r) {
        r.gift_id = id;
        r.num = num;
      }));
    }
    return SharedArray<Ref<PackGift::gift_info>>(list);
  };
  const auto reply = [](SharedArray<Ref<PackGift::gift_info>> bought, SharedArray<Ref<PackGift::gift_info>> total,
                        Optional<std::string> client_data) {
    const auto info = Make<PackGift::M2C_GIFT_GET_INFO>([&](auto& r) {
      r.arr_gift = bought;
      r.buy_total = total;
      r.client_data = client_data;
    });
    OpcodeMap::DispatchProbuf(ToInt(info->kOpcode), info);
  };
  DB::GiftBaseMap[60]->have_buy_num = 1;
  DB::GiftBaseMap[68]->have_buy_total = 2;
  model->serverdata->lastEquipQauilty = 4;
  ASSERT_FALSE(model->giftdataget);
  {
    const ExpectedErrors unknown;
    reply(entries({{999999, 5}, {68, 1}}), entries({{130, 7}}), std::string());
    EXPECT_TRUE(unknown.Has("999999"));
  }
  EXPECT_TRUE(model->giftdataget);
  EXPECT_EQ(DB::GiftBaseMap[68]->have_buy_num, 1);
  EXPECT_EQ(DB::GiftBaseMap[130]->have_buy_total, 7);
  EXPECT_EQ(DB::GiftBaseMap[60]->have_buy_num, 1);
  EXPECT_EQ(DB::GiftBaseMap[68]->have_buy_total, 2);
  EXPECT_EQ(model->serverdata->lastEquipQauilty, 4);
  for (const std::string text : {"not json", "[5]"}) {
    reply(nullptr, nullptr, text);
    EXPECT_EQ(model->serverdata->lastEquipQauilty, 4) << text;
  }
  EXPECT_EQ(DB::GiftBaseMap[68]->have_buy_num, 1);
  reply(nullptr, nullptr, std::string(R"({"lastEquipQauilty":5})"));
  EXPECT_EQ(model->serverdata->lastEquipQauilty, 5);
  EXPECT_EQ(model->serverdata->build_upgrade_expire, 0);
}

// A DIY offer whose gift the table lacks is told, and takes the place of none.
TEST_F(GiftReplies, ADiyOfferThatTheTableLacksIsTold) {
  const Ref<entity::DiyGiftDetail> held = DB::DiyGiftDetailMap[1];
  PluginMM::gift->model->cur_gift_info = held;
  const auto reply = Make<PackDiyGift::M2C_DIY_GIFT_INFO>([](auto& r) {
    r.gift = Make<PackDiyGift::DiyGift>([](auto& g) {
      g.gift_id = 99997;
      g.end_time = TimeUtils::GetServerTimeSec() + kHour;
    });
  });
  const ExpectedErrors errors;
  OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
  EXPECT_TRUE(errors.Has("99997"));
  EXPECT_EQ(PluginMM::gift->model->cur_gift_info, held);
}

/// The offer checks that the main city and the top-right bar ask, which open nothing themselves.
class OfferChecks : public Panels {};

// Each check wants its feature open, its pack buyable and its activity open; the new-player gift any of its packs;
// the first charge its time left and its reward not taken.
TEST_F(OfferChecks, WantTheirFeatureTheirPackAndTheirTime) {
  const Ref<GiftControl>& gift = PluginMM::gift;
  OpenOffers();
  FirstCharge(0);
  EXPECT_FALSE(gift->CheckEquipSSCharge()) << "features closed";
  EXPECT_FALSE(gift->CheckEquipSCharge()) << "features closed";
  EXPECT_FALSE(gift->CheckFirstCharge()) << "features closed";
  PluginMM::character->model->Character = New<entity::Character>();  // The features' push reads the player.
  OpenEveryFeature();
  EXPECT_TRUE(gift->CheckEquipSSCharge());
  EXPECT_TRUE(gift->CheckEquipSCharge());
  EXPECT_TRUE(gift->CheckSummonSSCharge());
  EXPECT_TRUE(gift->CheckFirstCharge());
  EXPECT_FALSE(gift->CheckSummonCharge());

  DB::GiftBaseMap[68]->have_buy_num = DB::GiftBaseMap[68]->buy_times;
  EXPECT_FALSE(gift->CheckEquipSSCharge()) << "bought out";
  const auto list = Make<PackActivityOpen::M2C_GET_ACTIVITY_OPEN_LIST>([](auto& r) {
    r.info_list = Array{Make<PackActivityOpen::activityOpenInfo>([](auto& e) {
      e.sort_id = 1;
      e.subclass_id = 130;
      e.open_status = 1;
      e.close_time = TimeUtils::GetServerTimeSec() - 1;
    })};
  });
  OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
  DB::GiftBaseMap[130]->gift_type = 0;  // On sale without the activity, which the check asks all the same.
  EXPECT_FALSE(gift->CheckEquipSCharge()) << "its activity over";
  DB::GiftBaseMap[130]->gift_type = 5;
  EXPECT_FALSE(gift->CheckMultiLevelFirstCharge()) << "the rookie gift closed";

  OpenOffers();
  const ValueList levels = DB::OneInfoBaseMap[20]->values;
  for (const Value& id : levels) Bought(id.To<int>(), DB::GiftBaseMap[id.To<int>()]->buy_times);
  EXPECT_FALSE(gift->CheckMultiLevelFirstCharge()) << "every level bought out";
  const int last = (*levels)[levels->size() - 1].To<int>();
  DB::GiftBaseMap[last]->have_buy_num = 0;
  EXPECT_TRUE(gift->CheckMultiLevelFirstCharge()) << "the last level left";

  FirstCharge(2);
  EXPECT_FALSE(gift->CheckFirstCharge()) << "reward taken";
  FirstCharge(1);
  EXPECT_TRUE(gift->CheckFirstCharge()) << "paid, reward not taken";
  PluginMM::charge->model->first_reward_info->end_time.reset();
  EXPECT_FALSE(gift->CheckFirstCharge()) << "no end";
}

/// The offers' countdowns, which every offer window draws alike.
class OfferCountdowns : public Panels {};

// The countdown hides at once for an offer whose end has passed or that the open list lacks; otherwise it counts, and
// hides in the step after the end second.
TEST_F(OfferCountdowns, HideAtOnceForAnEndPassedOrAbsentAndOtherwiseOnceItPasses) {
  const auto open_until = [](Optional<int> close) {
    const auto list = Make<PackActivityOpen::M2C_GET_ACTIVITY_OPEN_LIST>([&](auto& r) {
      r.info_list = Array<Ref<PackActivityOpen::activityOpenInfo>>();
      if (!close) return;
      r.info_list->push_back(Make<PackActivityOpen::activityOpenInfo>([&](auto& e) {
        e.sort_id = 1;
        e.subclass_id = 50;
        e.open_status = 1;
        e.close_time = *close;
      }));
    });
    OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
  };
  for (const Optional<int> close : {Optional<int>(TimeUtils::GetServerTimeSec() - 5), Optional<int>()}) {
    open_until(close);
    const ExpectedErrors closed;  // The pack is no longer on sale: the window says so in the log, and draws it.
    const auto panel = ShowNew<ChargeHeroSPanel>();
    WaitUntilShown(panel);
    EXPECT_FALSE(panel->FindChild("times")->IsActiveSelf()) << (close ? "past" : "absent");
    EXPECT_TRUE(closed.Has("ChargeHeroSPanel gift invalid"));
    panel->Hide();
  }
  open_until(TimeUtils::GetServerTimeSec() + 2);
  const auto panel = ShowNew<ChargeHeroSPanel>();
  WaitUntilShown(panel);
  EXPECT_TRUE(panel->FindChild("times")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::GetText(panel->FindChild("times/Text")).empty());
  RunFor(4);
  EXPECT_FALSE(panel->FindChild("times")->IsActiveSelf());
}

// The first four pieces of the pack fill the boxes, each with its own quality's frame; every entry, piece or not, has
// its box in the list; each showing writes its time; a purchase that sells the pack out swaps the buy button for the
// closing one and redraws nothing else.
TEST_F(Panels, EquipSChargePanel_BoxesTheFirstFourPiecesAndListsTheWholePack) {
  Bought(130, 0);
  const Ref<entity::GiftBase> gift = DB::GiftBaseMap[130];
  const int32_t pieces[] = {22010104, 22010201, 22010501, 22010301};
  gift->get_equips =
      ValueList(Array<Value>{Value::ListOf({22010104, 1}), Value::ListOf({21010115, 20}), Value::ListOf({22010201, 1}),
                             Value::ListOf({22010501, 1}), Value::ListOf({22010301, 1}), Value::ListOf({22010101, 1})});
  MyPlayerPrefs::SetInt("equip_s_showtime", 0);
  const auto panel = ShowOne<EquipSChargePanel>();
  WaitUntilShown(panel);
  EXPECT_NEAR(MyPlayerPrefs::GetInt("equip_s_showtime", 0), TimeUtils::GetServerTimeSec(), 2);
  for (int k = 1; k <= 4; ++k) {
    const Weak<SceneObject> box = panel->FindChild(Format("equip_box{0}", k));
    const auto piece = mygui_ext::FindData<entity::EquipBase>(box);
    ASSERT_TRUE(piece) << k;
    EXPECT_EQ(piece->id, pieces[k - 1]);
    // A sprite goes by its name within its atlas.
    const std::string frame = AtlasNameUtils::GetEquipQualityIcon(DB::EquipBaseDic[pieces[k - 1]]->quality);
    EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(box, "pic_pz")), frame.substr(frame.rfind('/') + 1))
        << k;
  }
  EXPECT_EQ(panel->FindChild<List>("item_info/scroll_rect_item/item_group")->ItemCount(), 6);
  const std::string price = mygui_ext::GetText(panel->FindChild("btn_recharge/Text"));
  gift->have_buy_num = 1;
  gift->get_equips = ValueList(Array<Value>{Value::ListOf({21010115, 20})});
  PluginMM::gift->model->OnGiftUpdate.Invoke();
  EXPECT_FALSE(panel->FindChild("btn_recharge")->IsActiveSelf());
  EXPECT_TRUE(panel->FindChild("btn_reward")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("btn_recharge/Text")), price);
  EXPECT_EQ(panel->FindChild<List>("item_info/scroll_rect_item/item_group")->ItemCount(), 6);
}

// A pack of fewer than four pieces says so and leaves the boxes as loaded, but still offers its price.
TEST_F(Panels, EquipSSChargePanel_APackShortOfFourPiecesLeavesItsBoxesEmpty) {
  Bought(68, 0);
  DB::GiftBaseMap[68]->get_equips =
      ValueList(Array<Value>{Value::ListOf({22010104, 1}), Value::ListOf({22010201, 1}), Value::ListOf({22010501, 1}),
                             Value::ListOf({21010115, 20})});
  const ExpectedErrors short_of_four;
  const auto panel = ShowOne<EquipSSChargePanel>();
  WaitUntilShown(panel);
  EXPECT_TRUE(short_of_four.Has("equip num not 4 error"));
  EXPECT_FALSE(mygui_ext::FindData<entity::EquipBase>(panel->FindChild("equip_box1")));
}

/// The activity pack, on the picture background of a colour above 100, with its character.
PANEL_ROW(CommonGiftChargePanel) {
  Bought(331, 0);
  return CommonGiftChargePanel::ShowPanel(DB::GiftBaseMap[331]);
}

/// The day pack on a sprite background, bought out.
PANEL_ROW(CommonGiftChargePanel_SoldOut) {
  Bought(332, 1);
  return CommonGiftChargePanel::ShowPanel(DB::GiftBaseMap[332]);
}

// Its greyed button still takes the tap: the purchase refuses with its own tip, asks nothing, and the window closes.
TEST_F(Panels, CommonGiftChargePanel_ASoldOutPacksButtonTellsWhyAndCloses) {
  const auto panel = As<CommonGiftChargePanel>(OpenCommonGiftChargePanel_SoldOut());
  WaitUntilShown(panel);
  Tap(panel->FindChild("btn_get"));
  WaitUntil("the window closes", [&] { return !panel->IsShow(); });
  RunFor(0.5);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gift_tip7"));
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>()) << "no purchase is asked for";
}

// In the tree "gift_tips" a colour up to 100 is a sprite behind the pack and one above it the large picture; an end
// already past shows no time and no clock from the first refresh on.
TEST_F(Panels, CommonGiftChargePanel_ColoursUpTo100AreSpritesAndAPastEndShowsNoTime) {
  const Ref<entity::GiftBase> gift = DB::GiftBaseMap[331];
  for (const int colour : {100, 101}) {
    gift->tip_bg_color = colour;
    const ExpectedErrors unpainted;  // The sample paints no sprite of colour 100.
    const auto panel = ShowNew<CommonGiftChargePanel>(331, TimeUtils::GetServerTimeSec() - 5, "gift_tips");
    WaitUntilShown(panel);
    EXPECT_EQ(panel->FindChild("bg")->IsActiveSelf(), colour == 100) << colour;
    EXPECT_EQ(panel->FindChild("bg_activity")->IsActiveSelf(), colour == 101) << colour;
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("times/Text")), "") << colour;
    EXPECT_FALSE(panel->FindChild("times/icon_clock")->IsActiveSelf()) << colour;
    panel->Hide();
    Step(2);
  }
}

// In its end second the countdown shows no time, and no clock beside it.
TEST_F(Panels, CommonGiftChargePanel_ItsEndSecondShowsNoTime) {
  const int expire = TimeUtils::GetServerTimeSec() + 2;
  const auto panel = ShowNew<CommonGiftChargePanel>(331, expire, "gift_tips");
  WaitUntilShown(panel);
  EXPECT_TRUE(panel->FindChild("times/icon_clock")->IsActiveSelf());
  EXPECT_NE(mygui_ext::GetText(panel->FindChild("times/Text")), "");
  WaitUntil("the end second", [&] { return TimeUtils::GetServerTimeSec() >= expire; }, 4);
  Step(2);
  if (TimeUtils::GetServerTimeSec() != expire) GTEST_SKIP() << "the end second went by within the steps";
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("times/Text")), "");
  EXPECT_FALSE(panel->FindChild("times/icon_clock")->IsActiveSelf());
}

PANEL_ROW(CommonGiftChargePanel_Glowing) { return CommonGiftChargePanel::ShowPanel(DB::GiftBaseMap[353]); }

PANEL_ROW(CommonGiftChargePanel_Challenge) { return CommonGiftChargePanel::ShowPanel(DB::GiftBaseMap[354]); }

PANEL_ROW(CommonGiftChargePanel_Breakthrough) { return CommonGiftChargePanel::ShowPanel(DB::GiftBaseMap[355]); }

PANEL_ROW(AdsGiftChargePanel) {
  Bought(351, 0);
  return ShowNew<AdsGiftChargePanel>(DB::AdsConfigMap[4]);
}

PANEL_ROW(AdsGiftChargePanel_Watched) {
  Bought(352, 0);
  const auto panel = New<AdsGiftChargePanel>(DB::AdsConfigMap[4]);
  panel->ads_watch_flag = true;
  panel->Show();
  return panel;
}

// Before any advert: a watched advert of another kind changes nothing, a tap on the advert with none to play only
// says so, and the back key closes the window at once, as its close button does.
TEST_F(Panels, AdsGiftChargePanel_AnotherAdvertChangesNothingAndTheBackKeyClosesBeforeAny) {
  const auto panel = As<AdsGiftChargePanel>(OpenAdsGiftChargePanel());
  WaitUntilShown(panel);
  const auto title = [&] { return mygui_ext::GetText(panel->FindChild("title")); };
  const std::string before = title();
  PluginMM::mainCity->EventAdsWatched.Invoke(static_cast<AdsViewType>(panel->adsinfo->id + 1));
  Step(2);
  EXPECT_FALSE(panel->ads_watch_flag);
  EXPECT_EQ(title(), before);
  EXPECT_TRUE(panel->FindChild("btn_ads")->IsActiveSelf());
  ASSERT_FALSE(PluginMM::mainCity->CanPlayAds(static_cast<AdsViewType>(panel->adsinfo->id)));
  Tap(panel->FindChild("btn_ads"));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gift_ads_tip1"));
  EXPECT_FALSE(panel->ads_watch_flag);
  RunFor(0.5);
  EXPECT_TRUE(UIManager::OnPressBack());
  WaitUntil("the window closes", [&] { return !panel->IsShow(); });
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
}

// After the advert the price before the discount is struck through from end to end and stands clear of the discount's
// tag and of the price after it, all on the button: it lay under the tag, on the new price, at a smaller size, with a
// strike three times as wide as itself.
TEST_F(Panels, AdsGiftChargePanel_StrikesTheOldPriceClearOfTheNew) {
  const auto panel = Cast<MyPanel2>(OpenAdsGiftChargePanel_Watched());
  WaitUntilShown(panel);
  const Rect button = ScreenRect(*panel->FindChild("btn_buy"));
  const Rect old_price = DrawnRect(*panel->FindChild<Text>("btn_buy/price1/Text"));
  const Rect new_price = DrawnRect(*panel->FindChild<Text>("btn_buy/price2"));
  const Rect strike = ScreenRect(*panel->FindChild("btn_buy/price1/strike"));
  ASSERT_GT(old_price.width, 0);
  const auto shown = testing::PrintToString<Rect>;
  EXPECT_TRUE(LiesWithin(old_price, button)) << shown(old_price) << " on " << shown(button);
  EXPECT_TRUE(LiesWithin(new_price, button)) << shown(new_price) << " on " << shown(button);
  EXPECT_FALSE(old_price.Overlaps(new_price)) << shown(old_price) << " and " << shown(new_price);
  EXPECT_FALSE(old_price.Overlaps(ScreenRect(*panel->FindChild("btn_buy/discount")))) << shown(old_price);
  EXPECT_LE(strike.xMin(), old_price.xMin());
  EXPECT_GE(strike.xMax(), old_price.xMax());
  EXPECT_LT(strike.width, old_price.width * 1.5F) << shown(strike) << " over " << shown(old_price);
}

Ref<entity::DiyGiftDetail> SampleDiyGift() {
  const Ref<entity::DiyGiftDetail> detail = DB::DiyGiftDetailMap[1];
  detail->end_time = TimeUtils::GetServerTimeSec() + 2 * kHour;
  const ValueList items = Value::ListOf({Value::ListOf({21010114, 5}), Value::ListOf({21010115, 20}),
                                         Value::ListOf({21010346, 10}), Value::ListOf({21010347, 5})})
                              .AsList();
  detail->itemlist = ItemUtils::GetItemList(items);
  return detail;
}

PANEL_ROW(DiyGiftPanel) {
  DiyGiftPanel::selectitems.clear();
  return DiyGiftPanel::ShowPanel(SampleDiyGift());
}

/// Two picks made: the slots show them and the list is open.
PANEL_ROW(DiyGiftPanel_TwoPicked) {
  const Ref<entity::DiyGiftDetail> detail = SampleDiyGift();
  DiyGiftPanel::selectitems = Array{detail->itemlist[0], detail->itemlist[2]};
  return DiyGiftPanel::ShowPanel(detail);
}

// Two picks kept from before: both in the slots, the list open, the first tip; the purchase wants three. A third pick
// talks of its item; a long press shows an item without taking it back; taking one of three back keeps that text, and
// taking the last back brings the first tip again.
TEST_F(Panels, DiyGiftPanel_TwoPicksKeptWantAThirdAndTheLastTakenBackBringsTheFirstTip) {
  const auto panel = Cast<DiyGiftPanel>(OpenDiyGiftPanel_TwoPicked());
  WaitUntilShown(panel);
  const std::string first_tip = Format("{0}\n{1}", Lang::GetString("diy_gifttippre1"), Lang::GetString("diy_gifttip1"));
  const auto talk = [&] { return mygui_ext::GetText(panel->FindChild("dialog/Text")); };
  const auto slot = [&](int i) { return panel->FindChild(Format("top_info/add_items/additem{0}", i)); };
  EXPECT_EQ(talk(), first_tip);
  EXPECT_TRUE(panel->FindChild("bottom_info")->IsActiveSelf());
  EXPECT_TRUE(mygui_ext::FindData<ItemBoxInfo>(slot(2)));
  EXPECT_TRUE(mygui_ext::FindChild(slot(3), "add")->IsActiveSelf());
  Tap(panel->FindChild("btn_buy"));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("diy_gifttip3"));
  EXPECT_EQ(DiyGiftPanel::selectitems.size(), 2);

  const Ref<ItemBoxInfo> third = panel->giftinfo->itemlist[1];
  Tap(panel->FindChild<List>("selectitem_list")->GetItem(1));
  RunFor(0.3);
  ASSERT_EQ(DiyGiftPanel::selectitems.size(), 3);
  const std::string picked = talk();
  EXPECT_THAT(picked, testing::AnyOfArray(std::vector<std::string>{
                          Lang::GetString("diy_giftdaoju1", third->baseinfo->title, third->baseinfo->intro),
                          Lang::GetString("diy_giftdaoju2", third->baseinfo->title, third->baseinfo->intro),
                          Lang::GetString("diy_giftdaoju3", third->baseinfo->title, third->baseinfo->intro)}));
  // A long press on a slot shows its item's tip, and its release takes nothing back.
  RunFor(0.5);
  Hold(CenterOf(slot(1)), EventSystem::current->holdThreshold + 0.3);
  RunFor(0.3);
  EXPECT_EQ(DiyGiftPanel::selectitems.size(), 3);
  UIManager::HideTopActivePanel();  // The item's tip, above the window.
  RunFor(0.3);
  EXPECT_TRUE(panel->IsShow());
  for (const size_t left : {2U, 1U, 0U}) {
    RunFor(0.3);
    Tap(slot(1));
    RunFor(0.3);
    ASSERT_EQ(DiyGiftPanel::selectitems.size(), left);
    EXPECT_EQ(talk(), left > 0 ? picked : first_tip) << left;
  }
  EXPECT_FALSE(panel->FindChild<List>("selectitem_list")->GetItem(1)->GetComponent<Toggle>()->isOn());
}

// An offered item that the item table lacks cannot be ticked: it is told, and the picks stay as they were.
TEST_F(Panels, DiyGiftPanel_AnItemWithoutItsRowIsNoPick) {
  const Ref<entity::DiyGiftDetail> detail = SampleDiyGift();
  const ExpectedErrors errors;
  detail->itemlist =
      ItemUtils::GetItemList(Value::ListOf({Value::ListOf({99999999, 1}), Value::ListOf({21010114, 5})}).AsList());
  DiyGiftPanel::selectitems = Array{detail->itemlist[1]};
  const auto panel = Cast<DiyGiftPanel>(DiyGiftPanel::ShowPanel(detail));
  WaitUntilShown(panel);
  const Weak<SceneObject> rowless = panel->FindChild<List>("selectitem_list")->GetItem(0);
  Tap(rowless);
  RunFor(0.3);
  EXPECT_EQ(DiyGiftPanel::selectitems.size(), 1U);
  EXPECT_FALSE(rowless->GetComponent<Toggle>()->isOn());
  EXPECT_TRUE(errors.Has("DiyGiftPanel"));
  EXPECT_TRUE(mygui_ext::FindChild(panel->FindChild("top_info/add_items/additem2"), "add")->IsActiveSelf());
}

/// Yesterday's free pack, the one of now, and one that starts tomorrow.
SharedArray<Ref<ActivityGiftInfo>> SampleOffers() {
  const int now = TimeUtils::GetServerTimeSec();
  const auto offer = [](int gift_id, int start, int end) {
    const auto info = New<ActivityGiftInfo>();
    info->gift_id = gift_id;
    info->start_time = start;
    info->end_time = end;
    return info;
  };
  return Array{offer(301, now - 30 * kHour, now - 6 * kHour), offer(302, now - kHour, now + 5 * kHour),
               offer(332, now + 20 * kHour, now + 40 * kHour)};
}

PANEL_ROW(ActiveGiftListPanel) {
  const auto panel = New<ActiveGiftListPanel>(7);
  panel->Show();
  Panels::WaitUntilShown(panel);
  panel->Draw(SampleOffers(), TimeUtils::GetServerTimeSec() - 2 * 24 * kHour);
  return panel;
}

// A tap on a tab is checked and drawn by the tab tapped: an offer that has not begun or has ended keeps the running
// one chosen and drawn, and another running offer is drawn in its place.
TEST_F(Panels, ActiveGiftListPanel_ATabsTapChecksAndDrawsItsOwnOffer) {
  SharedArray<Ref<ActivityGiftInfo>> offers = SampleOffers();
  const auto festival = New<ActivityGiftInfo>();
  festival->gift_id = 331;
  festival->start_time = TimeUtils::GetServerTimeSec() - 2 * kHour;
  festival->end_time = TimeUtils::GetServerTimeSec() + 8 * kHour;
  offers->push_back(festival);
  const auto panel = New<ActiveGiftListPanel>(7);
  panel->Show();
  WaitUntilShown(panel);
  panel->Draw(offers, TimeUtils::GetServerTimeSec() - 2 * 24 * kHour);
  Step(2);
  const Weak<List> tabs = panel->FindChild<List>("tap_list");
  const auto chosen = [&](int index) { return tabs->GetItem(index)->GetComponent<Toggle>()->isOn(); };
  const auto drawn = [&] { return panel->FindChild<Text>("tips")->text(); };
  ASSERT_TRUE(chosen(1));
  ASSERT_EQ(drawn(), DB::GiftBaseMap[302]->title);

  for (const auto& [index, tip] : {std::pair{2, "gift_buy_notstart"}, {0, "gift_buy_end"}}) {
    Tap(tabs->GetItem(index));
    EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString(tip)) << index;
    EXPECT_FALSE(chosen(index)) << index;
    EXPECT_TRUE(chosen(1)) << index;
    EXPECT_EQ(drawn(), DB::GiftBaseMap[302]->title) << index;
  }
  Tap(tabs->GetItem(3));
  EXPECT_TRUE(chosen(3));
  EXPECT_FALSE(chosen(1));
  EXPECT_EQ(drawn(), DB::GiftBaseMap[331]->title);
}

// Offers that began before the activity's own start get no tab; the one on sale now is chosen among the rest.
TEST_F(Panels, ActiveGiftListPanel_OffersFromBeforeTheActivitysStartGetNoTab) {
  const auto panel = New<ActiveGiftListPanel>(7);
  panel->Show();
  WaitUntilShown(panel);
  panel->Draw(SampleOffers(), TimeUtils::GetServerTimeSec() - 2 * kHour);
  Step(2);
  const Weak<List> tabs = panel->FindChild<List>("tap_list");
  ASSERT_EQ(tabs->ItemCount(), 2);
  EXPECT_EQ(mygui_ext::FindData<ActivityGiftInfo>(tabs->GetItem(0))->gift_id, 302);
  EXPECT_TRUE(tabs->GetItem(0)->GetComponent<Toggle>()->isOn());
  EXPECT_TRUE(mygui_ext::FindChild(tabs->GetItem(1), "state_gray")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("tips")), DB::GiftBaseMap[302]->title);
}

// Buying is for the offer on sale now: the pack of an offer that has ended, or of one still to come, is refused with
// its tip and not paid for.
TEST_F(Panels, ActiveGiftListPanel_BuysOnlyTheOfferOnSaleNow) {
  const int now = TimeUtils::GetServerTimeSec();
  const int start =
      now - 30 * kHour;  // The festival's first offer has ended, its second is on sale, its third to come.
  PluginMM::period_activity->model->ActiveList = Array{Make<PackActive::ActiveList>([&](auto& r) {
    r.active_id = 7;
    r.start_time = start;
    r.end_time = start + 7 * 24 * kHour;
    r.left_time = start + 8 * 24 * kHour;
    r.entrace_time = start - 24 * kHour;
    r.entrace_time_second = start - kHour;
  })};
  const auto panel = New<ActiveGiftListPanel>(7);
  panel->Show();
  WaitUntilShown(panel);
  Step(2);
  const Weak<SceneObject> buy = panel->FindChild("btn_get");
  for (const auto& [gift, tip] : {std::pair{301, "gift_tip8"}, {332, "gift_buy_notstart"}}) {
    mygui_ext::SetData(buy, Value(DB::GiftBaseMap[gift]));
    BaseMM::notice->ShowTip("");
    Step(30);  // A moment between the taps, as a player leaves it.
    Tap(buy);
    EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString(tip)) << gift;
    EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>()) << gift;
  }
}

PANEL_ROW(ActiveGiftCalenderPanel) {
  const auto panel = New<ActiveGiftCalenderPanel>(kHarvest);
  panel->Show();
  Panels::WaitUntilShown(panel);
  panel->Draw(SampleOffers());
  return panel;
}

// A tap on a day reads the server's date, by which the calendar is drawn, not the device's: with the server three days
// off the device, the device's today is a past or a coming day of the calendar.
TEST_F(Panels, ActiveGiftCalenderPanel_ADaysTapReadsTheServersDate) {
  constexpr int64_t kThreeDaysMs = 3LL * 24 * kHour * 1000;
  // The server's clock is set off the device's own, since the sandbox's day starts at a fixed hour that may lie
  // in the device's next day.
  const DateTime now = DateTime::UtcNow();
  const DateTime device = now.Date();
  const bool ahead = device.Day() <= 20;  // Both days in one month.
  const int64_t device_ms = (now - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerMillisecond;
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), device_ms + (ahead ? kThreeDaysMs : -kThreeDaysMs), 0);
  Step(2);
  const auto panel = New<ActiveGiftCalenderPanel>(kHarvest);
  panel->Show();
  WaitUntilShown(panel);
  panel->Draw(SampleOffers());
  Step(2);
  Tap(panel->FindChild(Format("calendar_info/{0}-{1:D2}-{2:D2}", device.Year(), device.Month(), device.Day())));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString(ahead ? "gift_buy_end" : "gift_buy_notstart"));
}

// A day's free mark follows the first offer that starts on it; between two offers the time, rewards, limit and bonus
// hide while the calendar is drawn, and an offer on sale brings them back.
TEST_F(Panels, ActiveGiftCalenderPanel_MarksADayByItsFirstOfferAndHidesThePackBetweenOffers) {
  const auto set_clock = [](int64_t server_sec) {
    TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), server_sec * 1000, 0);
  };
  set_clock(SecondsOfUtc(DateTime(2026, 4, 15, 12, 0, 0)));
  Step(1);  // The clock is read once a frame.
  const DateTime today = TimeUtils::GetServerTimeAsDateTime().Date();
  const int midnight = static_cast<int>(TimeUtils::GetServerTimeSecByDateTime(today));
  set_clock(midnight + 12 * kHour);  // Noon of the server's day, the 15th or near it.
  Step(2);
  const auto offer = [](int gift_id, int start, int end) {
    const auto info = New<ActivityGiftInfo>();
    info->gift_id = gift_id;
    info->start_time = start;
    info->end_time = end;
    return info;
  };
  constexpr int kDay = 24 * kHour;
  // 332 is a gold pack and 301 a free one.
  SharedArray<Ref<ActivityGiftInfo>> offers = Array{
      offer(332, midnight - kDay + 60, midnight - kDay + kHour), offer(332, midnight + kHour, midnight + 2 * kHour),
      offer(301, midnight + 5 * kHour, midnight + 6 * kHour), offer(301, midnight + kDay, midnight + kDay + kHour)};
  const auto panel = New<ActiveGiftCalenderPanel>(kHarvest);
  panel->Show();
  WaitUntilShown(panel);
  panel->Draw(offers);
  Step(2);
  const auto cell = [&](int days) {
    return panel->FindChild(Format("calendar_info/{0}", today.AddDays(days).ToString("yyyy-MM-dd")));
  };
  EXPECT_TRUE(mygui_ext::FindChild(cell(0), "state_on")->IsActiveSelf());
  EXPECT_TRUE(mygui_ext::FindChild(cell(-1), "state_1")->IsActiveSelf());
  EXPECT_TRUE(mygui_ext::FindChild(cell(1), "state_gray")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(cell(-1), "free")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(cell(0), "free")->IsActiveSelf()) << "the day's first offer is the gold pack";
  EXPECT_TRUE(mygui_ext::FindChild(cell(1), "free")->IsActiveSelf());
  for (const char* part : {"times", "reward_info", "buy_limite", "awardbox"}) {
    EXPECT_FALSE(panel->FindChild(part)->IsActiveSelf()) << part;
  }
  offers->push_back(offer(302, midnight + 11 * kHour, midnight + 14 * kHour));
  panel->Draw(offers);
  Step(2);
  for (const char* part : {"times", "reward_info", "buy_limite"}) EXPECT_TRUE(panel->FindChild(part)->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("buy_limite")),
            Lang::GetString("gift_buy_limit", DB::GiftBaseMap[302]->buy_times - DB::GiftBaseMap[302]->have_buy_num,
                            DB::GiftBaseMap[302]->buy_times));
}

// A pack's reward that is no pair of item and count is left out and logged, the others drawn; an offer whose pack the
// table lacks is logged, and the calendar draws its days.
TEST_F(Panels, ActiveGiftCalenderPanel_LeavesOutWhatTheTablesLackAndDrawsTheRest) {
  const ValueList kept = DB::GiftBaseMap[302]->get_equips;
  DB::GiftBaseMap[302]->get_equips =
      ValueList(Array<Value>{Value(21010115), Value::ListOf({std::string("sword"), 2}), Value::ListOf({21010115, 20})});
  SharedArray<Ref<ActivityGiftInfo>> offers = SampleOffers();
  const ExpectedErrors errors;
  const auto calendar = New<ActiveGiftCalenderPanel>(kHarvest);
  calendar->Show();
  WaitUntilShown(calendar);
  calendar->Draw(offers);
  Step(2);
  EXPECT_EQ(calendar->FindChild<List>("reward_info/scroll_rect_item/item_group")->ItemCount(), 1);
  EXPECT_EQ(errors.Count(), 2) << Join(errors.Lines(), "\n");
  DB::GiftBaseMap[302]->get_equips = kept;

  (*offers)[1]->gift_id = 999;
  calendar->Draw(offers);
  Step(2);
  EXPECT_EQ(errors.Count(), 3) << Join(errors.Lines(), "\n");
  EXPECT_TRUE(errors.Has("no pack 999"));
  EXPECT_FALSE(calendar->FindChild("reward_info")->IsActiveSelf());
  EXPECT_GT(calendar->FindChild<List>("calendar_info")->ItemCount(), 27);

  // A day's offer that is over, whose pack the table lacks, is logged by its day too.
  offers = SampleOffers();
  const int midnight = TimeUtils::GetServerTimeSecByDateTime(TimeUtils::GetServerTimeAsDateTime().Date());
  const auto gone = New<ActivityGiftInfo>();
  gone->gift_id = 998;
  gone->start_time = midnight;
  gone->end_time = midnight + 1;
  offers->Insert(0, gone);
  calendar->Draw(offers);
  Step(2);
  EXPECT_TRUE(errors.Has("no pack 998")) << Join(errors.Lines(), "\n");
  EXPECT_TRUE(calendar->FindChild("reward_info")->IsActiveSelf());
}

// The list's offer whose pack the table lacks is logged, and the list draws its title.
TEST_F(Panels, ActiveGiftListPanel_AnOfferWithoutItsPackKeepsTheTitle) {
  SharedArray<Ref<ActivityGiftInfo>> offers = SampleOffers();
  (*offers)[1]->gift_id = 999;
  const ExpectedErrors errors;
  const auto list = New<ActiveGiftListPanel>(7);
  list->Show();
  WaitUntilShown(list);
  list->Draw(offers, TimeUtils::GetServerTimeSec() - 2 * 24 * kHour);
  Step(2);
  EXPECT_TRUE(errors.Has("no pack 999")) << Join(errors.Lines(), "\n");
  EXPECT_EQ(mygui_ext::GetText(list->FindChild("title")), DB::ActiveEntraceBaseMap[7]->title);
}

/// The gift tab: the tab's packs and the day's picks, the free pack bought, the gold pack buyable.
Ref<IPanel> OpenShopPanel_Gifts() {
  Bought(301, 1);
  Bought(302, 0);
  PluginMM::shop->showShop("menu_gift");
  return FindOne<ShopPanel>();
}
TEST_F(Panels, ShopPanel_Gifts) {
  for (const auto opcode : {C2S::C2M_SHOP_MAIN, C2S::C2M_GIFT_GET_INFO}) {
    sandbox.game.On(opcode, [](auto&...) {});
  }
  Check(OpenShopPanel_Gifts, "ShopPanel_Gifts");
}

class FirstChargeOffer : public Panels {};

// Before the first purchase the button opens the shop on its gifts; the offer's countdown shows until its end and goes
// at the first step past it.
TEST_F(FirstChargeOffer, BeforeThePurchaseItsButtonOpensTheGiftsAndItsCountdownGoesPastItsEnd) {
  for (const auto opcode : {C2S::C2M_SHOP_MAIN, C2S::C2M_GIFT_GET_INFO}) {
    sandbox.game.On(opcode, [](auto&...) {});
  }
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();
  FirstCharge(0);
  PluginMM::charge->model->first_reward_info->end_time = TimeUtils::GetServerTimeSec() + 3;
  const auto window = ShowNew<FirstChargePanel2>();
  WaitUntil("the window", [&] { return window->Visible(); });
  EXPECT_TRUE(window->FindChild("times")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("btn_reward/Text")), Lang::GetString("first_charge_btn1"));
  RunFor(4);
  EXPECT_FALSE(window->FindChild("times")->IsActiveSelf());
  Tap(window->FindChild("btn_reward"));
  const auto shop = WaitForPanel<ShopPanel>();
  WaitUntil("the gifts", [&] { return shop->FindChild<ToggleGroup>("menulist")->GetSelectedItemId() == "menu_gift"; });
}

// A pack without a limit is never sold out, however often it was bought.
TEST_F(FirstChargeOffer, AGiftLevelWithoutALimitIsNeverSoldOut) {
  const int gift_id = DB::OneInfoBaseMap[20]->values[4].To<int>();
  const Ref<entity::GiftBase> gift = DB::GiftBaseMap[gift_id];
  gift->buy_times = 0;
  Bought(gift_id, 7);
  const auto window = ShowNew<MultiLevelFirstChargePanel>();
  WaitUntilShown(window);
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("level1/btn_buy/Text")), gift->GetBuyText());
  EXPECT_NE(gift->GetBuyText(), Lang::GetString("shop_tip11"));
}

class OfferWindows : public Panels {};

// The group's countdown shows the time to the packs' refresh and, at its end second, hides "times" with its text
// emptied.
TEST_F(OfferWindows, AGroupsCountdownHidesAtItsEndSecond) {
  Bought(341, 0);
  const auto window =
      Cast<MultiGiftPanel>(MultiGiftPanel::ShowPanel(Array{DB::GiftBaseMap[341], DB::GiftBaseMap[342]}));
  WaitUntilShown(window);
  EXPECT_TRUE(window->FindChild("times")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("times/Text")),
            LangUtils::GetTimeStr(window->expire - TimeUtils::GetServerTimeSec()));
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), static_cast<int64_t>(window->expire) * 1000,
                           TimeUtils::server_timezone());
  TimeUtils::UpdateFrame();
  RunFor(0.6);
  ASSERT_EQ(TimeUtils::GetServerTimeSec(), window->expire);
  EXPECT_FALSE(window->FindChild("times")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("times/Text")), "");
}

// A group of two in a window of three levels: the higher order first, the third level hidden, the second marked as the
// last; a pack without a style of its own takes the common one.
TEST_F(OfferWindows, AGroupFillsItsLevelsByOrderAndHidesTheLevelsItLacks) {
  Bought(341, 0);
  ASSERT_GT(DB::GiftBaseMap[341]->order_by, DB::GiftBaseMap[342]->order_by);
  const auto window = MultiGiftPanel::ShowPanel(Array{DB::GiftBaseMap[342], DB::GiftBaseMap[341]});
  WaitUntilShown(window);
  EXPECT_TRUE(window->FindChild("level1")->IsActiveSelf());
  EXPECT_TRUE(window->FindChild("level2")->IsActiveSelf());
  EXPECT_FALSE(window->FindChild("level3")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("level1/awardbox/Text")), DB::GiftBaseMap[341]->add_reward_tip);
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("level2/awardbox/Text")), DB::GiftBaseMap[342]->add_reward_tip);
  EXPECT_FALSE(window->FindChild("level1/bg2")->IsActiveSelf());
  EXPECT_TRUE(window->FindChild("level2/bg2")->IsActiveSelf());
  EXPECT_FALSE(MultiGiftPanel::ShowPanel(nullptr));
  EXPECT_EQ(DB::GiftBaseMap[60]->PanelStyle(), "gift_tips");
}

// Bought out while open, the summon offer swaps its buy button for the one that closes it.
TEST_F(OfferWindows, TheSummonOfferBoughtOutWhileOpenClosesByItsOtherButton) {
  Bought(60, 0);
  const auto window = ShowNew<SummonSSPanel>();
  WaitUntilShown(window);
  ASSERT_TRUE(window->FindChild("btn_recharge")->IsActiveSelf());
  EXPECT_FALSE(window->FindChild("btn_reward")->IsActiveSelf());
  DB::GiftBaseMap[60]->have_buy_num = DB::GiftBaseMap[60]->buy_times;
  PluginMM::gift->model->OnGiftUpdate.Invoke();
  EXPECT_FALSE(window->FindChild("btn_recharge")->IsActiveSelf());
  ASSERT_TRUE(window->FindChild("btn_reward")->IsActiveSelf());
  Tap(window->FindChild("btn_reward"));
  WaitUntil("closed", [] { return !UIManager::FindPanel<SummonSSPanel>(); });
}

// An offered hero that the hero table lacks leaves its name, skill and picture out, and the rest of the offer shows:
// making the hero stopped the window before its text and its button.
TEST_F(OfferWindows, TheSummonOfferOfAHeroThatTheTableLacksShowsTheRest) {
  Bought(60, 0);
  const Ref<entity::GiftBase> gift = DB::GiftBaseMap[60];
  gift->gift_type_info->Set("hero_id", 99999);
  const ExpectedErrors errors;
  const auto window = ShowNew<SummonSSPanel>();
  WaitUntilShown(window);
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("hero_info/desc_text/Text")), gift->intro);
  EXPECT_TRUE(window->FindChild("btn_recharge")->IsActiveSelf());
  EXPECT_FALSE(window->FindChild("hero_info/skill_icon")->IsActiveSelf());
  EXPECT_TRUE(errors.Has("key:99999"));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

// Each pack shows a countdown only with a period to its limit, its purchases left of a limit, and its price greyed once
// bought out. A reply while another page is shown is drawn at the tab's next showing.
TEST_F(Panels, ShopPanel_GiftsShowTheirPeriodLimitAndSoldOutAndAReplyAtTheNextShowing) {
  for (const auto opcode : {C2S::C2M_SHOP_MAIN, C2S::C2M_GIFT_GET_INFO, C2S::C2M_MONTHCARD_GET_INFO}) {
    sandbox.game.On(opcode, [](auto&...) {});
  }
  PluginMM::character->model->Character = New<entity::Character>();  // The features' push reads the player.
  OpenEveryFeature();                                                // The other pages among them.
  const auto shop = Cast<ShopPanel>(OpenShopPanel_Gifts());
  WaitUntilShown(shop);
  // The list makes only the items in view.
  int drawn = 0;
  bool sold_out_seen = false;
  for (const Ref<entity::GiftBase>& gift : PluginMM::gift->model->GetShowGift()) {
    const Weak<SceneObject> item =
        shop->FindChild(Format("content/menu_gift/content/giftitem{0}", gift->id), false, false);
    if (!item || !item->IsActiveSelf()) continue;
    ++drawn;
    EXPECT_EQ(mygui_ext::FindChild(item, "times")->IsActiveSelf(), gift->buy_type != 0) << gift->id;
    EXPECT_EQ(mygui_ext::FindChild(item, "buy_limit")->IsActiveSelf(), gift->buy_times > 0) << gift->id;
    if (gift->buy_times > 0) {
      EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(item, "buy_limit")),
                Lang::GetString("gift_tip2", gift->buy_times - gift->have_buy_num, gift->buy_times))
          << gift->id;
    }
    const bool grey =
        mygui_ext::FindChild(item, "btn_buy")->GetComponent<Graphic>()->show_type() == GraphicShowType::Gray;
    EXPECT_EQ(grey, gift->buy_outtime()) << gift->id;
    sold_out_seen = sold_out_seen || gift->buy_outtime();
  }
  EXPECT_GE(drawn, 3);
  EXPECT_TRUE(sold_out_seen);

  const auto limit_of = [&](int gift_id) {
    return mygui_ext::GetText(shop->FindChild(Format("content/menu_gift/content/giftitem{0}/buy_limit", gift_id)));
  };
  EXPECT_EQ(limit_of(302),
            Lang::GetString("gift_tip2", DB::GiftBaseMap[302]->buy_times, DB::GiftBaseMap[302]->buy_times));
  RunFor(0.5);
  PluginMM::shop->showShop("menu_shop");
  RunFor(0.5);
  ASSERT_FALSE(shop->FindChild("content/menu_gift")->IsActiveInHierarchy());
  const auto reply = Make<PackGift::M2C_GIFT_GET_INFO>([](auto& r) {
    r.arr_gift = Array{Make<PackGift::gift_info>([](auto& e) {
      e.gift_id = 302;
      e.num = 1;
    })};
  });
  OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
  Step(2);
  PluginMM::shop->showShop("menu_gift");
  RunFor(0.5);
  EXPECT_EQ(limit_of(302),
            Lang::GetString("gift_tip2", DB::GiftBaseMap[302]->buy_times - 1, DB::GiftBaseMap[302]->buy_times));
}

// The icon's loop goes with its row: scrolled above the list's view, it is moved out of sight, not drawn over the
// shop's header.
TEST_F(Panels, ShopPanel_GiftsIconLoopLeavesWithItsRow) {
  for (const auto opcode : {C2S::C2M_SHOP_MAIN, C2S::C2M_GIFT_GET_INFO, C2S::C2M_MONTHCARD_GET_INFO}) {
    sandbox.game.On(opcode, [](auto&...) {});
  }
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();
  const auto shop = Cast<ShopPanel>(OpenShopPanel_Gifts());
  WaitUntilShown(shop);
  RunFor(0.5);
  const Weak<SceneObject> item = shop->FindChild("content/menu_gift/content/giftitem201", false, false);
  ASSERT_TRUE(item);
  Weak<ScrollRect> scroll;
  for (Weak<SceneObject> up = item->Parent(); up && !scroll; up = up->Parent()) scroll = up->GetComponent<ScrollRect>();
  ASSERT_TRUE(scroll);
  const Weak<SceneObject> icon = mygui_ext::FindChild(item, "icon");
  const auto effects = icon->GetComponentsInChildren<ParticalInstance>();
  ASSERT_EQ(effects.size(), 1U);
  const Weak<ParticalInstance> loop = effects[0];
  // Out of sight is behind the camera, below the screen.
  const auto hidden = [&] { return loop->transform()->Position().z < UIChain::HidePos.z / 2; };
  EXPECT_FALSE(hidden()) << "in view";
  const Rect view = ScreenRectOf(scroll->sceneObject());
  for (float v = scroll->verticalNormalizedPosition(); v >= 0 && ScreenRectOf(icon).yMin() <= view.yMax(); v -= 0.02F) {
    scroll->SetVerticalNormalizedPosition(v);
    RunFor(0.1);
    ASSERT_TRUE(item && loop) << "recycled";
  }
  ASSERT_GT(ScreenRectOf(icon).yMin(), view.yMax());
  RunFor(0.2);
  EXPECT_TRUE(hidden()) << "out of the list's view";
}

class AchievementWindow : public Panels {};

Ref<PackVoucherAchieve::VoucherDetail> Task(int id, int status) {
  return Make<PackVoucherAchieve::VoucherDetail>([&](auto& r) {
    r.id = id;
    r.value = 0;
    r.target = 1;
    r.status = static_cast<uint8_t>(status);
    r.reset_time = 0;
  });
}

Ref<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN> Achievements(int end_time) {
  return Make<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN>([&](auto& r) {
    r.is_open = 1;
    r.get_hero_status = 0;
    r.datas = Array{Task(3, 2), Task(4, 0), Task(1, 1), Task(2, 1)};
    r.end_time = end_time;
    r.cur_score = 40;
    r.target_score = 100;
    r.award_hero_id = 11407;
  });
}

std::vector<int> ListedTasks(const Ref<ChargeAchievePanel>& window) {
  const Weak<List> list = window->FindChild<List>("hero_info/scroll_rect_info/content");
  std::vector<int> ids;
  for (int i = 0; i < list->ItemCount(); ++i) {
    ids.push_back(mygui_ext::GetData(list->GetItem(i)).As<entity::VoucherAchieve>()->id);
  }
  return ids;
}

// Claimed tasks sort last, in the server's order, the others by their own, with their resets' clocks; an end already
// past hides the countdown and asks nothing, one that passes while shown asks once; a bar not yet full takes no tap;
// the server's changes wait while a reward plays.
TEST_F(AchievementWindow, ItSortsItsTasksAsksOnceAtItsEndAndHoldsChangesWhileARewardPlays) {
  using namespace PackVoucherAchieve;
  sandbox.game.RecordRequests();
  for (const auto opcode : {C2S::C2M_VOUCHER_ACHIEVE_MAIN, C2S::C2M_VOUCHER_ACHIEVE_GET_HERO}) {
    sandbox.game.On(opcode, [](auto&...) {});
  }
  ChargeModel& charge = *PluginMM::charge->model;
  charge.voucher_achieve_info = Achievements(TimeUtils::GetServerTimeSec() - 1);
  (*charge.voucher_achieve_info->datas)[3]->reset_time = TimeUtils::GetServerTimeSec() + 600;   // Task 2.
  (*charge.voucher_achieve_info->datas)[1]->reset_time = TimeUtils::GetServerTimeSec() + 7200;  // Task 4.
  const auto window = ShowNew<ChargeAchievePanel>();
  WaitUntilShown(window);
  EXPECT_EQ(ListedTasks(window), (std::vector<int>{1, 2, 4, 3}));
  EXPECT_FALSE(window->FindChild("hero_info/times")->IsActiveSelf());
  // A reset over an hour away shows its hours, one within the hour only minutes and seconds; none shows nothing.
  const Weak<List> rows = window->FindChild<List>("hero_info/scroll_rect_info/content");
  const auto reset = [&](int row) { return mygui_ext::FindChild(rows->GetItem(row), "right_info/times"); };
  EXPECT_FALSE(reset(0)->IsActiveSelf());
  ASSERT_TRUE(reset(1)->IsActiveSelf());
  ASSERT_TRUE(reset(2)->IsActiveSelf());
  EXPECT_EQ(std::ranges::count(mygui_ext::GetText(reset(1)), ':'), 1) << mygui_ext::GetText(reset(1));
  EXPECT_EQ(std::ranges::count(mygui_ext::GetText(reset(2)), ':'), 2) << mygui_ext::GetText(reset(2));
  Tap(window->FindChild("hero_info/progress_bar"));
  RunFor(1);
  EXPECT_TRUE(sandbox.game.Requests<C2M_VOUCHER_ACHIEVE_MAIN>().empty());
  EXPECT_TRUE(sandbox.game.Requests<C2M_VOUCHER_ACHIEVE_GET_HERO>().empty());

  OpcodeMap::DispatchProbuf(ToInt(M2C_VOUCHER_ACHIEVE_MAIN::kOpcode), Achievements(TimeUtils::GetServerTimeSec() + 1));
  EXPECT_TRUE(window->FindChild("hero_info/times")->IsActiveSelf());
  WaitUntil("the ask", [&] { return !sandbox.game.Requests<C2M_VOUCHER_ACHIEVE_MAIN>().empty(); }, 5);
  RunFor(1);
  EXPECT_EQ(sandbox.game.Requests<C2M_VOUCHER_ACHIEVE_MAIN>().size(), 1);

  OpcodeMap::DispatchProbuf(ToInt(M2C_VOUCHER_ACHIEVE_REWARD::kOpcode), Make<M2C_VOUCHER_ACHIEVE_REWARD>([](auto& r) {
    r.id = 1;
    r.cur_score = 100;
  }));
  EXPECT_EQ(ListedTasks(window), (std::vector<int>{2, 4, 3, 1}));
  OpcodeMap::DispatchProbuf(ToInt(M2C_VOUCHER_ACHIEVE_UPDATE::kOpcode),
                            Make<M2C_VOUCHER_ACHIEVE_UPDATE>([](auto& r) { r.data = Task(2, 2); }));
  EXPECT_EQ(ListedTasks(window), (std::vector<int>{2, 4, 3, 1})) << "held while the reward plays";
  RunFor(1.5);
  EXPECT_EQ(ListedTasks(window), (std::vector<int>{4, 3, 1, 2}));
}

// Without its label the event's countdown still waits for the end before it asks, and asks then.
TEST_F(AchievementWindow, WithoutItsLabelTheEventCountdownStillAsksOnlyAtTheEnd) {
  using namespace PackVoucherAchieve;
  sandbox.game.RecordRequests();
  sandbox.game.On(C2S::C2M_VOUCHER_ACHIEVE_MAIN, [](auto&...) {});
  ChargeModel& charge = *PluginMM::charge->model;
  charge.voucher_achieve_info = Achievements(TimeUtils::GetServerTimeSec() + 600);
  const auto window = ShowNew<ChargeAchievePanel>();
  WaitUntilShown(window);
  window->FindChild("hero_info/times/Text")->DestroyNow();
  const ExpectedErrors missing;
  OpcodeMap::DispatchProbuf(ToInt(M2C_VOUCHER_ACHIEVE_MAIN::kOpcode),
                            Achievements(TimeUtils::GetServerTimeSec() + 600));
  RunFor(1);
  EXPECT_TRUE(sandbox.game.Requests<C2M_VOUCHER_ACHIEVE_MAIN>().empty());
  OpcodeMap::DispatchProbuf(ToInt(M2C_VOUCHER_ACHIEVE_MAIN::kOpcode), Achievements(TimeUtils::GetServerTimeSec() + 1));
  WaitUntil("the ask", [&] { return !sandbox.game.Requests<C2M_VOUCHER_ACHIEVE_MAIN>().empty(); }, 5);
  RunFor(1);
  EXPECT_EQ(sandbox.game.Requests<C2M_VOUCHER_ACHIEVE_MAIN>().size(), 1);
}

// The close button waits, as every button does, while a reward plays, and closes once it has played.
TEST_F(AchievementWindow, ItsCloseButtonWaitsWhileARewardPlays) {
  using namespace PackVoucherAchieve;
  PluginMM::charge->model->voucher_achieve_info = Achievements(TimeUtils::GetServerTimeSec() + 600);
  const auto window = ShowNew<ChargeAchievePanel>();
  WaitUntilShown(window);
  OpcodeMap::DispatchProbuf(ToInt(M2C_VOUCHER_ACHIEVE_REWARD::kOpcode), Make<M2C_VOUCHER_ACHIEVE_REWARD>([](auto& r) {
    r.id = 1;
    r.cur_score = 100;
  }));
  ASSERT_TRUE(window->isplay);
  Tap(window->FindChild("btn_exit"));
  Step(2);
  EXPECT_TRUE(window->IsShow()) << "closed while the reward played";
  WaitUntil("the reward played", [&] { return !window->isplay; }, 3);
  Tap(window->FindChild("btn_exit"));
  WaitUntil("closed", [&] { return !window->IsShow(); }, 3);
}

// An award hero or a task that the tables lack is told by its id, and the rest of the window is drawn: the list, the
// bar and, for the hero, its caption as loaded; a tap on the missing hero tells it again and opens nothing.
TEST_F(AchievementWindow, AHeroOrATaskThatTheTablesLackIsToldAndTheRestDrawn) {
  struct Case {
    const char* name;
    int hero;
    int task;
    const char* line;
    std::vector<int> listed;
  };
  const Case cases[] = {
      {"hero", 99998, 4, "Key not exist, key:99998", {1, 2, 4, 3}},
      {"task", 11407, 99997, "data id 99997 not exist in csv", {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto info = Achievements(TimeUtils::GetServerTimeSec() + 600);
    info->award_hero_id = c.hero;
    (*info->datas)[1] = Task(c.task, 0);
    PluginMM::charge->model->voucher_achieve_info = info;
    const ExpectedErrors errors;
    const auto window = ShowNew<ChargeAchievePanel>();
    WaitUntilShown(window);
    EXPECT_TRUE(errors.Has(c.line)) << Join(errors.Lines(), "\n");
    EXPECT_EQ(ListedTasks(window), c.listed);
    EXPECT_EQ(mygui_ext::GetText(window->FindChild("hero_info/progress_bar/number")), "40/100");
    const std::string caption = mygui_ext::GetText(window->FindChild("hero_info/progress_info/Text"));
    if (c.hero == 11407) {
      EXPECT_NE(caption.find(DB::HeroBaseMap[11407]->title), std::string::npos) << caption;
    } else {
      EXPECT_EQ(caption.find("100"), std::string::npos) << "drawn for a missing hero: " << caption;
      const int told = errors.Count();
      Tap(window->FindChild("hero_info/click_area"));
      Step(2);
      EXPECT_GT(errors.Count(), told) << "the tap on the missing hero told nothing";
      EXPECT_FALSE(UIManager::FindPanel<HeroInfoPanel>()) << "opened for a missing hero";
    }
    window->Hide();
    Step(2);
  }
}

// Gift 60 whose product the table lacks draws the rest of the summon offer with no price.
TEST_F(Panels, SummonSSPanel_WithoutItsProductDrawsTheRest) {
  Bought(60, 0);
  DB::GiftBaseMap[60]->voucher_mall_id = 999999;
  ExpectedErrors errors;
  const auto panel = ShowNew<SummonSSPanel>();
  WaitUntilShown(panel);
  EXPECT_TRUE(errors.Has("Key not exist, key:999999"));
  EXPECT_FALSE(errors.Has("NullError"));
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("btn_recharge/Text1")), "");
}

// A new-player gift id that the table lacks leaves its level as it is and the other levels drawn.
TEST_F(Panels, MultiLevelFirstChargePanel_DrawsTheLevelsItsTableHas) {
  DB::OneInfoBaseMap[20]->values[0] = Value(999999);
  const Ref<entity::GiftBase> level1 = DB::GiftBaseMap[DB::OneInfoBaseMap[20]->values[4].To<int>()];
  ExpectedErrors errors;
  const auto panel = ShowNew<MultiLevelFirstChargePanel>();
  WaitUntilShown(panel);
  EXPECT_TRUE(errors.Has("Key not exist, key:999999"));
  EXPECT_FALSE(errors.Has("NullError"));
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("level1/number/Text")),
            Lang::GetString("gift_tip2", level1->buy_times - level1->have_buy_num, level1->buy_times));
}

}  // namespace
}  // namespace dravik
