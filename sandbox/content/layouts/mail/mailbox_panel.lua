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

-- The friend tab: the inviter's rewards for numbers of friends ("state2"), or the invited player's own ("state1"),
-- with the claim of that reward below, and the gold bag's daily gold at the bottom.
local function rewards(box, height)
  return list("reward_list", { horizontal = true, scroll = false, h = height, gap = 10 }, part("item_box", { name = box }))
end

local invite_row = item("invite_reward_item", { h = 190, gap = 16, tap = true,
  text("addtext", "", { w = 230, align = "left", wrap = true }),
  node("rewards", { grow = true, h = 160, rewards("invite_item", 150) }),
  node("state", { size = 100, image("got", "check", { fill = true, active = false }) }),
})

local inviter = node("state2", { fill = true, active = false,
  column { at = "top", w = "wide", gap = 16,
    row("linebox2", { gap = 20,
      text("Text", "", { font = "heading", color = "gold" }),
      button("btn_tips", { sprite = "btn_help" }),
    }),
    text("linebox3", "", { w = 900, wrap = true, font = "small", color = "dim" }),
    node("rewardlist", { w = "wide", h = 640, list("list", { fill = true, gap = 12 }, invite_row) }),
    button("btn_invite", "$friend_invite_btn", { style = "blue", w = 400 }),
  },
})

local invited = node("state1", { fill = true, active = false,
  column { at = "top", w = "wide", gap = 24,
    node("top", { w = "wide", h = 110,
      row("info", { fill = true, bg = "well", text("Text", "", { font = "heading", color = "gold" }) }) }),
    node("info", { w = 900, h = 200, text("title", "", { fill = true, wrap = true }) }),
    column("reward", { gap = 12,
      text("title", "", { font = "heading", color = "gold" }),
      node("rewards", { w = 900, h = 170, rewards("gift_item", 160) }),
    }),
  },
})

local gold_bag = row("moshi_info", { at = "bottom", w = "wide", gap = 20, bg = "well", pad = { 20, 12 }, active = false,
  text("Text", "", { grow = true, font = "small", wrap = true, align = "left" }),
  row("timeout", { gap = 8, image("icon_clock", "clock", { size = 40, active = false }), text("Text", "", { font = "small" }) }),
  button("btn_get_goldbag", "", { w = 220 }),
})

local friend_page = node("friend", { fill = true, active = false,
  inviter,
  invited,
  button("btn_get", "", { at = "bottom", pos = { 0, 200 }, w = 360, active = false }),
  gold_bag,
})

return dialog { title = "$mail_title_default", close = "btn_exit", w = 1000,
  tabs("tap_list", { tab_of("reward", "$mail_tab_mail"), tab_of("friend", "$mail_tab_friend") }),
  node("content", { w = "wide", h = 1160, with = { component("ViewStack", { toggleGroup = ref "tap_list" }) },
    mail_page,
    friend_page,
  }),
}
