-- The sample heroes, by art id: busts, for their cards and their skills' cut-ins, each with the `color` of its skills.
local draw = require "figures.draw"
local bust = require "figures.bust"
local shape, oval, patch, spot, line = draw.shape, draw.oval, draw.patch, draw.spot, draw.line
local both, shade, glow = draw.both, draw.shade, draw.glow

local brann = {
  skin = "#f6c29a", shadow = "#dc9a72", iris = "#d9661e", brows = "#8f2416", lips = "#7a3428", frown = 6, cloth = "#a8232c",
  behind = shade("hair", "#ffa63d", "#d8352c") .. shade("steel", "#f1f4fa", "#7c86a3")
    .. shape("M-76 -176L-104 -214L-86 -220L-112 -268L-78 -264L-82 -312L-44 -292L-22 -340L4 -302L44 -334L48 -292L96 -304L82 -262"
      .. "L114 -252L86 -222L102 -204L76 -176Z", "url(#hair)"),
  collar = shape("M-50 -100L0 -70L50 -100L62 -40L0 -4L-62 -40Z", "url(#steel)") .. oval(0, -50, 11, 13, "#ff5a2c", 4)
    .. both(shape("M58 -100Q136 -126 156 -36Q104 -26 66 -52Z", "url(#steel)") .. line("M72 -58Q108 -38 148 -44", 6, "#f0b73c")),
  front = shape("M-72 -196L-76 -256Q0 -312 76 -256L72 -196L56 -230L44 -218L30 -246L8 -214L-6 -246L-32 -220L-42 -242L-58 -222Z", "url(#hair)", 4.5)
    .. line("M40 -160L52 -138M38 -146L52 -152", 3, "#b5604a"),
}

local maris = {
  skin = "#ffdcc2", shadow = "#eab598", iris = "#1c8fe0", brows = "#1c5fa8", lips = "#d9546e", frown = 0, lashes = true, cloth = "#e6f6ff",
  behind = shade("hair", "#6fe0f5", "#2a6fdb")
    .. shape("M0 -304Q92 -304 98 -210Q100 -170 122 -140Q140 -106 116 -84Q140 -50 104 -30H-104Q-140 -50 -116 -84Q-140 -106 -122 -140"
      .. "Q-100 -170 -98 -210Q-92 -304 0 -304Z", "url(#hair)"),
  collar = shape("M-90 -76Q0 -16 90 -76L100 0H-100Z", "#2a86e0") .. line("M-34 -92Q0 -52 34 -92", 5, "#fff")
    .. shape("M0 -76Q16 -54 0 -46Q-16 -54 0 -76Z", "#6fe0f5", 3),
  front = shape("M-76 -140Q-104 -284 0 -294Q104 -284 76 -140Q70 -204 26 -246Q-4 -212 -60 -206Q-66 -170 -76 -140Z", "url(#hair)", 4.5)
    .. line("M-56 -254Q-34 -276 -4 -276", 6, "#ffffff90")
    .. shape("M62 -236L44 -270Q56 -292 72 -282Q92 -286 94 -266Q106 -252 94 -240Z", "#ffc2d6", 4) .. line("M64 -238L70 -276M66 -238L90 -262", 2.5, "#d9779a")
    .. both(oval(74, -140, 6, 6, "#fff", 3)),
}

local rowan = {
  skin = "#c98d5f", shadow = "#a86c44", iris = "#3fae4a", brows = "#3d2414", lips = "#2e180c", frown = 3, cloth = "#2f8048",
  behind = shade("hair", "#86542c", "#4d2c16")
    .. both(line("M44 -272Q92 -280 104 -330M76 -284L72 -322M96 -304L126 -306", 18) .. line("M44 -272Q92 -280 104 -330M76 -284L72 -322M96 -304L126 -306", 10, "#ead2a0"))
    .. shape("M0 -296Q88 -294 88 -206L98 -120L60 -104H-60L-98 -120L-88 -206Q-88 -294 0 -296Z", "url(#hair)"),
  collar = both(shape("M30 -92Q96 -122 146 -62Q86 -44 30 -92Z", "#7fcf62", 4) .. shape("M8 -62Q70 -84 100 -20Q40 -18 8 -62Z", "#58b556", 4)
    .. line("M44 -90L122 -70", 3, "#2f8048")),
  front = shape("M-68 -168Q-54 -144 -30 -146Q0 -156 30 -146Q54 -144 68 -168Q72 -104 22 -82L0 -64L-22 -82Q-72 -104 -68 -168Z", "url(#hair)", 4.5)
    .. spot(0, -130, 21, 10, "#d9a078")
    .. shape("M-72 -196Q-88 -288 0 -288Q88 -288 72 -196Q56 -234 0 -246Q-56 -234 -72 -196Z", "url(#hair)", 4.5)
    .. both(shape("M4 -250Q24 -278 50 -256Q30 -236 4 -250Z", "#8fdc6a", 3.5) .. shape("M44 -246Q72 -262 86 -232Q60 -222 44 -246Z", "#58b556", 3.5))
    .. oval(0, -250, 8, 8, "#ffd835", 3),
}

