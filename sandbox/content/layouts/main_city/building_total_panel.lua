-- The town's buildings by tab: a row for each building, plot to build and the next kind to unlock, with its work and
-- buttons; the two building teams; collecting everything at once.
local function progress()
  return row("progress_item", { gap = 10, size = { 420, 56 },
    image("icon", "common/icon-571", { size = 44 }),
    node("bar_box", { size = { 260, 30 },
      image("track", "bar_track", { fill = true }),
      image("bar", "common/img_money_progress1", { fill = 2, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
      text("Text", "0", { fill = true, font = "small", outline = true }) }),
    text("times", "", { font = "small", active = false }),
    image("btn_add", "common/btn_plus", { size = 40, active = false }),
  })
end

local card = node("card", { w = "wide", h = 230,
  image("bg", "card", { fill = true }),
  -- The level above the picture, clear of it.
  node("builiding_info", { at = "left", pos = { 30, -20 }, size = 160, image("frame", "cell", { fill = true }), picture("icon", { fill = 10 }) }),
  node("building_level", { at = "top_left", pos = { 65, -12 }, size = { 90, 40 }, image("bg", "well", { fill = true }),
    text("Text", "1", { fill = true, font = "small", color = "gold" }) }),
  column { at = "top_left", pos = { 220, -18 }, gap = 8, align = "left",
    text("build_title", "", { font = "heading", color = "gold", w = 420, align = "left" }),
    text("build_info", "", { font = "small", rich = true, w = 440, align = "left" }),
    text("time_info", "", { font = "small", color = "green", w = 440, align = "left", active = false }),
  },
  node("progress_slot", { at = "bottom_left", pos = { 220, 16 }, size = { 420, 56 }, progress() }),
  -- One above another, so that a boosted building's two leave its texts room.
  column("buttons", { at = "right", pos = { -20, 0 }, w = 200, gap = 8,
    button("btn_go", "$mcity_btn_go", { style = "blue", w = 200 }),
    button("btn_build", "$mcity_btn_build", { style = "green", w = 200 }),
    button("btn_speedup", "$mcity_btn_speedup", { style = "purple", w = 200 }),
    button("btn_upgrade", "$mcity_btn_upgrade", { w = 200 }),
    button("btn_addres", "$mcity_boost", { sprite = "main_city/btn_building12", w = 172, h = 60, font = "small" }),
  }),
  image("mask", "white", { fill = true, color = "shade", active = false }),
})

-- A team's ring, and under it the countdown of its work in two lines.
local function team(name)
  return node(name, { size = { 150, 196 }, tap = true,
    node("ring", { at = "top", size = 120,
      image("pic", "main_city/icon_team_ring", { fill = true, with = { plays(clip("icon_pic_rot", { wrap = "Loop", tracks = {
        { path = "", property = "rotation.z", keys = { { 0, 0 }, { 4, -360 } } },
      } })) } }),
      image("icon", "main_city/icon_team", { fill = 14 }),
      image("lock", "main_city/icon_lock", { at = "center", size = 56, active = false }),
    }),
    text("Text", "", { at = "bottom", w = 220, h = 72, font = "small", outline = true, wrap = true }),
  })
end

return page { title = "$mcity_total_title", close = "btn_exit",
  part("money_bar"),
  tabs("menulist", {
    tab("tab_silver", "$mcity_tab_silver"), tab("tab_iron", "$mcity_tab_iron"), tab("tab_vault", "$mcity_tab_vault"),
    tab("tab_shed", "$mcity_tab_shed"), tab("tab_other", "$mcity_tab_other"),
  }),
  -- Down to the teams' row at the screen's bottom, however tall the screen.
  list("content", { grow = true, gap = 12, card }),
  row { gap = 40,
    row("building_team", { gap = 30, text("team_title", "$mcity_team_title", { font = "small" }), team("item1"), team("item2") }),
    space(),
    button("btn_collect_all", "$mcity_collect_all", { w = 320 }),
  },
}
