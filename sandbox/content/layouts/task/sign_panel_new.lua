-- A sign-in activity's window: the featured reward above, with the hero that it gives, the time until it can be
-- claimed, and eight days below, the page that holds the current day.
local function day(k)
  return node("signitem" .. k, { size = { 150, 216 }, tap = true,
    image("bg", "card", { fill = true }),
    row("days", { at = "top", pos = { 0, -8 }, gap = 4, text("label", "$sign_day", { font = "small", color = "dim" }),
      text("number", "", { font = "small", color = "gold" }) }),
    part("item_box", { name = "itembox", at = "bottom", pos = { 0, 14 }, tap = false,
      image("shadow", "common/bg_item2", { fill = true, active = false }) }),
    image("sign", "glow", { at = "center", size = 120, color = "#7ddc6ac0", active = false,
      text("Text", "$sign_claimed", { fill = true, font = "small", outline = true, shrink = true }) }),
  })
end

local days = {}
for k = 1, 8 do days[k] = day(k) end

return dialog { title = "$sign_title", close = "btn_exit", w = 740,
  node("bg", { size = { 680, 420 },
    image("frame", "well", { fill = true }),
    picture("img", "draw_10101", { at = "center", pos = { -170, 0 }, size = { 300, 400 } }),
    node("skill_info", { at = "top_right", pos = { -40, -30 }, size = { 200, 160 }, active = false,
      part("skill_box", { name = "skillbox", at = "top" }),
      node("level", { at = "bottom", size = { 160, 30 }, text("Text", "", { fill = true, font = "small", color = "gold", outline = true }) }),
    }),
    row("speed", { at = "right", pos = { -40, -20 }, gap = 6, active = false,
      text("label", "$sign_speed", { font = "small", color = "dim" }), text("Text", "", { font = "small" }) }),
    text("desc_text", "", { at = "right", pos = { -20, -90 }, size = { 320, 80 }, font = "small", wrap = true, active = false }),
    picture("desc_pic", { at = "bottom_right", pos = { -20, 20 }, size = 100, active = false }),
  }),
  -- Below the featured reward, clear of its drawing.
  row("times", { gap = 8,
    image("icon_clock", "clock", { size = 36 }), text("Text", "", { font = "small", color = "gold", outline = true }) }),
  grid("signlist", { columns = 4, cell = { 150, 216 }, gap = 12, table.unpack(days) }),
}
