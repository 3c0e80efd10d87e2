-- The grid of hero cards from which a team is picked, with its colour tabs, camp filter and confirm button:
-- part("hero_picker", { name = "select_heros", w = 1000, h = 760 }), with the options that place it; with `grow`, h is
-- its least height.
local o, placement = options_with_placement(..., "name w h")
local w, h = o.w or 1000, o.h or 760
if placement.grow then
  placement.with = placement.with or {}
  placement.with[#placement.with + 1] = component("LayoutElement", { minHeight = h })
end

local card = node("heroitem", { size = { 180, 220 }, tap = true,
  part("hero_item", { name = "hero_box", tap = false, at = "center" }),
  image("icon_leader", "hero_card/icon_leader", { at = "top_right", pos = { -4, -88 }, size = 40, active = false }),
  image("icon_new", "icon_new", { at = "top_left", pos = { 0, 6 }, size = { 64, 32 }, active = false }),
  node("limit", { fill = true, active = false,
    image("pic", "white", { fill = true, color = "#00000080" }),
    image("icon_pz", "common/icon_quaility2_1", { at = "center", size = { 90, 60 } }),
    image("icon_yuansu", "common/icon_element1", { at = "center", size = 72 }),
    image("icon_star", "common/icon_element1", { at = "center", size = 72 }),
  }),
  image("select", "check", { at = "top_right", pos = { -2, -40 }, size = 56, active = false }),
  -- The owner of another player's hero, where a picker offers those.
  text("player_name", "", { at = "bottom", pos = { 0, -4 }, size = { 176, 30 }, font = "small", color = "gold", shrink = true, active = false }),
  -- The hero's health in the tower, on the tower's team alone.
  part("babel_hp_bar", { at = "bottom", pos = { 0, 44 } }),
})

return node(o.name or "select_heros", placement, { size = { w, h },
  image("bg", "well", { fill = true }),
  row("tabs_bar", { at = "top", pos = { 0, -12 }, gap = 12,
    tabs("hero_selecttab", { w = "fit", part("colour_tabs", { width = 110 }) }),
    button("btn_filter", "", { style = "blue", w = 110, image("img", "hero_card/btn_filtrate", { at = "center", size = 64 }) }),
  }),
  node("herobox", { fill = true,
    -- The cards take the picker's height between the tabs and the confirm button, so a picker that grows shows more.
    node("herocontent", { fill = { 10, 130, 10, 140 },
      with = { component "EmptyImage", component "RectMask2D",
        component("ScrollRect", { content = "./herolist", horizontal = false, vertical = true }) },
      list("herolist", { scroll = false, gap = 8, at = "top", w = w - 20,
        node("row", { size = { w - 20, 220 }, list("list", { horizontal = true, scroll = false, gap = 8, at = "left", card }) }) }),
    }),
  }),
  node("filter_menu", { at = "top_right", pos = { -20, -110 }, size = { 420, 600 }, active = false,
    image("bg", "plate", { fill = true }),
    part("menu_list", { name = "list", at = "top", pos = { 0, -20 }, w = 380 }),
  }),
  button("btn_surechange", "$btn_ok", { at = "bottom", pos = { 0, 16 }, w = 300 }),
})
