-- The university: the college's tips sliding on a banner, then the hero recipes, each with what its state allows:
-- research, claim, train, speed up, collect, and while heroes are trained the add and reduce buttons.
local page_item = node("banner_item", { size = { 940, 300 },
  image("bg", "card", { fill = true }),
  picture("npc", "draw_10101", { at = "left", pos = { 20, 0 }, size = { 220, 280 } }),
  text("Text", "", { at = "right", pos = { -30, 0 }, w = 640, wrap = true, align = "left" }),
})

-- One unit's price: silver, iron and each material.
local cost = node("cost_item", { size = 104, tap = true,
  image("bg", "cell", { fill = true, solid = true }),
  picture("icon", { fill = 14 }),
  text("number", "", { at = "bottom_right", size = { 100, 36 }, font = 24, color = "white", outline = true, align = "right" }),
})

local function action(name, label, style)
  return button(name, label, { style = style, at = "center", w = 220, h = 100, font = 32, active = false })
end

local row_item = node("building_list_item", { size = { 980, 330 },
  image("bg", "card", { fill = true }),
  node("sn", { at = "top_left", pos = { 10, -10 }, size = 50, image("bg", "round", { fill = true, color = "#3b2f66" }),
    text("number", "1", { fill = true, font = 26, color = "gold" }) }),
  node("builiding_info", { at = "left", pos = { 62, 0 }, size = { 220, 290 }, tap = true,
    node("head", { at = "top", size = 200, image("bg", "cell", { fill = true }), picture("icon", { fill = 14 }) }),
    node("img", { at = "bottom", size = { 220, 70 },
      image("icon_pz", "icon_quaility2_4", { at = "left", size = { 66, 44 } }),
      text("hero_name", "", { at = "right", size = { 150, 70 }, font = 24, wrap = true, shrink = true, align = "left" }) }),
    -- A hero is never counted in the bag: the shared drawing hides this.
    text("number", "", { size = 10, active = false }),
  }),
  image("black_color", "white", { fill = true, color = "#05030f8c", active = false }),
  node("state1", { at = "left", pos = { 296, 0 }, size = { 420, 290 },
    text("state1", "", { at = "top", size = { 420, 110 }, font = 26, wrap = true, shrink = true, align = "left" }),
    node("item_info", { at = "bottom", size = { 420, 130 },
      list("content", { horizontal = true, view = "scroll_rect_item", fill = true, gap = 10, bg = false, cost }) }),
  }),
  text("state2", "", { at = "left", pos = { 296, 0 }, size = { 420, 200 }, font = "heading", color = "gold", active = false }),
  node("state3", { at = "left", pos = { 296, 0 }, size = { 420, 290 }, active = false,
    text("title", "", { at = "top", size = { 420, 60 }, font = 30, color = "gold", align = "left" }),
    row { at = "left", pos = { 0, 10 }, gap = 16,
      image("clock", "clock", { size = 40 }), text("time", "", { w = 360, font = 28, align = "left", shrink = true }) },
    button("btn_reduce", "-", { style = "blue", at = "bottom_left", w = 100, h = 90 }),
    button("btn_add", "+", { style = "blue", at = "bottom_left", pos = { 120, 0 }, w = 100, h = 90 }),
    row("tip", { at = "bottom_right", pos = { 0, 20 }, gap = 8,
      text("label", "$daxue_can_create", { font = 24, color = "dim" }), text("value", "0", { font = 28, color = "green" }) }),
  }),
  node("btnlist", { at = "right", pos = { -20, 0 }, size = { 230, 290 },
    text("text", "", { fill = true, font = 26, color = "red", wrap = true, active = false }),
    action("btn_research", "$daxue_btn_research", "blue"),
    action("btn_create", "$daxue_btn_train", "gold"),
    action("btn_skip", "$mcity_btn_speedup", "green"),
    action("btn_done", "$daxue_btn_done", "gold"),
    action("btn_collect", "$daxue_btn_collect", "gold"),
  }),
})

return page { title = "$daxue_title", close = "btn_exit", close_in_title = true,
  part("money_bar"),
  -- Down to the screen's bottom, however tall the screen.
  column("content", { gap = 20, grow = true,
    -- The pages snap to the middle, so that a drag ends on one.
    node("scroll_rect_banner", { size = { 1000, 320 },
      with = { component "EmptyImage", component "RectMask2D",
        component("ScrollRect", { content = "./content_banner", horizontal = true, vertical = false, itemSnapType = "Center" }) },
      list("content_banner", { horizontal = true, scroll = false, gap = 60, pad = { 30, 0 }, at = "left", w = "fit", h = "wide", page_item }),
    }),
    list("building_list", { w = 1010, grow = true, gap = 16, bg = false, row_item }),
  }),
}
