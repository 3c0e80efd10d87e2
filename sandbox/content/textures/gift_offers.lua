-- The gift offers' pictures: each pack's picture by its `res_id`, the gift tab's cards ("img_gift" and a colour),
-- the large backgrounds of the activity packs ("bg_gift" and a number above 100), the equipment offers' backdrops and the
-- offers' merchant.
local art = require "art"
local bust = require "figures.bust"
local draw = require "figures.draw"
local rig = require "figures.rig"
local shape, oval, line = draw.shape, draw.oval, draw.line

local function card(width, height, from, to, emoji)
  local glyph = emoji and art.glyph(emoji, width / 2, height / 2, math.min(width, height) * 0.6) or ""
  return art.svg(width, height, ('<linearGradient id="b" x2="0.3" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect width="%d" height="%d" rx="24" fill="url(#b)"/>%s'):format(from, to, width, height, glyph))
end

-- The offers' merchant, who stands in the bottom left corner of an offer and speaks in the DIY gift: a bearded trader
-- in a jewelled turban, a purse at his belt and a pack on his back, in a warm light; his picture shows him whole, with
-- the glow round his head within the picture, whose edges would cut it square.
local merchant = bust {
  skin = "#eab48a", shadow = "#c98a62", iris = "#7a4a22", brows = "#4a2c18", lips = "#7a3428", frown = 2, cloth = "#2f7a5e",
  behind = draw.shade("turban", "#fff0c8", "#e0a848") .. draw.shade("pack", "#c08850", "#7a4a26")
    .. draw.glow(0, -240, 138, "#ffe2a0", 0.55)
    .. shape("M-136 -40Q-150 -170 -96 -196Q-60 -150 -66 -40Z", "url(#pack)") .. line("M-130 -120Q-104 -130 -76 -118", 4)
    .. shape("M0 -286Q76 -284 80 -200L84 -150H-84L-80 -200Q-76 -284 0 -286Z", "#3a2414"),
  collar = shape("M-40 -104L0 -44L40 -104L66 -92Q0 4 -66 -92Z", "#f0b73c")
    .. line("M-58 -88Q0 -20 58 -88", 3, "#b5651c") .. line("M96 -70L-60 -2", 9, "#7a4a26")
    .. shape("M70 -46Q96 -60 118 -44Q124 -14 96 -8Q70 -12 70 -46Z", "#c9873c", 4) .. oval(95, -49, 15, 6, "#f0b73c", 3) .. line("M86 -38L96 -30L106 -38", 3)
    .. oval(0, -62, 11, 11, "#ffd835", 3),
  front = shape("M-50 -150Q-48 -104 0 -90Q48 -104 50 -150Q42 -118 0 -116Q-42 -118 -50 -150Z", "#4a2c18", 4)
    .. shape("M-36 -142Q-16 -156 0 -146Q16 -156 36 -142Q26 -130 0 -136Q-26 -130 -36 -142Z", "#4a2c18", 3.5)
    .. shape("M-82 -214Q-100 -310 0 -318Q100 -310 82 -214Q44 -240 0 -240Q-44 -240 -82 -214Z", "url(#turban)", 4.5)
    .. line("M-76 -236Q0 -270 76 -236M-66 -270Q0 -300 66 -270", 3.5, "#c98a2a")
    .. shape("M0 -286L14 -264L0 -242L-14 -264Z", "#e0325a", 3.5) .. shape("M-2 -284Q4 -334 54 -352Q40 -316 10 -282Z", "#3fae5a", 3.5),
}
merchant.portrait = { -140, -408, 140, 5 }

local pictures = {
  gift_pack_gold = card(220, 220, "#ffd66a", "#b4601a", "🎁"),
  gift_pack_blue = card(220, 220, "#6ab0ff", "#2446a8", "🎁"),
  gift_pack_purple = card(220, 220, "#d08aff", "#5e2aa8", "🎁"),
  gift_pack_green = card(220, 220, "#7fe08a", "#25743a", "🎁"),
  gift_pack_hero = card(220, 220, "#ff9a6a", "#8a2a10", "⚔️"),
  gift_pack_equip = card(220, 220, "#a0a8c0", "#3a3f58", "🛡️"),
  gift_pack_free = card(220, 220, "#fff2b0", "#d8a628", "🆓"),
  bg_equip_ss_gift = card(1000, 1500, "#3a1670", "#120822"),
  bg_equip_ss_gift2 = card(1000, 1500, "#1b3a8c", "#0a1430"),
  bg_gift101 = card(900, 1200, "#6e2a10", "#1e0c04"),
  bg_gift102 = card(900, 1200, "#15502a", "#06180c"),
  npc_gift_merchant = rig.portrait(merchant, 420),
}
for n, tone in ipairs { { "#3a5fd0", "#1b2a6e" }, { "#9a44d8", "#3f1670" }, { "#e0902a", "#6e3410" }, { "#3fae5a", "#15502a" } } do
  pictures["img_gift" .. n] = card(960, 420, tone[1], tone[2])
end
return pictures
