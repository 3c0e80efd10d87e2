-- The badges to choose from, a row that scrolls, with arrows that scroll it a badge on either side of the one chosen.
local badge = image("badge", "common/img_gang_flag1", { size = { 150, 180 }, tap = true })

return dialog { title = "$gang_flag_title", close = "btn_exit", w = 900, atlases = { "common" },
  row("picker", { w = "wide", gap = 10,
    button("leftarrow", "<", { style = "blue", size = 80 }),
    list("rect_list", { view = "scroll_rect", horizontal = true, select = true, grow = true, h = 230, badge }),
    button("rightarrow", ">", { style = "blue", size = 80 }),
  }),
  button("btn_ok", "$btn_ok", { style = "green" }),
}
