#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "features/mail/mail_box_control.h"
#include "features/mail/mail_box_panel.h"
#include "features/mail/mail_content_panel.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/reward.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackReward;

Ref<RewardContent> Items(uint32_t equip_id, uint32_t num) {
  return Make<RewardContent>([&](auto& c) {
    c.equips = Array{Make<RewardEquipItem>([&](auto& e) {
      e.equip_id = equip_id;
      e.num = num;
    })};
    c.var1 = "Wanderer";
  });
}

/// The texts of a mail without items.
Ref<RewardContent> TextsOnly() {
  return Make<RewardContent>([](auto& c) { c.var1 = "Wanderer"; });
}

/// A mail waiting, one claimed, one of texts only; a pinned notice and one with the notice look.
void SampleMailbox() {
  const auto now = static_cast<uint32_t>(TimeUtils::GetServerTimeSec());
  const auto mail = [&](uint32_t id, Ref<RewardContent> incomes, uint32_t status) {
    return Make<Reward>([&](auto& r) {
      r.sort_id = 1U;
      r.id = id;
      r.title_id = 7101U;
      r.intro_id = 7102U;
      r.incomes = std::move(incomes);
      r.module_id = 0U;
      r.status = status;
      r.timestamp = now - id * 3600;
      r.expire = now + 86400;
    });
  };
  OpcodeMap::DispatchProbuf(ToInt(M2C_REWARD_GET::kOpcode), Make<M2C_REWARD_GET>([&](auto& r) {
    r.sort_id = 1U;
    r.reward = Array{mail(1, Items(21010114, 2), 0), mail(2, Items(21010107, 5), 1), mail(3, TextsOnly(), 0)};
  }));
  const auto notice = [&](uint32_t id, std::string title, uint32_t look) {
    return Make<RewardNotice>([&](auto& n) {
      n.sort_id = 2U;
      n.id = id;
      n.title = std::move(title);
      n.intro = "The new season has begun.";
      n.timestamp = now - id;
      n.expire = now + 86400;
      n.status = 0U;
      n.background_id = look;
      n.topping_time = now + 86400;
    });
  };
  OpcodeMap::DispatchProbuf(ToInt(M2C_REWARD_GET::kOpcode), Make<M2C_REWARD_GET>([&](auto& r) {
    r.sort_id = 2U;
    r.notice = Array{notice(101, "Welcome to the new season", 1), notice(102, "Tell us what you think", 2)};
  }));
}

MailContentPanel::Items ItemList() {
  auto items = MailContentPanel::Items::Make();
  for (const int32_t id : {21010114, 21010107}) {
    items->push_back(Make<entity::RewardEquipItem>([&](auto& item) {
      item.equip_id = id;
      item.num = 3;
    }));
  }
  return items;
}

}  // namespace

PANEL_ROW(MailBoxPanel) {
  SampleMailbox();
  return ShowNew<MailBoxPanel>();
}

PANEL_ROW(MailBoxPanel_Empty) {
  PluginMM::mailbox->model->MailEntityList->clear();
  return ShowNew<MailBoxPanel>();
}

PANEL_ROW(MailContentPanel) {
  return MailContentPanel::ShowContent("Welcome to Dravik, Wanderer!",
                                       "Here are a few supplies for the road ahead. Good luck!", ItemList(), {}, {},
                                       false, 0);
}

PANEL_ROW(MailContentPanel_Notice) {
  return MailContentPanel::ShowContent("Welcome to the new season", "The new season has begun.", nullptr, {}, {}, false,
                                       1);
}

// The mail's title stays on one line of its ribbon, and its text keeps clear of its well's edges, on every screen: at
// 9:16 and 3:4 the title broke into two small lines on the ribbon, and the text, wider than the well's view, ran into
// its edges.
TEST_F(Panels, MailContentPanel_KeepsItsTitleOnItsRibbonAndItsTextOffItsWellsEdges) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenMailContentPanel());
    WaitUntilShown(panel);
    const float unit = std::min(width / 1080.0F, height / 1920.0F);
    Text& title = *panel->FindChild<Text>("title");
    EXPECT_EQ(title.LineLayout().AlignedLines().size(), 1) << width << "x" << height;
    EXPECT_TRUE(LiesWithin(DrawnRect(title), ScreenRect(*panel->FindChild("img")))) << width << "x" << height;
    const Rect text = DrawnRect(*panel->FindChild<Text>("content"));
    const Rect well = ScreenRect(*panel->FindChild("content_scroll_scroll"));
    EXPECT_GE(text.xMin() - well.xMin(), 20 * unit) << width << "x" << height;
    EXPECT_GE(well.xMax() - text.xMax(), 20 * unit) << width << "x" << height;
    panel->Hide();
    Step(2);
  }
}

