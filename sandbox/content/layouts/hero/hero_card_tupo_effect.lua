-- What a breakthrough gave: the spent materials and the skill points over the card, then the caps and attributes
-- before and after, and the new badge. A tap closes it.
local function compare(name, before, label)
  return row(name, { gap = 12,
    text("Text", label, { font = "small", color = "dim", w = 160, align = "left" }),
    row(before, { w = 140, text("value", "", { font = "body" }) }),
    text("arrow", "→", { color = "gold" }),
    text("value2", "", { font = "body", rich = true, w = 200 }) })
end

local function materials()
  local boxes = {}
  for k = 1, 3 do boxes[#boxes + 1] = part("item_box", { name = "itembox" .. k, tap = false }) end
  return row("materials", { gap = 20, boxes })
end

local function reward(name)
  return row(name, { gap = 8, active = false, picture("icon", { size = 64 }), text("levelinfo", "", { font = "heading", color = "green" }) })
end

return screen {
  image("shade", "white", { fill = true, color = "#000000d0" }),
  -- The result's frame, which the guide points at.
  node("kuang", { fill = true,
    text("title", "$hero_tupo_title", { at = "top", pos = { 0, -120 }, font = "huge", color = "gold", outline = true }),
    part("hero_card_large", { name = "herocard", at = "top", pos = { 0, -220 } }),
    node("effect", { at = "top", pos = { 0, -900 }, size = { 900, 100 },
      row { gap = 30, reward("skill_point"), reward("skill_point_change") } }),
    node("money_bar", { at = "top", pos = { 0, -1000 }, size = { 400, 70 },
      row("skill_point_item", { gap = 10, picture("icon", { size = 48 }), text("Text", "0", { font = "heading" }) }),
      text("Text", "0", { at = "right", font = "heading", color = "gold" }) }),
    node("materials_slot", { at = "top", pos = { 0, -1090 }, size = { 520, 150 }, materials() }),
    -- The comparison rows come first, so that their names are found before the badge's marks of the same names. They
    -- hang under the materials, however tall the screen.
    column("tupo_result", { at = "top", pos = { 0, -1350 }, gap = 16, active = false,
      column("lv_info", { gap = 6,
        row("info1", { gap = 12, text("Text", "$hero_card_cap_now", { font = "small", color = "dim" }), text("value", "", { font = "heading", color = "gold" }) }),
        row("info2", { gap = 12, text("Text", "$hero_card_cap_next", { font = "small", color = "dim" }), text("value", "", { font = "heading", color = "gold" }) }) }),
      compare("item1", "act_info", "$hero_attr_attack"),
      compare("item2", "hp_info", "$hero_attr_hp"),
      compare("item3", "def_info", "$hero_attr_defence"),
      part("tupo_level_box"),
      text("hint", "$hero_tupo_hint", { font = "small", color = "dim" }),
    }),
  }),
  image("talktip", "plate", { at = "center", size = { 400, 120 }, active = false, text("Text", "", { fill = 12, font = "small" }) }),
  button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -30, -30 } }),
}
