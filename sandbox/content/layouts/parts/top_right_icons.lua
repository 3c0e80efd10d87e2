-- The top right bar's icons in the bar's order, which the main screen and the campaign map both stack:
-- part("top_right_icons", { feet = { 52, 10 }, gauge = 88 }). `feet` gives the heights of the caption and of the
-- countdown above an icon's foot, and `gauge` that of the summons' gauge under its picture.
local o = options(..., "feet gauge")
local feet, gauge = o.feet or { 24, -6 }, o.gauge or 52

-- The height of one line of small text: a caption or countdown that would wrap shrinks instead, clear of its icon.
local ONE_LINE = 36

local extras = {
  -- The summons' gauge and count.
  summon = {
    image("slider_bar", "white", { at = "bottom", pos = { 0, gauge }, size = { 90, 10 }, color = "gold", fields = { type = "Filled", fillMethod = "Horizontal", fillAmount = 0 } }),
    image("number", "flag_red_dot", { at = "top_right", size = 40, active = false, text("Text", "", { fill = true, font = "small" }) }),
  },
  -- The journey's next milestone: its picture, or the head of the hero that it gives, a little to the left, so that
  -- the red dot at the entry's top right corner keeps clear of the hero's face.
  riskway = {
    node("run_box", { at = "top", pos = { -14, -8 }, size = 72, active = false, picture("icon", { fill = true }) }),
    node("head", { at = "top", pos = { -14, -8 }, size = 72, active = false, image("ring", "cell", { fill = true }), picture("icon", { fill = 7 }) }),
  },
  -- The sign-in's bubble, which fades in and out with the next day's caption just above the icon: beside it, in a bar
  -- of two columns, it lay over the summons' caption.
  sign = { node("desc", { at = "top", pos = { 0, 66 }, size = { 160, 60 }, active = false,
      image("bg", "plate", { fill = true }), text("text", "", { fill = 6, font = "small", shrink = true }) }) },
}

local icons = {}
for _, entry in ipairs {
  { "summon", "$mainui_summon" }, { "sign", "$mainui_sign" }, { "activity", "$mainui_activity" },
  { "firstcharge", "$mainui_firstcharge" }, { "riskway", "$mainui_riskway" }, { "custom_gift", "$mainui_custom_gift" },
  { "chargehero", "$mainui_chargehero" }, { "summon3x", "$mainui_summon3x" }, { "summonss", "$mainui_summonss" },
  { "equipss", "$mainui_equipss" }, { "equips", "$mainui_equips" }, { "exchange_shop", "$mainui_exchange_shop" },
  { "question", "$mainui_question" }, { "multilevel", "$mainui_multilevel" }, { "addition_award", "$mainui_addition_award" },
} do
  local name = entry[1]
  icons[#icons + 1] = node(name, { size = { 100, 124 }, tap = true,
    -- The reward addition's icon is the picture of its row.
    name == "addition_award" and picture("icon", { at = "top", size = 80 })
      or image("icon", "mainui/" .. name, { at = "top", size = 80 }),
    text("text", entry[2], { at = "bottom", pos = { 0, feet[1] }, w = 146, font = "small", outline = true, shrink = true, h = ONE_LINE }),
    text("timer", { at = "bottom", pos = { 0, feet[2] }, w = 146, font = "small", color = "gold", outline = true, shrink = true, h = ONE_LINE }),
    extras[name],
  })
end
return icons