-- Her glow fades out inside the portrait's box: one wider than the box was cut by its edges into a pale square.
local solenne = {
  skin = "#f7cfa3", shadow = "#e0a878", iris = "#c9821a", brows = "#b57a1c", lips = "#cf4f4f", frown = 0, lashes = true, cloth = "#fffaf0",
  behind = shade("hair", "#fff3b0", "#f0ae2c") .. glow(0, -215, 120, "#fffbe0")
    .. both(shape("M-14 -300L0 -352L14 -300ZM44 -296L80 -330L68 -280ZM84 -262L132 -272L96 -236ZM98 -212L142 -194L96 -184Z", "#ffc928", 4))
    .. shape("M0 -300Q94 -300 94 -200L104 -70Q60 -50 0 -70Q-60 -50 -104 -70L-94 -200Q-94 -300 0 -300Z", "url(#hair)"),
  collar = shape("M-34 -98Q0 -66 34 -98L78 -84Q0 6 -78 -84Z", "#f5b82e") .. line("M-52 -84Q0 -30 52 -84", 3, "#b5651c") .. oval(0, -52, 10, 10, "#ff7a3d", 3),
  front = both(shape("M0 -290Q96 -284 80 -176Q84 -130 66 -104Q70 -160 62 -200Q18 -214 0 -256Z", "url(#hair)", 4.5) .. line("M24 -272Q50 -264 62 -240", 5, "#ffffffb0"))
    .. line("M-52 -238Q0 -216 52 -238", 5, "#d98a1c") .. shape("M0 -242L10 -226L0 -210L-10 -226Z", "#ff7a3d", 3),
}

local vesper = {
  skin = "#ecd0cf", shadow = "#c9a3ad", iris = "#b03df0", brows = "#6a5c96", lips = "#7a2a6e", frown = 6, lashes = true, cloth = "#2e2158",
  behind = shade("hair", "#fbf8ff", "#a99ad6") .. shade("hood", "#7a4bd0", "#35206e")
    .. line("M92 -96L134 -196", 20) .. line("M92 -96L134 -196", 11, "#c7cee0") .. shape("M94 -150L140 -130L136 -120L90 -140Z", "#f0b73c", 4)
    .. shape("M0 -328Q96 -296 108 -190Q116 -120 56 -80H-56Q-116 -120 -108 -190Q-96 -296 0 -328Z", "url(#hood)")
    .. patch("M0 -296Q80 -270 88 -186Q92 -130 44 -96H-44Q-92 -130 -88 -186Q-80 -270 0 -296Z", "#1a1038"),
  collar = shape("M-74 -108Q0 -70 74 -108Q90 -80 66 -64Q0 -24 -66 -64Q-90 -80 -74 -108Z", "#8a3cc0") .. line("M-56 -84Q0 -54 56 -84", 3, "#55227e")
    .. shape("M8 -62A16 16 0 1 0 16 -36A13 13 0 0 1 8 -62Z", "#ffe98a", 3),
  front = shape("M-74 -122Q-96 -280 0 -286Q94 -280 74 -122L62 -204L44 -238Q20 -210 -16 -204L-8 -226Q-34 -206 -60 -200Z", "url(#hair)", 4.5)
    .. line("M-50 -246Q-26 -270 8 -268", 4, "#a99ad6"),
}

