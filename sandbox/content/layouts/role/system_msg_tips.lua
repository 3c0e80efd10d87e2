-- The kinds of push notification, each with its switch.
local kinds = {}
for sort = 1, 3 do
  kinds[sort] = row("item" .. sort, { w = "wide", h = 110, bg = "card", pad = { 28, 10 },
    text("Text", "$push_kind" .. sort, { grow = true, align = "left" }),
    toggle("side_grid", ""),
  })
end

return dialog { title = "$push_title", close = "btn_exit", w = 860,
  column("display_setup", { w = "wide", gap = 12, kinds }),
}
