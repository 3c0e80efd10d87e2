-- The player's own face, by gender (1 a hero, 2 a heroine), for the story's dialogs and the role's head: a traveller
-- whom no hero of the roster resembles.
local draw = require "figures.draw"
local bust = require "figures.bust"
local shape, line, oval = draw.shape, draw.line, draw.oval

local hero = bust {
  skin = "#f2c49e", shadow = "#d49a76", iris = "#5a7ad0", brows = "#5a3418", lips = "#8a4434", frown = 2, cloth = "#4a5a7a",
  behind = draw.shade("hair", "#b87a44", "#5a3418")
    .. shape("M0 -300Q96 -300 100 -200Q104 -150 90 -120H-90Q-104 -150 -100 -200Q-96 -300 0 -300Z", "url(#hair)"),
  collar = shape("M-90 -76Q0 -16 90 -76L100 0H-100Z", "#6a7a9a") .. line("M-60 -70L60 -20", 8, "#8a5a2a"),
  front = shape("M-76 -160Q-96 -284 0 -292Q96 -284 76 -160Q66 -214 30 -236Q20 -214 -10 -232Q-30 -210 -60 -214Z", "url(#hair)", 4.5),
}

local heroine = bust {
  skin = "#f8d4b8", shadow = "#e4ae92", iris = "#7a4ad0", brows = "#4a2814", lips = "#c8506a", frown = 0, lashes = true,
  cloth = "#7a4a8a",
  behind = draw.shade("hair", "#a8683a", "#3a2010")
    .. shape("M0 -304Q92 -304 98 -210Q100 -170 112 -130Q120 -100 100 -80H-100Q-120 -100 -112 -130"
      .. "Q-100 -170 -98 -210Q-92 -304 0 -304Z", "url(#hair)"),
  collar = shape("M-90 -76Q0 -16 90 -76L100 0H-100Z", "#9a6aaa") .. oval(0, -56, 9, 9, "#ffd835", 3),
  front = shape("M-76 -140Q-104 -284 0 -294Q104 -284 76 -140Q66 -200 20 -240Q-10 -214 -66 -210Q-70 -170 -76 -140Z", "url(#hair)", 4.5)
    .. shape("M-70 -236L-88 -262L-60 -256Z", "#e0325a", 3.5),
}

return { [1] = hero, [2] = heroine }