-- The elder of the lighthouse, white-haired, as the story shows him.
local corvin = {
  skin = "#e8b48c", shadow = "#c48a66", iris = "#3a6a4a", brows = "#d8d8d8", lips = "#7a4438", frown = 4, cloth = "#2f5a8a",
  behind = shade("hair", "#f4f4f4", "#9aa0ad")
    .. shape("M0 -300Q96 -300 100 -200Q104 -150 90 -110H-90Q-104 -150 -100 -200Q-96 -300 0 -300Z", "url(#hair)"),
  collar = shape("M-90 -76Q0 -16 90 -76L100 0H-100Z", "#2f5a8a"),
  front = shape("M-76 -150Q-100 -284 0 -290Q100 -284 76 -150Q60 -220 0 -236Q-60 -220 -76 -150Z", "url(#hair)", 4.5),
}

-- The girl of the harbour: two tails tied low, a green band over her fringe, freckles.
local tamsin = {
  skin = "#f8d2b0", shadow = "#e0a886", iris = "#3f9a3a", brows = "#b8401e", lips = "#c8505a", frown = 0, lashes = true, cloth = "#4f7a36",
  behind = shade("hair", "#ff9a5a", "#b8401e")
    .. both(shape("M66 -192Q114 -176 112 -124Q110 -88 126 -62Q90 -66 86 -108Q82 -150 58 -166Z", "url(#hair)")
      .. line("M82 -162Q96 -150 110 -160", 9) .. line("M82 -162Q96 -150 110 -160", 5, "#ffd23a"))
    .. shape("M0 -294Q84 -292 86 -210L80 -170H-80L-86 -210Q-84 -292 0 -294Z", "url(#hair)"),
  collar = shape("M-60 -96L0 -56L60 -96L72 -80L0 -34L-72 -80Z", "#e8e0c0") .. line("M-32 -76L0 -56L32 -76", 3, "#b8a880"),
  front = shape("M-72 -200Q-80 -286 0 -288Q80 -286 72 -200Q56 -212 42 -230Q30 -208 14 -222Q2 -204 -12 -224Q-28 -206 -42 -226Q-56 -212 -72 -200Z", "url(#hair)", 4.5)
    .. line("M-68 -248Q0 -284 68 -248", 13) .. line("M-68 -248Q0 -284 68 -248", 7, "#58b556")
    .. both(spot(40, -146, 2.5, 2.5, "#c0602e") .. spot(50, -140, 2.2, 2.2, "#c0602e") .. spot(58, -148, 2, 2, "#c0602e")),
}

-- The old monk: a bare head with a mark on its brow, white tufts over the ears, a long moustache and a string of beads.
local oren = {
  skin = "#b07a52", shadow = "#8a5a3a", iris = "#7a8a9a", brows = "#e8e2d6", lips = "#3a2418", frown = 5, cloth = "#6a7a3a",
  behind = shade("hair", "#f4f0e8", "#a8a296")
    .. both(shape("M58 -226Q100 -224 96 -170Q92 -136 72 -128Q80 -168 64 -196Z", "url(#hair)")),
  collar = shape("M-40 -98L52 -6L76 -18L-16 -102Z", "#c8801e", 3.5)
    .. both(oval(16, -80, 6, 6, "#7a4a22", 2.5) .. oval(31, -87, 6, 6, "#7a4a22", 2.5) .. oval(44, -97, 6, 6, "#7a4a22", 2.5))
    .. oval(0, -76, 8, 8, "#e0502e", 2.5),
  front = spot(-24, -252, 20, 9, "#ffffff", 0.22) .. line("M-30 -238Q0 -246 30 -238", 3, "#00000030")
    .. oval(0, -226, 6, 6, "#e0502e", 2.5)
    .. shape("M0 -148Q-30 -160 -46 -138Q-56 -112 -54 -78Q-44 -108 -30 -124Q-14 -132 0 -134Q14 -132 30 -124Q44 -108 54 -78Q56 -112 46 -138Q30 -160 0 -148Z", "url(#hair)", 3.5),
}

