-- The piece picker of a position: each piece with its extra attributes, the mark of the worn one, an arrow when it
-- is stronger, the head of the team's hero that wears it, and the button to take it.
local row_item = node("equipitem", { size = { 900, 190 },
  image("bg", "well", { fill = true }),
  part("item_box", { name = "itembox", at = "left", pos = { 20, 0 } }),
  column { at = "left", pos = { 190, 0 }, gap = 6, w = 440,
    text("title", "", { font = "body", color = "gold", align = "left", w = 440, shrink = true }),
    list("ext_atrrib", { scroll = false, gap = 2, w = 440,
      row("valueitem", { gap = 8, w = 440, align = "left",
        image("quality", "common/icon_quaility2_1", { size = { 36, 24 } }),
        text("value", "", { font = "small", align = "left", grow = true, wrap = true }) }) }),
  },
  node("right_info", { fill = true,
    node("heroicon", { at = "right", pos = { -260, 0 }, size = 90, active = false,
      image("bg", "common/head_color1", { fill = true }), picture("icon", "head_10101", { fill = 6 }) }),
    image("up", "hero_card/icon_pmw", { at = "top_right", pos = { -20, -14 }, size = 40, active = false }),
    text("equip", "$zhenrong_equip_worn", { at = "right", pos = { -40, 0 }, font = "small", color = "dim", active = false }),
    button("btn_equip", "$zhenrong_equip_take", { at = "right", pos = { -20, 0 }, w = 200 }),
  }),
})

return dialog { title = "$zhenrong_equip_title", close = "btn_exit", w = 980,
  node("content", { size = { 920, 1100 },
    list("list", { scroll = true, gap = 12, fill = true, row_item }),
  }),
}
