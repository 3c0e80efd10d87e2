-- The sample monsters, by art id. rig.lua says what a figure is made of.
local draw = require "figures.draw"
local shape, oval, patch, spot, line = draw.shape, draw.oval, draw.patch, draw.spot, draw.line
local both, shade, glow = draw.both, draw.shade, draw.glow

local imp = {
  portrait = { -130, -335, 130, -75 },
  face = { y = -205, size = 1.05, iris = "#ffb21e", fangs = true },
  tail = {
    box = { 20, -170, 160, -20 }, joint = { 30, -55 },
    line("M30 -55Q115 -25 122 -105", 18), line("M30 -55Q115 -25 122 -105", 9, "#d8352c"),
    shape("M122 -96Q92 -108 108 -136Q116 -126 122 -160Q152 -128 146 -110Q140 -96 122 -96Z", "#ffa726"),
    spot(124, -113, 9, 11, "#fff176"),
  },
  body = {
    box = { -135, -345, 135, 8 }, shade("skin", "#ff7a4d", "#d52f2f"), shade("horn", "#fff3cf", "#d9a566"),
    both(shape("M14 -50L16 -12Q14 0 28 0H62Q70 -14 52 -22L54 -62Z", "#b5232c")),
    shape("M-44 -150Q-76 -70 -50 -42Q0 -22 50 -42Q76 -70 44 -150Z", "url(#skin)"), spot(0, -78, 32, 34, "#ffc48a"),
    shape("M-30 -268Q-44 -304 -18 -318Q-14 -302 2 -338Q26 -314 20 -300Q32 -304 34 -314Q48 -286 30 -268Z", "#ffa726"),
    patch("M-14 -270Q-18 -292 2 -312Q20 -290 14 -270Z", "#fff176"),
    both(shape("M40 -262Q76 -278 80 -326Q116 -276 76 -232Z", "url(#horn)")
      .. shape("M80 -214L128 -232Q122 -178 80 -170Z", "#e8463a") .. patch("M90 -204L116 -216Q110 -190 90 -184Z", "#8f1d2c")),
    oval(0, -200, 92, 78, "url(#skin)"), spot(-34, -252, 28, 10, "#fff", 0.3), both(spot(62, -172, 14, 8, "#ffc48a", 0.6)),
  },
  limb = {
    box = { 35, -140, 120, -45 }, joint = { 48, -116 },
    shape("M46 -128Q88 -122 100 -92L112 -78L100 -76L100 -58L88 -68L76 -56Q74 -92 44 -100Z", "#e8463a"),
  },
}

local slime = {
  portrait = { -130, -280, 130, -20 },
  face = { y = -128, size = 1.15, iris = "#1450b8" },
  body = {
    box = { -140, -305, 140, 12 }, shade("goo", "#8fe6ff", "#2f9bf0", "#1c5fd0"),
    shape("M0 -246Q34 -214 72 -186Q116 -148 114 -66Q114 -40 128 -24Q140 0 104 0Q84 8 58 0Q30 10 0 2Q-30 10 -58 0"
      .. "Q-84 8 -104 0Q-140 0 -128 -24Q-114 -40 -114 -66Q-116 -148 -72 -186Q-34 -214 0 -246Z", "url(#goo)"),
    patch("M-104 -28Q0 -62 104 -28Q60 -6 0 -10Q-60 -6 -104 -28Z", "#7fdcff", 0.45),
    line("M-92 -124Q-84 -166 -44 -190", 11, "#ffffffb0"), spot(-97, -100, 6, 7, "#fff", 0.7),
    spot(76, -58, 12, 12, "#d5f6ff", 0.55), spot(92, -88, 6, 6, "#d5f6ff", 0.55), spot(-66, -52, 8, 8, "#d5f6ff", 0.55),
    shape("M-70 -222Q-50 -258 8 -254Q70 -248 78 -210Q46 -204 20 -222L16 -204Q-36 -200 -70 -222Z", "#58c25a"),
    line("M-40 -226L8 -240L52 -222", 3, "#2c8443"),
    both(shape("M0 -246Q34 -248 42 -280Q10 -278 0 -246Z", "#ff9ac4", 4)), shape("M0 -244Q-24 -268 0 -298Q24 -268 0 -244Z", "#ffd3e6", 4),
  },
}