-- The ice mage: long straight hair parted in the middle, a braid over her shoulder, a crown of ice, a snowflake at her
-- throat.
local isolde = {
  skin = "#f4dcd0", shadow = "#d4aeb0", iris = "#3fd0ff", brows = "#1e2a60", lips = "#8a2a4e", frown = 4, lashes = true, cloth = "#1a2458",
  behind = shade("hair", "#4a5ab0", "#141f5e")
    .. shape("M0 -298Q90 -298 94 -200L104 -40H-104L-94 -200Q-90 -298 0 -298Z", "url(#hair)"),
  collar = shape("M-44 -100Q0 -70 44 -100L58 -68Q0 -28 -58 -68Z", "#2f4fc0")
    .. line("M0 -76V-44M-14 -68L14 -52M14 -68L-14 -52", 4, "#e8f0ff")
    .. shape("M54 -150Q78 -120 70 -96Q86 -80 74 -58Q88 -40 74 -16Q58 -38 62 -58Q48 -78 60 -96Q44 -120 54 -150Z", "url(#hair)", 4),
  front = shape("M-70 -140Q-90 -290 0 -292Q90 -290 70 -140Q66 -230 0 -244Q-66 -230 -70 -140Z", "url(#hair)", 4.5)
    .. line("M-54 -256Q-30 -276 -6 -276", 5, "#ffffff60")
    .. both(shape("M10 -268L22 -314L32 -268Z", "#bfefff", 3.5) .. shape("M36 -262L58 -298L58 -254Z", "#bfefff", 3.5))
    .. shape("M-9 -270L0 -328L9 -270Z", "#e8f8ff", 3.5),
}

-- Fire's young blade: a high tail swinging behind, a gold band over a fringe swept to one side, a scar through his eye,
-- a red scarf.
local kael = {
  skin = "#e0a880", shadow = "#b87a58", iris = "#ffb020", brows = "#4a0e12", lips = "#7a3428", frown = 8, cloth = "#3a1418",
  behind = shade("hair", "#ff5a3a", "#4a0e12")
    .. shape("M40 -284Q112 -324 130 -248Q140 -190 120 -116Q112 -176 96 -210Q78 -240 48 -252Z", "url(#hair)")
    .. shape("M-80 -190Q-86 -296 0 -298Q86 -296 80 -190L74 -150H-74Z", "url(#hair)")
    .. line("M84 -256L100 -280", 15) .. line("M84 -256L100 -280", 9, "#f0c890"),
  collar = shape("M-86 -94Q0 -40 86 -94L98 -60Q0 -2 -98 -60Z", "#d8352c")
    .. shape("M32 -64L62 -4L36 4L20 -50Z", "#d8352c") .. line("M-62 -74Q0 -36 62 -74", 3, "#8a1a1e"),
  front = shape("M-74 -196Q-80 -284 0 -288Q80 -284 74 -196Q66 -228 44 -244Q10 -224 -30 -236Q-56 -222 -74 -196Z", "url(#hair)", 4.5)
    .. line("M-72 -226Q0 -258 72 -226", 14) .. line("M-72 -226Q0 -258 72 -226", 8, "#f0c890") .. oval(0, -242, 8, 9, "#ffd23a", 3)
    .. line("M-52 -206L-30 -150", 3.5, "#9a4a3a"),
}

-- The sea's witch: two buns, a fringe cut straight, a tiara like a wave, pearls.
local nerine = {
  skin = "#f0d0b8", shadow = "#d8a890", iris = "#18b08a", brows = "#168a7a", lips = "#c8506a", frown = 0, lashes = true, cloth = "#d8fff0",
  behind = shade("hair", "#8ff5d0", "#168a7a")
    .. both(oval(66, -270, 34, 32, "url(#hair)", 4.5) .. line("M42 -250Q66 -236 94 -248", 5, "#fff0b0"))
    .. shape("M0 -300Q84 -300 88 -210Q90 -170 80 -136H-80Q-90 -170 -88 -210Q-84 -300 0 -300Z", "url(#hair)"),
  collar = shape("M-90 -76Q0 -16 90 -76L100 0H-100Z", "#18a08a")
    .. both(oval(15, -80, 6, 6, "#ffffff", 2.5) .. oval(29, -86, 6, 6, "#ffffff", 2.5) .. oval(42, -94, 6, 6, "#ffffff", 2.5))
    .. oval(0, -76, 8, 8, "#fff0f6", 2.5),
  front = shape("M-76 -146Q-88 -286 0 -290Q88 -286 76 -146Q70 -196 62 -218H-62Q-70 -196 -76 -146Z", "url(#hair)", 4.5)
    .. line("M-48 -262Q-24 -280 6 -280", 6, "#ffffff90")
    .. shape("M-36 -274Q-18 -302 0 -282Q18 -302 36 -274Q16 -284 0 -268Q-16 -284 -36 -274Z", "#fff0b0", 3.5),
}

