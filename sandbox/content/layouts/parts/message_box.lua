-- The buttons share the width, so any number of them fits: part("message_box", { margin = 0.25 }) leaves that share
-- of the spare width on each side of them.
local o = options(..., "margin")
local margin = o.margin and space { grow = o.margin }

return dialog { title = "", close = "btn_exit",
  space { h = 4 },
  text "content",
  node("check_info", { w = "wide", h = 64, toggle("toggle", "$message_remember") }),
  space { h = 4 },
  row("btn_group", { gap = 16, pad = { margin and -16 or 0, 0 },
    margin,
    button("btn_no", { style = "blue", grow = true }),
    button("btn3", { style = "blue", grow = true }),
    button("btn2", { style = "green", grow = true }),
    button("btn1", { grow = true }),
    margin,
  }),
}
