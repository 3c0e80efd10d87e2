-- A card of the hero result list, "heroitem": the hero's head, quality, colour and power, and the box of the item that
-- came in the hero's place, which the clip "summon_item" turns the card into.
local o, placement = options_with_placement(..., "name")

local turn = plays(clip("summon_item", { length = 0.5, tracks = {
  { path = "fruit/hero_box", property = "scale.x", keys = { { 0, 1 }, { 0.2, 0 } } },
  { path = "fruit/hero_box", property = "active", keys = { { 0, true }, { 0.2, false } } },
  { path = "fruit/item_box", property = "active", keys = { { 0, false }, { 0.2, true } } },
  { path = "fruit/item_box", property = "scale.x", keys = { { 0.2, 0 }, { 0.4, 1 } } },
} }))

return node(o.name or "heroitem", placement, { size = { 180, 240 }, tap = true, with = { turn },
  node("fruit", { fill = true, with = { component("CanvasGroup") },
    node("hero_box", { at = "top", size = 180,
      node("item", { fill = true,
        image("bg", "common/head_color1", { fill = 6 }),
        picture("icon", "head_10101", { fill = 10 }),
        image("border", "common/bg_head_box1", { fill = true }),
        image("quality", "common/icon_quaility2_3", { at = "top_left", size = { 66, 44 }, pos = { -4, 4 } }),
        text("level", "", { at = "bottom_left", pos = { 8, 8 }, font = "small", outline = true, active = false }),
        node("star_info", { size = 10, active = false }),
        row("arrtri_info", { at = "bottom", pos = { 0, -44 }, gap = 4, h = 44,
          image("icon", "hero_card/icon_pmw", { size = 32 }),
          text("power", "", { font = "small", outline = true }),
        }),
      }),
    }),
    node("item_box", { at = "top", size = 180, active = false,
      image("bg", "common/bg_item_bag4b", { fill = true }),
      picture("icon", "21010344", { fill = 22 }),
      text("num", "", { at = "bottom_right", pos = { -10, 8 }, font = "body", outline = true }),
    }),
  }),
  image("icon_new", "icon_new", { at = "top_right", pos = { 6, 6 }, size = { 80, 40 }, active = false }),
  image("icon_yuedu", "round", { at = "top_left", pos = { -6, 6 }, size = 52, color = "gold", active = false,
    text("Text", "$summon_month_mark", { fill = true, font = "small", color = "dim" }) }),
})