-- The wild man of the woods: long hair parted over his face, a ring of thorns, a pointed beard, a fur over his
-- shoulders.
local thorne = {
  skin = "#d8a070", shadow = "#b07a4e", iris = "#a8e04a", brows = "#1a3a14", lips = "#3a1e10", frown = 6, cloth = "#3a2a18",
  behind = shade("hair", "#3f7a2e", "#1a3a14")
    .. shape("M0 -298Q92 -296 96 -200L112 -70H-112L-96 -200Q-92 -296 0 -298Z", "url(#hair)"),
  collar = shape("M-132 -50Q-112 -104 -40 -100Q0 -84 40 -100Q112 -104 132 -50Q96 -34 70 -52Q40 -26 0 -46Q-40 -26 -70 -52Q-96 -34 -132 -50Z", "#6a5444", 4)
    .. line("M-100 -64L-90 -48M-50 -60L-44 -40M50 -60L44 -40M100 -64L90 -48", 3, "#5a4030"),
  front = both(shape("M0 -290Q-72 -286 -78 -196L-80 -110Q-70 -170 -56 -214Q-30 -256 0 -266Z", "url(#hair)", 4.5))
    .. line("M-70 -232Q0 -264 70 -232", 11) .. line("M-70 -232Q0 -264 70 -232", 5, "#6a4a2a")
    .. both(shape("M20 -252L28 -282L38 -250Z", "#8a5a2a", 3) .. shape("M50 -242L64 -268L64 -236Z", "#8a5a2a", 3))
    .. shape("M-6 -256L0 -290L6 -256Z", "#8a5a2a", 3)
    .. shape("M-16 -112Q0 -98 16 -112L10 -82Q0 -70 -10 -82Z", "url(#hair)", 3.5),
}

-- The lady of the dawn: a high collar fanned behind her, waves to her shoulders swept over one eye, a small crown.
local aurelia = {
  skin = "#e8b088", shadow = "#c88a66", iris = "#e0501e", brows = "#b8401e", lips = "#b8303e", frown = 0, lashes = true, cloth = "#fff0d8",
  behind = shade("hair", "#ffc8a0", "#d8502e")
    .. shape("M-112 -70Q-160 -182 -100 -228Q-86 -150 -44 -106H44Q86 -150 100 -228Q160 -182 112 -70Z", "#fff0d8", 4)
    .. line("M-104 -204Q-116 -140 -82 -96M104 -204Q116 -140 82 -96", 3, "#e0b070")
    .. shape("M0 -296Q90 -296 92 -210Q112 -180 96 -150Q106 -118 80 -108H-80Q-106 -118 -96 -150Q-112 -180 -92 -210Q-90 -296 0 -296Z", "url(#hair)"),
  collar = shape("M-34 -98Q0 -66 34 -98L70 -80Q0 -10 -70 -80Z", "#e0325a") .. oval(0, -62, 9, 12, "#ffd23a", 3),
  front = shape("M-74 -156Q-98 -280 0 -288Q96 -280 74 -156Q70 -226 24 -240Q34 -218 4 -206Q-22 -250 -74 -156Z", "url(#hair)", 4.5)
    .. line("M30 -270Q56 -262 66 -236", 5, "#ffffffa0")
    .. shape("M-44 -262L-30 -292L-14 -270L0 -308L14 -270L30 -292L44 -262Q0 -278 -44 -262Z", "#ffd23a", 3.5)
    .. oval(0, -284, 6, 7, "#e0325a", 2.5),
}

