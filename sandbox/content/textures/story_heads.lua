-- The pictures of the story's dialogs that no hero card draws: the player's (11101 a hero, 11102 a heroine) and the
-- elder Corvin's (11343).
local rig = require "figures.rig"
local heroes = require "figures.heroes"
local bust = require "figures.bust"
local draw = require "figures.draw"

local corvin = bust {
  skin = "#e8b48c", shadow = "#c48a66", iris = "#3a6a4a", brows = "#d8d8d8", lips = "#7a4438", frown = 4, cloth = "#2f5a8a",
  behind = draw.shade("hair", "#f4f4f4", "#9aa0ad")
    .. draw.shape("M0 -300Q96 -300 100 -200Q104 -150 90 -110H-90Q-104 -150 -100 -200Q-96 -300 0 -300Z", "url(#hair)"),
  collar = draw.shape("M-90 -76Q0 -16 90 -76L100 0H-100Z", "#2f5a8a"),
  front = draw.shape("M-76 -150Q-100 -284 0 -290Q100 -284 76 -150Q60 -220 0 -236Q-60 -220 -76 -150Z", "url(#hair)", 4.5),
}

return {
  draw_11101 = rig.portrait(heroes[10103], 448),
  draw_11102 = rig.portrait(heroes[10104], 448),
  draw_11343 = rig.portrait(corvin, 448),
}
