-- Why a build or an upgrade cannot start: the busy buildings with their countdowns, the town hall, or the store to
-- upgrade, and the month card that brings a second team.
local function building(name)
  return row(name, { bg = "card", pad = { 24, 16 }, gap = 20, w = 860,
    column { grow = true, gap = 10, align = "left",
      text("text_title", "", { w = 520, align = "left" }),
      node("time_progress_bar", { size = { 500, 40 },
        image("track", "bar_track", { fill = true }),
        image("bar", "common/img_money_progress1", { fill = 3, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
        text("Text", "", { fill = true, font = "small", outline = true }) }),
    },
    button("btn_quick", "$mcity_btn_speedup", { sprite = "common/btn_2", w = 240 }),
    button("btn_upgrade", "$mcity_btn_upgrade", { w = 240, active = false }),
  })
end

return dialog { close = "btn_exit",
  node("titlebox", { size = { 860, 80 }, text("Text", "", { fill = true, font = "heading", color = "gold" }) }),
  column("content", { gap = 16,
    building("item1"),
    building("item2"),
    row("item_yueka", { bg = "well", pad = { 24, 16 }, gap = 20, w = 860,
      image("card", "common/icon-572", { size = 72 }),
      text("Text", "$mcity_yueka_offer", { grow = true, wrap = true, align = "left", w = 480 }),
      button("btn_buy", "$mcity_btn_yueka", { style = "green", w = 240 }),
    }),
  }),
  text("tips", "", { font = "small", color = "dim", wrap = true, w = 820 }),
}