local wolf = {
  portrait = { -130, -345, 130, -85 },
  face = { y = -226, size = 0.95, iris = "#ffd835", fangs = true, mouth = 62 },
  tail = {
    box = { 30, -200, 165, -10 }, joint = { 45, -40 },
    shape("M40 -24Q140 -18 150 -104L158 -128L142 -126L134 -190Q98 -160 92 -122L80 -130Q88 -76 40 -66Z", "#3d9150"),
    patch("M134 -180Q108 -158 100 -126L118 -136L126 -118L138 -130Z", "#dff2b8"),
  },
  body = {
    box = { -130, -350, 130, 8 }, shade("fur", "#7fcf62", "#2f8048"),
    both(shape("M30 -100Q98 -92 90 -24Q112 -16 104 0H36Z", "#2f7a45")),
    shape("M-62 -170Q-80 -80 -54 -10H54Q80 -80 62 -170Z", "url(#fur)"),
    both(shape("M12 -84L12 -22Q2 -12 10 2H60Q68 -12 54 -24L62 -96", "#4fa556") .. line("M26 2V-10M44 2V-10", 3.5)),
    shape("M-54 -160L-48 -104L-32 -114L-20 -76L0 -52L20 -76L32 -114L48 -104L54 -160Z", "#dff2b8"),
    both(shape("M26 -280L84 -342Q104 -290 82 -244Z", "#3d9150") .. patch("M50 -280L80 -316Q88 -290 78 -264Z", "#f3a6a0")),
    shape("M0 -296Q62 -296 84 -244L118 -208L98 -202L116 -170L80 -168Q50 -128 0 -126Q-50 -128 -80 -168L-116 -170L-98 -202"
      .. "L-118 -208L-84 -244Q-62 -296 0 -296Z", "url(#fur)"),
    patch("M0 -226Q18 -200 52 -192Q60 -134 0 -130Q-60 -134 -52 -192Q-18 -200 0 -226Z", "#eaf7cc"),
    shape("M-16 -196Q0 -204 16 -196Q12 -180 0 -178Q-12 -180 -16 -196Z", draw.INK),
    line("M-72 -266Q-36 -292 0 -276Q36 -262 70 -274", 9, "#6b4226"),
    patch("M-54 -278L-52 -298L-40 -282ZM-18 -282L-8 -302L-4 -278ZM18 -268L24 -252L32 -268Z", "#6b4226"),
    oval(54, -276, 15, 14, "#f0486c", 4), line("M48 -276Q54 -284 60 -276Q56 -270 52 -274", 2.5, "#8f1d3c"),
  },
}

local wisp = {
  hovers = true,
  portrait = { -130, -345, 130, -85 },
  face = { y = -190, size = 0.95, iris = "#e8731a" },
  body = {
    box = { -150, -355, 150, -30 }, glow(0, -190, 150, "#ffe98a", 0.8), shade("flame", "#fff9c9", "#ffd83d", "#ff9f1c"),
    shape("M8 -346Q14 -300 46 -280Q56 -292 54 -312Q96 -256 90 -184Q86 -124 42 -100Q14 -80 34 -42Q-22 -54 -34 -100"
      .. "Q-90 -122 -90 -190Q-92 -236 -66 -286Q-58 -264 -44 -262Q-46 -316 8 -346Z", "url(#flame)"),
    patch("M0 -300Q8 -268 40 -246Q72 -216 66 -178Q58 -124 0 -122Q-60 -124 -66 -178Q-68 -216 -32 -242Q-24 -278 0 -300Z", "#fffdf0", 0.75),
    both(spot(56, -160, 13, 8, "#ff8a50", 0.6)),
  },
  limb = {
    box = { 85, -200, 150, -125 }, joint = { 40, -160 },
    shape("M116 -192L124 -170L144 -162L124 -154L116 -132L108 -154L90 -162L108 -170Z", "#fff6b0", 4),
  },
}

local bat = {
  hovers = true,
  portrait = { -130, -345, 130, -85 },
  face = { y = -200, size = 0.92, iris = "#ff3d71", fangs = true },
  limb = {
    behind = true, box = { 40, -310, 180, -100 }, joint = { 55, -185 }, shade("wing", "#b65fe0", "#4d2585"),
    shape("M50 -206Q88 -226 108 -286L104 -302L120 -290Q172 -236 172 -146Q152 -168 136 -122Q116 -152 96 -112Q80 -146 50 -146Z", "url(#wing)"),
    line("M112 -282Q140 -210 136 -130M112 -282Q108 -190 96 -120", 4, "#38196a"),
  },
  body = {
    box = { -100, -345, 100, -65 }, shade("fur", "#9a74ec", "#4b2f9e"),
    both(shape("M14 -116L14 -84L22 -92L28 -76L34 -92L44 -84L40 -120Z", "#ffc15e", 4)
      .. shape("M14 -264Q30 -318 84 -338Q98 -280 66 -232Z", "#6f4bc8") .. patch("M38 -268Q48 -302 74 -316Q80 -284 62 -254Z", "#ff9ac4")),
    shape("M-20 -272L-10 -290L0 -276L12 -292L20 -272Q80 -258 80 -190Q78 -110 0 -104Q-78 -110 -80 -190Q-80 -258 -20 -272Z", "url(#fur)"),
    patch("M-42 -130L-26 -140L-14 -128L0 -140L14 -128L26 -140L42 -130Q0 -92 -42 -130Z", "#d9c8ff"),
    spot(-30, -250, 22, 8, "#fff", 0.25), oval(0, -178, 8, 5, "#ff9ac4", 3),
  },
}

