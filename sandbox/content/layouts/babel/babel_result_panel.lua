-- A won floor: its title and name, the items revealed one by one, and the ways on to the next floor or back.
local entry = node("entry", { size = { 180, 240 },
  part("item_box", { name = "itembox3x", at = "top" }),
  node("bottombox", { at = "bottom", size = { 170, 30 }, node("bottom2", { fill = true, active = false,
    node("expbox", { fill = true, image("slider", "bar_track", { fill = true }), text("percent", { fill = true, font = 20 }) }) }) }),
  image("reward", "plate", { at = "bottom", pos = { 0, 38 }, size = { 120, 42 }, active = false, text("Text", { fill = true, font = 26, color = "gold" }) }),
})

return screen { atlases = { "tollgate" },
  image("bg", "white", { fill = true, color = "shade" }),
  column { at = "center", gap = 26,
    node("title", { size = { 860, 180 }, image("ribbon", "ribbon", { fill = true }),
      text("Text", "", { fill = { 0, 0, 0, 30 }, font = 72, color = "gold", outline = true }) }),
    row("text_info", { text("Text", "", { font = "heading", color = "gold" }) }),
    column("content", { w = 860, gap = 12, list("list", { columns = 4, cell = { 180, 240 }, h = 500, pad = { 0, 40 }, entry }) }),
    row("btn_list", { gap = 40,
      button("btn_next", "", { style = "blue", w = 340, image("icon", "common/icon_element1", { at = "left", pos = { 20, 0 }, size = 56 }) }),
      button("btn_leave", "$babel_btn_leave", { w = 300 }),
    }),
  },
}
