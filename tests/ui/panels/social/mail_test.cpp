#include "core/module/plugin_mm.h"
#include "data/entity/item.h"
#include "features/mail/mail_box_control.h"
#include "features/mail/mail_box_panel.h"
#include "features/mail/mail_content_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/reward.h"
#include "platform/host/screen.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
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

}  // namespace dravik
