-- The screen of an equipment pool: its pieces turning by, the chosen one's name and first level, the one and ten
-- draws with their costs, the tickets held and the stamp card's progress.
local function draw_button(name, label, ten)
  return button(name, label, { w = 380, h = 150, style = ten and "purple" or "gold",
    row("cost", { at = "bottom", pos = { 0, 12 }, gap = 6,
      picture("icon", "21010032", { size = 44 }),
      text("number", "", { font = "body", outline = true, rich = true }) }),
    image("icon_zhegou", "check", { at = "top_left", size = 40, active = false }),
    ten and node("discount", { at = "top_right", pos = { 16, 26 }, size = { 130, 56 }, active = false,
      image("bg", "round", { fill = true, color = "red" }),
      text("Text", "", { fill = true, font = "small", outline = true }) }) or nil,
  })
end

return screen {
  -- Solid, so that no press reaches home beneath the screen.
  image("bg", "white", { fill = true, color = "#101a30", solid = true }),
  image("glow", "glow", { at = "center", pos = { 0, 260 }, size = 1300, color = "#4f7dff40" }),
  -- The bar's two lines of currencies end about 160 below the top: the title and its buttons lie under them.
  part("money_bar", { at = "top", pos = { 0, -30 } }),
  node("title", { at = "top", pos = { 0, -190 }, size = { 900, 110 },
    image("bg", "ribbon", { fill = true, color = "#2f6fc0" }),
    text("Text", "", { fill = true, font = "title", color = "gold", outline = true }) }),
  row("times", { at = "top", pos = { 0, -310 }, bg = "well", pad = { 20, 8 }, text("Text", "", { color = "green" }) }),
  -- From edge to edge of every screen: the cards' effects are not masked, so a card beyond the frame would show its own.
  list("equip_list", { horizontal = true, view = "equip_scroll", at = "center", pos = { 0, 330 }, w = "wide", h = 460, gap = 40,
    node("equip_item", { size = { 320, 400 },
      image("frame", "card", { fill = true }),
      picture("icon", "22010105", { at = "center", size = 240 }) }) }),
  column("equip_info", { at = "center", pos = { 0, -110 }, w = 900, gap = 10,
    row("namebox", { gap = 16,
      image("quality", "common/icon_quaility2_3", { size = { 96, 64 } }),
      text("name", "", { font = "heading", outline = true }) }),
    text("Tect1", "", { w = 860, rich = true, wrap = true }),
    text("Tect2", "", { w = 860, wrap = true, color = "dim" }),
  }),
  row("price_info", { at = "bottom", pos = { 0, 420 }, bg = "well", pad = { 24, 10 }, gap = 10,
    picture("icon", "21010041", { size = 56 }),
    text("number", "0/1", { font = "heading" }) }),
  row("buttons", { at = "bottom", pos = { 0, 200 }, gap = 60,
    draw_button("button_one", "", false), draw_button("button_ten", "", true) }),
  row("reward_info", { at = "bottom", pos = { 0, 80 }, gap = 16, active = false,
    text("label", "$summon_stamp_progress", { color = "dim" }),
    text("number", "0/5", { font = "heading", color = "gold" }),
    button("btn_stamp", "$summon_stamp_open", { style = "blue", w = 220, h = 84 }) }),
  button("btn_help", "?", { style = "blue", at = "top_right", pos = { -30, -190 }, w = 96, h = 96 }),
  button("btn_exit", "", { sprite = "btn_close", at = "top_left", pos = { 30, -190 } }),
}