// A notice's band, wide as it is, stops short of the close button, which lay over its end.
TEST_F(Panels, MailContentPanel_NoticeKeepsItsBandClearOfTheCloseButton) {
  const auto panel = Cast<MyPanel2>(OpenMailContentPanel_Notice());
  WaitUntilShown(panel);
  const Rect band = ScreenRect(*panel->FindChild("img2"));
  EXPECT_FALSE(band.Overlaps(ScreenRect(*panel->FindChild("btn_exit"))));
  EXPECT_TRUE(LiesWithin(DrawnRect(*panel->FindChild<Text>("title_w")), band));
}

// A mail opens over the mailbox and hides the mailbox's ribbon and close button under its own, so that one title and
// one close button show: the mail's ribbon sat lower and its frame was narrower, and the mailbox's ribbon and close
// button stood out above and beside them. A notice's band hides the ribbon as well.
TEST_F(Panels, MailContentPanel_HidesTheMailboxsRibbonAndCloseButtonUnderItsOwn) {
  SampleMailbox();
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    for (const auto& [open, ribbon] :
         {std::pair{&OpenMailContentPanel, "img"}, {&OpenMailContentPanel_Notice, "img2"}}) {
      const std::string shape = Format("{0}x{1} under {2}", width, height, ribbon);
      const auto mailbox = Cast<MyPanel2>(ShowNew<MailBoxPanel>());
      WaitUntilShown(mailbox);
      const auto mail = Cast<MyPanel2>(open());
      WaitUntilShown(mail);
      if (WantsPictures()) Screenshot(Format("MailContentPanel_OverTheMailbox_{0}x{1}_{2}", width, height, ribbon));
      EXPECT_TRUE(LiesWithin(ScreenRect(*mailbox->FindChild("title")), ScreenRect(*mail->FindChild(ribbon)))) << shape;
      EXPECT_TRUE(LiesWithin(ScreenRect(*mailbox->FindChild("btn_exit")), ScreenRect(*mail->FindChild("btn_exit"))))
          << shape;
      const Weak<SceneObject> frame = mailbox->FindChild("tap_list")->Parent();
      EXPECT_TRUE(LiesWithin(ScreenRect(*frame), ScreenRect(*mail->FindChild("frame")))) << shape;
      mail->Hide();
      mailbox->Hide();
      Step(2);
    }
  }
}

// The content window by what it holds: a claim waiting reads "reward_lingqu" and its delete only tips; a claimed one
// reads "reward_confirm" with its got mark but for the notice look, which has no delete; without items no item part.
class MailWindows : public Panels {};

TEST_F(MailWindows, TheContentWindowShowsTheClaimTheGotMarkAndTheDeleteByWhatItHolds) {
  struct Case {
    bool items, fetched;
    uint32_t sort;
    std::string_view button;
    bool got, del, item_part;
  };
  for (const Case& c : {Case{true, false, 0, "reward_lingqu", false, true, true},
                        {true, true, 0, "reward_confirm", true, true, true},
                        {true, true, 2, "reward_confirm", false, false, true},
                        {true, false, 1, "reward_lingqu", false, false, true},
                        {false, false, 1, "reward_confirm", false, false, false}}) {
    SCOPED_TRACE(Format("items {0}, fetched {1}, sort {2}", c.items, c.fetched, c.sort));
    int claimed = 0;
    int deleted = 0;
    const auto counter = New<Object>();
    const Ref<MailContentPanel> panel =
        MailContentPanel::ShowContent("Title", "Text", c.items ? ItemList() : nullptr, {counter, [&] { ++claimed; }},
                                      {counter, [&] { ++deleted; }}, c.fetched, c.sort);
    WaitUntilShown(panel);
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("btn/Text")), Lang::GetString(c.button));
    EXPECT_EQ(panel->FindChild("icon_get")->IsActiveSelf(), c.got);
    EXPECT_EQ(panel->FindChild("btn_del")->IsActiveSelf(), c.del);
    EXPECT_EQ(panel->FindChild("reward_info")->IsActiveSelf(), c.item_part);
    EXPECT_EQ(panel->FindChild<List>("reward_list")->ItemCount(), c.items ? 2 : 0);
    if (c.del) {
      Tap(panel->FindChild("btn_del"));
      RunFor(0.5);
      const bool waits = c.items && !c.fetched;
      EXPECT_EQ(deleted, waits ? 0 : 1);
      EXPECT_EQ(panel->IsShow(), waits);
      if (waits) EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mail_youshangwei"));
    }
    if (panel->IsShow()) {
      Tap(panel->FindChild("btn"));
      RunFor(0.5);
      EXPECT_EQ(claimed, 1);
      EXPECT_FALSE(panel->IsShow());
    }
  }
}