local function skull(mood)
  local fire, size = mood == "fierce" and "#ff5ad0" or "#6ff5ff", ({ calm = 9, blink = 4, fierce = 13, hurt = 3 })[mood]
  local drop = (mood == "fierce" or mood == "hurt") and 20 or 0
  return patch("M-32 44H32V" .. 62 + drop .. "H-32Z", draw.INK)
    .. draw.at(0, drop, 1, shape("M-36 58H36Q34 80 0 82Q-34 80 -36 58Z", "#d9cfc0", 4) .. line("M-18 58V68M0 58V70M18 58V68", 3))
    .. shape("M-36 40V54H36V40", "#f4ecdc", 4) .. line("M-18 42V54M0 42V54M18 42V54", 3)
    .. both(shape("M10 0L52 -18Q58 18 32 20Q14 20 10 0Z", draw.INK) .. glow(33, 3, size * 2.6, fire) .. spot(33, 3, size * 0.6, size * 0.7, "#fff"))
    .. patch("M0 16L9 34H-9Z", draw.INK)
end

local king = {
  portrait = { -115, -385, 115, -155 },
  face = { y = -262, size = 0.9, draw = skull },
  body = {
    box = { -165, -392, 165, 10 }, shade("robe", "#6a3cb5", "#241452"), shade("gold", "#ffe98a", "#d98a1c"),
    shade("bone", "#fffaf0", "#d9cfc0"), shade("cape", "#c0294f", "#4d1038"),
    shape("M-96 -200Q-146 -110 -158 -4L-126 -20L-104 2H104L126 -20L158 -4Q146 -110 96 -200Z", "url(#cape)"),
    both(shape("M0 -190L20 -290L84 -296L118 -330Q120 -250 84 -196Z", "#8c1c48")),
    shape("M-76 -206Q-84 -100 -104 0L-70 -16L-48 4L-22 -14L0 4L22 -14L48 4L70 -16L104 0Q84 -100 76 -206Z", "url(#robe)"),
    both(line("M44 -196Q30 -120 44 -14", 6, "#f0b73c")),
    oval(0, -130, 27, 30, "#120a26"), glow(0, -130, 52, "#6ff5ff", 0.9), shape("M0 -150L13 -130L0 -110L-13 -130Z", "#e6ffff", 3),
    both(shape("M84 -212L128 -258L122 -198Z", "url(#bone)")
      .. shape("M46 -206Q104 -238 140 -168Q96 -152 56 -172Z", "#4a4470") .. line("M60 -176Q96 -160 134 -172", 5, "#f0b73c")),
    shape("M0 -324Q62 -324 62 -266Q62 -234 40 -226H-40Q-62 -234 -62 -266Q-62 -324 0 -324Z", "url(#bone)"),
    line("M20 -298L14 -286L22 -278", 2.5),
    shape("M-60 -298L-76 -362L-42 -334L-30 -370L-14 -338L0 -386L14 -338L30 -370L42 -334L76 -362L60 -298Q0 -312 -60 -298Z", "url(#gold)"),
    oval(0, -324, 8, 10, "#ff3d71", 3), both(oval(38, -318, 5, 6, "#6ff5ff", 3)),
  },
  limb = {
    box = { 75, -190, 190, -40 }, joint = { 100, -168 },
    shape("M84 -166Q116 -180 130 -164L156 -110L132 -116L112 -96Z", "#4a2a90"), glow(146, -84, 42, "#b06bff", 0.9),
    shape("M122 -108L146 -114L170 -92L166 -72L158 -88L154 -62L145 -84L134 -64L132 -86L118 -82Z", "#f4ecdc", 4),
  },
}

-- The figure with some of its colours swapped, for a kin of another hue.
local function recoloured(figure, swaps)
  local copy = {}
  for key, value in pairs(figure) do
    if type(value) == "table" then
      copy[key] = recoloured(value, swaps)
    elseif type(value) == "string" then
      for from, to in pairs(swaps) do value = value:gsub(from, to) end
      copy[key] = value
    else
      copy[key] = value
    end
  end
  return copy
end

-- The rare guild boss, three voices of one choir: the blue one in the middle, a green and a violet beside it.
local choir_left = recoloured(slime, { ["#8fe6ff"] = "#9ff5d8", ["#2f9bf0"] = "#2fc89a", ["#1c5fd0"] = "#1c8f6a" })
local choir_right = recoloured(slime, { ["#8fe6ff"] = "#d8c8ff", ["#2f9bf0"] = "#8f6ff0", ["#1c5fd0"] = "#5a3fc0" })

-- The other boss of three, a pack of the hunt: the green alpha in the middle, a russet and a pale wolf beside it.
local pack_left = recoloured(wolf, {
  ["#7fcf62"] = "#e8a263", ["#4fa556"] = "#c47a3a", ["#3d9150"] = "#a8622a", ["#2f8048"] = "#8a4c1e", ["#2f7a45"] = "#7c4419",
})
local pack_right = recoloured(wolf, {
  ["#7fcf62"] = "#d6e2ea", ["#4fa556"] = "#a9bccb", ["#3d9150"] = "#8aa0b2", ["#2f8048"] = "#6d8498", ["#2f7a45"] = "#62788c",
})

return {
  [12101] = imp, [12102] = slime, [12103] = wolf, [12104] = wisp, [12105] = bat, [12201] = king,
  [21050] = pack_left, [21051] = wolf, [21052] = pack_right, [21060] = choir_left, [21061] = slime, [21062] = choir_right,
}
