-- Feeding pieces into a piece: the piece, its level and experience now and after, its attributes, five slots, the
-- silver it costs.
local function slot(index)
  return node("additem" .. index, { size = 150, tap = true,
    part("item_box", { name = "item", tap = false }),
    image("add", "btn_plus", { at = "center", size = 64 }),
  })
end

local pulse = clip("levelup", { tracks = {
  { path = "", property = "scale.x", keys = { { 0, 1 }, { 0.15, 1.4 }, { 0.3, 1 } } },
  { path = "", property = "scale.y", keys = { { 0, 1 }, { 0.15, 1.4 }, { 0.3, 1 } } },
} })

return dialog { title = "$equip_upgrade_title", close = "btn_exit",
  column("topbox", { gap = 16,
    row { gap = 24, w = "wide", align = "left",
      part("item_box", { name = "equip_item", tap = false }),
      column { gap = 8, align = "left", grow = true,
        row("level", { gap = 12,
          text("Text", "$equip_upgrade_level", { font = "heading" }),
          text("number", "1", { font = "heading", with = { plays(pulse) } }),
          text("text_lv", "", { font = "heading", color = "green" }),
        }),
        text("text_exp", "", { color = "green", align = "left" }),
        text("text", "", { font = "small", color = "dim", align = "left", w = 560, wrap = true }),
      },
    },
    node("progress_bar", { w = "wide", h = 44, image("bg", "bar_track", { fill = true }),
      image("after_slider", "bar_gold", { fill = 6, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
      image("now_slider", "bar_green", { fill = 6, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
      text("percent", "", { fill = true, font = "small", color = "white", outline = true }) }),
    column { bg = "well", w = "wide", pad = { 28, 20 }, gap = 8,
      text("effecttext", "", { rich = true, align = "left", w = "wide" }),
      text("buffertext", "", { color = "gold", align = "left", w = "wide", wrap = true }),
    },
  }),
  row("item_list", { gap = 12, slot(1), slot(2), slot(3), slot(4), slot(5) }),
  -- Room below for the price, which hangs under the upgrade button.
  row { gap = 24, pad = { 0, 0, 0, 30 },
    button("btn_add_all", "$equip_upgrade_all", { style = "blue", w = 300 }),
    button("btn_upgrade", "$equip_upgrade_go", { w = 300,
      text("price", "", { at = "bottom", pos = { 0, -36 }, rich = true, font = "small", color = "gold" }) }),
  },
  -- The silver held, which the price is paid from.
  part("money_bar"),
}
