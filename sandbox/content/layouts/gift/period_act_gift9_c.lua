-- The harvest's timed offers as a month calendar from Sunday to Saturday: past days, today, the coming days and the
-- days of the months around, a mark on the days whose offer is free, and the offer of now.
local function state(name, sprite, color)
  return image(name, sprite, { fill = true, active = false, text("number", "", { fill = true, font = 30, color = color }) })
end
local day = node("day", { size = 104, tap = true, with = { component "EmptyImage", component "Button" },
  state("state_0", "well", "dim"), state("state_1", "cell", "dim"), state("state_on", "tab_on", "gold"),
  state("state_gray", "cell", "white"),
  text("free", "$period_gift_free", { at = "bottom", size = { 110, 34 }, font = 20, color = "gold", outline = true, active = false }),
})
local weekdays = { gap = 8 }
for _, key in ipairs { "sun", "mon", "tue", "wed", "thu", "fri", "sat" } do
  weekdays[#weekdays + 1] = text("", "$period_gift_" .. key, { size = { 104, 40 }, font = 24, color = "dim" })
end

return dialog { title = "$period_gift_title", close = "btn_exit",
  text("title", "", { font = "heading", color = "gold", outline = true }),
  row(weekdays),
  list("calendar_info", { columns = 7, cell = { 104, 104 }, gap = 8, scroll = false, w = 776, day }),
  part "active_gift_offer",
}
