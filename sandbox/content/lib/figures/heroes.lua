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

-- The same look in other colours, and with other traits: each hero wears a face of its own, so that no two names share
-- one.
local function variant(look, swaps, traits)
  local copy = {}
  for key, value in pairs(look) do
    if type(value) == "string" then
      for from, to in pairs(swaps) do value = value:gsub(from, to) end
    end
    copy[key] = value
  end
  for key, value in pairs(traits or {}) do copy[key] = value end
  return copy
end

-- The elder of the lighthouse, white-haired, as the story shows him.
local corvin = {
  skin = "#e8b48c", shadow = "#c48a66", iris = "#3a6a4a", brows = "#d8d8d8", lips = "#7a4438", frown = 4, cloth = "#2f5a8a",
  behind = shade("hair", "#f4f4f4", "#9aa0ad")
    .. shape("M0 -300Q96 -300 100 -200Q104 -150 90 -110H-90Q-104 -150 -100 -200Q-96 -300 0 -300Z", "url(#hair)"),
  collar = shape("M-90 -76Q0 -16 90 -76L100 0H-100Z", "#2f5a8a"),
  front = shape("M-76 -150Q-100 -284 0 -290Q100 -284 76 -150Q60 -220 0 -236Q-60 -220 -76 -150Z", "url(#hair)", 4.5),
}

local tamsin = variant(corvin, { ["#f4f4f4"] = "#ff9a5a", ["#9aa0ad"] = "#b8401e", ["#2f5a8a"] = "#7a4a22" }, {
  skin = "#f8d2b0", shadow = "#e0a886", iris = "#3f9a3a", brows = "#b8401e", lips = "#c8505a", frown = 0, lashes = true,
  cloth = "#4f7a36",
})
local oren = variant(rowan, { ["#86542c"] = "#b8b2a6", ["#4d2c16"] = "#5e5850", ["#2f8048"] = "#6a6a72", ["#7fcf62"] = "#c8c8c0",
  ["#58b556"] = "#9a9a92", ["#8fdc6a"] = "#d8d2c0", ["#ffd835"] = "#9ad8ff" }, {
  skin = "#b07a52", shadow = "#8a5a3a", iris = "#7a8a9a", brows = "#5e5850", lips = "#3a2418", frown = 5,
})
local isolde = variant(vesper, { ["#fbf8ff"] = "#4a3a7a", ["#a99ad6"] = "#1e1640", ["#7a4bd0"] = "#3b56d8", ["#35206e"] = "#141f5e",
  ["#8a3cc0"] = "#2f4fc0", ["#55227e"] = "#16266e", ["#ffe98a"] = "#e8f0ff" }, {
  skin = "#f4dcd0", shadow = "#d4aeb0", iris = "#3fd0ff", lips = "#8a2a4e", frown = 4, cloth = "#1a2458",
})
local kael = variant(brann, { ["#ffa63d"] = "#ff5a3a", ["#d8352c"] = "#4a0e12", ["#f1f4fa"] = "#f0c890", ["#7c86a3"] = "#8a5a2a",
  ["#ff5a2c"] = "#ffd23a" }, {
  skin = "#e0a880", shadow = "#b87a58", iris = "#ffb020", brows = "#4a0e12", frown = 8, cloth = "#5a1a1e",
})
local nerine = variant(maris, { ["#6fe0f5"] = "#8ff5d0", ["#2a6fdb"] = "#168a7a", ["#2a86e0"] = "#18a08a", ["#ffc2d6"] = "#fff0b0",
  ["#d9779a"] = "#c8a03a" }, {
  skin = "#f0d0b8", shadow = "#d8a890", iris = "#18b08a", brows = "#168a7a", lips = "#c8506a", cloth = "#d8fff0",
})
local thorne = variant(rowan, { ["#86542c"] = "#3f7a2e", ["#4d2c16"] = "#1a3a14", ["#ead2a0"] = "#8a5a2a", ["#ffd835"] = "#ff8a3a" }, {
  skin = "#d8a070", shadow = "#b07a4e", iris = "#a8e04a", brows = "#1a3a14", lips = "#3a1e10", frown = 6, cloth = "#5a3a1e",
})
local aurelia = variant(solenne, { ["#fff3b0"] = "#ffc8a0", ["#f0ae2c"] = "#d8502e", ["#fffbe0"] = "#ffe0c8", ["#ffc928"] = "#ff8a4a",
  ["#f5b82e"] = "#ffffff", ["#ff7a3d"] = "#e0325a", ["#d98a1c"] = "#c83a2a" }, {
  skin = "#e8b088", shadow = "#c88a66", iris = "#e0501e", brows = "#b8401e", lips = "#b8303e", cloth = "#fff0d8",
})
local nyx = variant(solenne, { ["#fff3b0"] = "#9a8ae0", ["#f0ae2c"] = "#241a50", ["#fffbe0"] = "#c8c0ff", ["#ffc928"] = "#e8ecff",
  ["#f5b82e"] = "#3a2a7a", ["#ff7a3d"] = "#b03df0", ["#d98a1c"] = "#8a7ad0", ["#b5651c"] = "#1a1040" }, {
  skin = "#e8e0f0", shadow = "#b8aed0", iris = "#d8d0ff", brows = "#241a50", lips = "#5a2a6e", frown = 3, cloth = "#241a50",
})
local garrick = variant(brann, { ["#ffa63d"] = "#ffe88a", ["#d8352c"] = "#c8861e", ["#f1f4fa"] = "#fff0b0", ["#7c86a3"] = "#c8901e",
  ["#ff5a2c"] = "#e0325a", ["#f0b73c"] = "#ffffff" }, {
  skin = "#f0b890", shadow = "#c88a66", iris = "#c8501e", brows = "#c8861e", frown = 7, cloth = "#8a1a2a",
})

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