-- The night's one: a short cut with a long lock down one side, a crescent in her hair, a cloak of stars.
local nyx = {
  skin = "#e8e0f0", shadow = "#b8aed0", iris = "#d8d0ff", brows = "#241a50", lips = "#5a2a6e", frown = 3, lashes = true, cloth = "#241a50",
  behind = shade("hair", "#c8c0ff", "#6a5ab0")
    .. shape("M0 -294Q82 -292 84 -214L78 -170H-78L-84 -214Q-82 -292 0 -294Z", "url(#hair)")
    .. shape("M-122 -40Q-128 -132 -84 -152L-60 -100H60L84 -152Q128 -132 122 -40Z", "#3a2a7a", 4),
  collar = shape("M-60 -100Q0 -60 60 -100L70 -60Q0 -20 -70 -60Z", "#241a50")
    .. shape("M0 -80L6 -68L19 -66L9 -57L12 -44L0 -51L-12 -44L-9 -57L-19 -66L-6 -68Z", "#ffe98a", 2.5)
    .. spot(-92, -72, 3, 3, "#ffffff") .. spot(96, -92, 2.5, 2.5, "#ffffff") .. spot(-106, -112, 2, 2, "#ffffff")
    .. spot(104, -54, 3, 3, "#ffffff"),
  front = shape("M-72 -196Q-82 -284 0 -288Q80 -284 74 -210Q60 -240 30 -244Q0 -236 -20 -214Q-40 -236 -50 -222Q-60 -214 -72 -196Z", "url(#hair)", 4.5)
    .. shape("M58 -230Q88 -200 84 -140Q82 -100 66 -78Q70 -130 60 -170Q56 -200 46 -226Z", "url(#hair)", 4)
    .. shape("M-54 -268A22 22 0 1 0 -28 -242A17 17 0 0 1 -54 -268Z", "#ffe98a", 3),
}

-- The old king of fire: a winged helm, a golden beard, gold on his shoulders and a crimson cape.
local garrick = {
  skin = "#f0b890", shadow = "#c88a66", iris = "#c8501e", brows = "#c8861e", lips = "#8a3a2a", frown = 7, cloth = "#8a1a2a",
  behind = shade("hair", "#ffe88a", "#c8861e") .. shade("steel", "#fff6d0", "#c8901e")
    .. shape("M-152 0Q-152 -92 -90 -112H90Q152 -92 152 0Z", "#5a0a14", 4),
  collar = both(shape("M40 -100Q120 -122 146 -40Q100 -20 60 -50Z", "url(#steel)") .. oval(96, -74, 7, 7, "#e0325a", 3)),
  front = both(shape("M64 -238Q108 -270 150 -302Q136 -258 150 -236Q124 -232 110 -212Q96 -222 70 -214Z", "#ffffff", 4)
      .. line("M84 -234Q110 -254 134 -268M90 -224Q114 -238 138 -246", 3, "#c8c8d8"))
    .. shape("M-74 -206Q-80 -292 0 -294Q80 -292 74 -206Q40 -218 0 -218Q-40 -218 -74 -206Z", "url(#steel)", 4.5)
    .. shape("M-8 -218H8V-172L0 -162L-8 -172Z", "url(#steel)", 3.5)
    .. line("M-70 -214Q0 -230 70 -214", 6, "#c8861e")
    .. shape("M-66 -160Q-64 -110 -30 -86Q0 -58 30 -86Q64 -110 66 -160Q50 -128 24 -126Q0 -140 -24 -126Q-50 -128 -66 -160Z", "url(#hair)", 4.5)
    .. shape("M-34 -142Q0 -158 34 -142Q20 -130 0 -137Q-20 -130 -34 -142Z", "url(#hair)", 3.5),
}

-- Each figure's colour, which its skills flash in.
local figures = {}
for res_id, each in pairs {
  [10101] = { brann, 1 }, [10102] = { maris, 2 }, [10103] = { rowan, 3 }, [10104] = { solenne, 4 }, [10105] = { vesper, 5 },
  [10201] = { tamsin, 1 }, [10202] = { oren, 3 }, [10203] = { isolde, 5 }, [11301] = { kael, 1 }, [11306] = { nerine, 2 },
  [11406] = { thorne, 3 }, [11407] = { aurelia, 4 }, [11416] = { nyx, 5 }, [11408] = { garrick, 1 }, [11343] = { corvin, 2 },
} do
  figures[res_id] = bust(each[1])
  figures[res_id].color = each[2]
end
return figures
