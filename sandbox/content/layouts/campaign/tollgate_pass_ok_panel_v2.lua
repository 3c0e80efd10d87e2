-- A won stage with its rating: a row for each hero, with its level filling up and its two scores as bars. A hero
-- ready for a breakthrough has the head's red dot and a glow behind the head ("Image").
local function bar(name, sprite)
  return node(name, { size = { 260, 24 }, image("bg", "bar_track", { fill = true }),
    image("img", sprite, { fill = 3, with = { component("ClipSlider", { left = 0, right = 0 }) } }) })
end

local card = node("card", { size = { 900, 150 },
  image("bg", "tollgate/bg_pingfen_list1", { fill = true }),
  image("Image", "glow", { at = "left", pos = { -10, 0 }, size = 180, color = "gold", active = false }),
  node("hero_head", { at = "left", pos = { 20, 0 }, size = 120, tap = true,
    image("frame", "cell", { fill = true }),
    picture("icon", { fill = 10 }),
    image("quality", "common/icon_quaility2_1", { at = "top_left", size = 40 }),
    text("text", { at = "bottom_right", pos = { -8, 24 }, font = "small", outline = true }),
    node("expbar", { at = "bottom", pos = { 0, -6 }, size = { 110, 14 }, image("bg", "bar_track", { fill = true }),
      image("slider", "tollgate/img_pingfen_progress3", { fill = 2, with = { component("ClipSlider", { left = 0, right = 0 }) } }) }),
    image("red_dot", "flag_red_dot", { at = "top_right", size = 36, active = false }),
    text("max", "MAX", { at = "bottom", pos = { 0, 28 }, font = "small", color = "gold", outline = true, active = false }),
  }),
  node("effect_levelup", { at = "left", pos = { 80, 0 }, size = 10 }),
  image("icon_shuxing", "tollgate_enter/normal1", { at = "left", pos = { 160, 36 }, size = 44 }),
  node("icon_skill", { at = "left", pos = { 160, -30 }, size = 44, picture("icon", { fill = true }) }),
  column { at = "left", pos = { 180, 0 }, gap = 10,
    row { gap = 14, text("damage_title", "$tollgate_pass_damage", { font = "small", color = "dim", w = 160, align = "left" }), bar("damage_progress", "tollgate/img_pingfen_progress1"), text("Text1", { font = "small", w = 100 }) },
    row { gap = 14, text("skill_title", "$tollgate_pass_skill", { font = "small", color = "dim", w = 160, align = "left" }), bar("pinfen_progress", "tollgate/img_pingfen_progress2"),
      node("skill_value", { size = { 100, 40 }, text("Text2", { fill = true, font = "small" }), text("text_no_use", "-", { fill = true, font = "small", color = "dim", active = false }) }) },
  },
})

return screen { atlases = { "tollgate", "tollgate_enter" },
  image("shade", "white", { fill = true, color = "shade" }),
  column { at = "center", gap = 24,
    image("title2", "ribbon", { size = { 860, 180 }, text("Text", "$tollgate_pass_title", { fill = { 0, 0, 0, 30 }, font = 80, color = "gold", outline = true }) }),
    node("team_info", { size = { 940, 820 }, image("plate", "plate", { fill = true }),
      list("teamlist", { fill = 20, gap = 10, scroll = false, card }) }),
    row("bg_bottom", { gap = 40,
      button("btn_tips", "?", { style = "blue", w = 100 }),
      button("btn_exit", "$tollgate_pass_leave", { style = "blue", w = 300 }),
      button("btn_next", "$tollgate_pass_next", { w = 300 }),
    }),
  },
}
