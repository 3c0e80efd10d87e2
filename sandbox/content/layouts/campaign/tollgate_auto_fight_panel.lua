-- The sweep of a passed stage: the team that sweeps, which its edit button opens in the hero picker; the tickets, the
-- energy, the count of sweeps with its buttons and the total cost; then a row of rewards for each sweep.

-- A position's card: the hero's picture in the frame of its colour, its quality and its level below.
local function card_parts(side)
  return {
    image("bg", "common/head_color1", { at = "top", size = side }),
    node("hero_card", { at = "top", size = side, picture("raw_image", { fill = 8 }) }),
    image("border", "common/bg_head_box1", { at = "top", size = side }),
    image("bg_quality", "common/pic_quality1", { at = "top_right", pos = { -4, -4 }, size = { 48, 36 }, active = false }),
    image("quality", "common/icon_quaility2_1", { at = "top_left", pos = { 4, -4 }, size = { 60, 40 } }),
    text("max", "MAX", { at = "center", font = "small", color = "gold", outline = true, active = false }),
    node("level_info", { at = "bottom", pos = { 0, 6 }, size = { side, 36 },
      text("value", "", { fill = true, font = "small", outline = true }),
      node("progress", { at = "bottom", size = { side - 12, 8 }, image("track", "bar_track", { fill = true }) }) }),
  }
end

local positions = {}
for index = 1, 5 do
  positions[#positions + 1] = node("heroitem" .. index, { size = { 180, 220 }, tap = true,
    image("add", "hero_zhenrong/bg_team0", { fill = 14, active = false, text("Text", "", { at = "bottom_right", pos = { -12, 8 }, font = "small", color = "dim" }) }),
    table.unpack(card_parts(172)),
  })
end

local reward = node("reward", { size = { 940, 230 },
  image("bg", "well", { fill = true }),
  node("number", { at = "left", pos = { 20, 0 }, size = { 90, 90 }, image("bg", "plate", { fill = true }), text("Text", "", { fill = true, font = "heading", color = "gold" }) }),
  list("item_group", { horizontal = true, scroll = false, gap = 12, at = "left", pos = { 130, 0 }, w = 790, part("item_box", { name = "itembox" }) }),
})

return dialog { title = "$tollgate_sweep_title", close = "btn_exit", w = 1040, atlases = { "hero_zhenrong" },
  row("titlebox", { gap = 30,
    row("headerbox", { gap = 30,
      node("teamname", { size = { 360, 60 }, text("text", "", { fill = true, font = "heading", align = "left" }) }),
      node("power", { size = { 300, 60 },
        image("icon", "hero_card/icon_pmw", { at = "left", size = 44 }),
        text("Text", "", { at = "left", pos = { 56, 0 }, size = { 200, 56 }, color = "gold", font = "heading", align = "left" }),
        image("up", "hero_card/icon_pmw", { at = "right", size = 32, active = false }),
        image("down", "hero_card/icon_pmw", { at = "right", size = 32, active = false, rotation = 180 }),
      }),
    }),
  }),
  node("teamcontent", { size = { 980, 240 },
    with = { component "EmptyImage", component "RectMask2D",
      component("ScrollRect", { content = "./teamlist", horizontal = false, vertical = false }) },
    list("teamlist", { horizontal = true, scroll = false, at = "center",
      node("team", { size = { 980, 240 }, row { at = "center", gap = 10, positions } }) }),
  }),
  button("btn_edit", "$zhenrong_edit", { style = "blue", w = 300 }),
  node("content", { size = { 980, 820 },
    column("state1", { at = "top", gap = 26,
      row("rune_info", { gap = 16, bg = "well", pad = { 24, 10 },
        picture("btn_rune", { size = 90, tap = true }),
        text("title", "$tollgate_sweep_tickets", { font = "small", color = "dim" }),
        text("Text", "", { font = "heading", color = "gold" }),
      }),
      row("price", { gap = 16,
        text("title", "$tollgate_sweep_energy", { font = "small", color = "dim" }),
        text("number", "", { font = "heading", rich = true }),
      }),
      row("input_bar", { gap = 20,
        button("btn_del", "-", { style = "blue", w = 120 }),
        node("num_input", { size = { 200, 90 }, image("bg", "input", { fill = true }), text("text", "", { fill = true, font = "heading" }) }),
        button("btn_add", "+", { style = "blue", w = 120 }),
      }),
      button("btn_go", "$tollgate_sweep_go", { w = 420, h = 150,
        text("price", "", { at = "bottom", pos = { 0, 28 }, font = "small", rich = true, outline = "#6e3408" }) }),
    }),
    part("hero_picker", { name = "state2", w = 980, h = 800, at = "top", active = false }),
    node("state3", { fill = true, active = false,
      node("scroll_rect_items", { fill = true,
        with = { component "EmptyImage", component "RectMask2D",
          component("ScrollRect", { content = "./content", horizontal = false, vertical = true }) },
        list("content", { scroll = false, gap = 12, at = "top", w = 940, reward }),
      }),
    }),
  }),
  text("empty", "$tollgate_sweep_empty", { font = "small", color = "dim", active = false }),
}