// A notice of the notice look opens as claimed whatever it holds: its button only closes and its row offers no claim.
TEST_F(MailWindows, ANoticeOfTheNoticeLookOpensAsClaimedAndAnEmptyMailboxSaysSo) {
  SampleMailbox();
  const auto& entities = *PluginMM::mailbox->model->MailEntityList;
  const auto look2 = entities.Find([](const auto& e) { return e->notice && e->notice->id == 102U; });
  ASSERT_TRUE(look2);
  look2->notice->incomes = Items(21010114, 1);
  const Ref<MailBoxPanel> mailbox = ShowNew<MailBoxPanel>();
  WaitUntilShown(mailbox);
  EXPECT_FALSE(mailbox->FindChild("no_info")->IsActiveSelf());
  const Weak<List> rows = mailbox->FindChild<List>("mail_list");
  Weak<SceneObject> row;
  for (int i = 0; i < rows->ItemCount(); ++i) {
    if (mygui_ext::GetText(mygui_ext::FindChild(rows->GetItem(i), "text_title")) == "Tell us what you think")
      row = rows->GetItem(i);
  }
  ASSERT_TRUE(row);
  EXPECT_FALSE(mygui_ext::FindChild(row, "icon_reward")->IsActiveSelf()) << "no claim to wait";
  Tap(row);
  const Ref<MailContentPanel> content = WaitForPanel<MailContentPanel>();
  WaitUntilShown(content);
  EXPECT_EQ(mygui_ext::GetText(content->FindChild("btn/Text")), Lang::GetString("reward_confirm"));
  EXPECT_FALSE(content->FindChild("icon_get")->IsActiveSelf());
  EXPECT_FALSE(content->FindChild("btn_del")->IsActiveSelf());
  content->Hide();
  mailbox->Hide();
  RunFor(0.5);

  PluginMM::mailbox->model->MailEntityList->clear();
  const Ref<MailBoxPanel> empty = ShowNew<MailBoxPanel>();
  WaitUntilShown(empty);
  EXPECT_TRUE(empty->FindChild("no_info")->IsActiveSelf());
  EXPECT_EQ(empty->FindChild<List>("mail_list")->ItemCount(), 0);
}

// Only the showing that the friend's way prepares opens on the friend tab: the mailbox opens on the mails after it.
TEST_F(MailWindows, TheFriendsWayOpensTheFriendTabOnceAndTheMailboxThenItsMails) {
  PluginMM::character->model->Character = New<entity::Character>();
  PluginMM::character->model->Character->level = 8;
  OpenEveryFeature();
  const auto selected = [](const Ref<MailBoxPanel>& mailbox) {
    return mailbox->FindChild<ToggleGroup>("tap_list")->GetSelectedItemId();
  };
  PluginMM::mailbox->ShowFriendPanel();
  Ref<MailBoxPanel> mailbox = FindOne<MailBoxPanel>();
  WaitUntilShown(mailbox);
  EXPECT_EQ(selected(mailbox), MailBoxPanel::Friedn);
  mailbox->Hide();
  RunFor(0.5);
  PluginMM::mailbox->ShowPanel();
  mailbox = FindOne<MailBoxPanel>();
  WaitUntilShown(mailbox);
  EXPECT_EQ(selected(mailbox), MailBoxPanel::Mail);
}

}  // namespace dravik
