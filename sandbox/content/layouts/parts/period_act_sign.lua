-- A period activity's sign-in calendar, titled `title`: a layout for each length of calendar, of which the window shows
-- the one of its days, each day "day<n>" with its reward, its number, "sign" once signed and "icon_buqian" while
-- it can be made up; and the time left to sign today.
local o = options(..., "title")

local function day(n)
  return node("day" .. n, { size = { 170, 220 }, tap = true,
    image("bg", "card", { fill = true }),
    row("days", { at = "top", pos = { 0, -8 }, gap = 4, text("label", "$sign_day", { font = "small", color = "dim" }),
      text("number", "", { font = "small", color = "gold" }) }),
    part("item_box", { name = "itembox", at = "bottom", pos = { 0, 16 }, tap = false,
      image("shadow", "common/bg_item2", { fill = true, active = false }) }),
    image("sign", "glow", { at = "center", size = 120, color = "#7ddc6ac0", active = false,
      text("Text", "$sign_claimed", { fill = true, font = "small", outline = true, shrink = true }) }),
    image("icon_buqian", "round", { at = "center", size = { 140, 44 }, color = "#e88a1cd8", active = false,
      text("Text", "$sign_make_up", { fill = { 8, 0 }, font = "small", outline = true, shrink = true }) }),
  })
end

local function calendar(days)
  local cells = {}
  for n = 1, days do cells[#cells + 1] = day(n) end
  return grid("signlist" .. days, { fill = true, columns = 4, cell = { 180, 230 }, gap = 10, active = false, cells })
end

return dialog { title = o.title, close = "btn_exit",
  text("desc_text", "", { w = 760, wrap = true, color = "dim", font = "small" }),
  node("signbox", { size = { 760, 480 }, calendar(7), calendar(14) }),
  row("times", { gap = 10,
    image("icon_clock", "clock", { size = 40 }),
    text("Text", "", { w = 640, font = "small", color = "gold" }),
  }),
}
