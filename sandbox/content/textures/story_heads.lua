-- The pictures of the story's dialogs that no hero card draws: the player's, 11101 a hero and 11102 a heroine, and
-- the Keeper of the ford's (11990), a stranger in a grey hood.
local rig = require "figures.rig"
local player = require "figures.player"
local bust = require "figures.bust"
local draw = require "figures.draw"

local keeper = bust {
  skin = "#d8c0b0", shadow = "#b09888", iris = "#e03a3a", brows = "#2a2a30", lips = "#4a2a2a", frown = 8, cloth = "#3a3a44",
  behind = draw.shade("hood", "#9a9aa8", "#3a3a48")
    .. draw.shape("M0 -330Q100 -300 110 -190Q118 -110 60 -76H-60Q-118 -110 -110 -190Q-100 -300 0 -330Z", "url(#hood)")
    .. draw.patch("M0 -298Q82 -272 90 -186Q94 -128 46 -94H-46Q-94 -128 -90 -186Q-82 -272 0 -298Z", "#16161c"),
  collar = draw.shape("M-76 -108Q0 -68 76 -108Q92 -80 68 -62Q0 -20 -68 -62Q-92 -80 -76 -108Z", "#5a5a68")
    .. draw.oval(0, -66, 12, 12, "#c0c8d8", 3),
  front = draw.shape("M-70 -160Q0 -132 70 -160L66 -120Q0 -96 -66 -120Z", "#2a2a34", 4)
    .. draw.shape("M-76 -196Q-96 -290 0 -292Q96 -290 76 -196Q40 -236 0 -238Q-40 -236 -76 -196Z", "url(#hood)", 4.5),
}

return {
  draw_11101 = rig.portrait(player[1], 448),
  draw_11102 = rig.portrait(player[2], 448),
  draw_11990 = rig.portrait(keeper, 448),
}
