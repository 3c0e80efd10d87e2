-- The mailbox: the mail tab lists the reward mails and notices with their read marks and the buttons that delete or
-- claim everything; the friend tab holds the invitation.
local function tab_of(name, label)
  return tab(name, label, { w = 300,
    image("red_dot", "flag_red_dot", { at = "top_right", size = 36, pos = { -10, -6 }, active = false }) })
end

local mail_row = item("item_mail", { h = 150, gap = 20, tap = true,
  image("bg_top", "mail/bg_notice", { fill = true, active = false }),
  image("icon_mail", "mail/icon_mail1", { size = 100 }),
  column { grow = true, gap = 8, align = "left",
    text("text_title", "", { align = "left", w = 560, shrink = true }),
    text("time", "", { font = "small", color = "dim", align = "left" }),
  },
  image("icon_reward", "mail/icon_reward", { size = 80, active = false }),
})

local mail_page = node("reward", { fill = true,
  list("mail_list", { at = "top", w = "wide", h = 1000, gap = 12 }, mail_row),
  node("no_info", { at = "center", size = { 700, 160 }, active = false,
    text("Text", "$mail_no_info", { fill = true, color = "dim", wrap = true }) }),
  row { at = "bottom", gap = 60,
    button("del_all", "$mail_del_all_btn", { style = "red", w = 320 }),
    button("get_all", "$mail_get_all_btn", { w = 320 }),
  },
})

return dialog { title = "$mail_title_default", close = "btn_exit", w = 1000,
  tabs("tap_list", { tab_of("reward", "$mail_tab_mail"), tab_of("friend", "$mail_tab_friend") }),
  node("content", { w = "wide", h = 1160, with = { component("ViewStack", { toggleGroup = ref "tap_list" }) },
    mail_page,
    node("friend", { fill = true, active = false }),
  }),
}
