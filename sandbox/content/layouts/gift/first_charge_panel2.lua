-- The first charge: its featured hero with name, quality and skills, the reward's tip and one button that follows
-- the first-purchase status, with the offer's time left;
-- the hero's loop plays on "effect", beside the face.
return dialog { title = "$first_charge_title", close = "btn_exit",
  column("hero_info", { gap = 12,
    node("npc", { size = { 780, 600 }, picture("img", "draw_10101", { fill = true,
      node("effect", { at = "top_right", pos = { -70, -80 }, size = 10 }) }) }),
    row("name_info", { gap = 12, row("namebox", { gap = 12,
      image("quality", "icon_quaility2_1", { size = { 66, 44 } }),
      text("name", "", { font = "title", outline = true }) }) }),
    row("skill_icon", { gap = 20,
      part("skill_box", { name = "skillbox_new", tap = true }),
      node("leader_skill_icon", { size = 130, active = false, part("skill_box", { name = "skill_icon", fill = true, tap = true }) }),
    }),
  }),
  node("tips", { size = { 760, 90 }, text("Text", "$first_charge_tip", { fill = true, color = "gold", wrap = true, outline = true }) }),
  node("times", { size = { 600, 56 }, active = false, text("Text", "", { fill = true, color = "gold", outline = true }) }),
  row { gap = 24,
    button("btn_recharge", "$first_charge_btn1", { style = "green", w = 420, active = false }),
    button("btn_reward", "$first_charge_btn1", { style = "gold", w = 420 }),
  },
}
