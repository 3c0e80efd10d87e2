-- A person drawn as a bust, head and shoulders, as the heroes are: bust(look) gives a figure for `rig.portrait`, its
-- portrait the head. The look gives the colours (skin, shadow, iris, brows, lips, cloth), the frown, the lashes, and
-- the elements behind the head, at the collar and in front of the head.
local draw = require "figures.draw"
local shape, oval, patch, spot, line = draw.shape, draw.oval, draw.patch, draw.spot, draw.line
local both = draw.both

local function face(look)
  return function(mood)
    local frown = mood == "fierce" and 8 or look.frown
    local eye = (mood == "blink" or mood == "hurt") and line("M16 4Q32 14 50 2", 5)
      or patch("M15 6Q18 -12 34 -12Q48 -12 51 2Q46 17 32 17Q20 17 15 6Z", "#fff") .. spot(32, 3, 11.5, 14, look.iris)
        .. spot(32, 4, 5.5, 8, draw.INK) .. spot(36, -3, 4, 4, "#fff")
        .. line("M14 3Q18 -12 34 -12Q46 -12 52 0" .. (look.lashes and "L58 -6" or ""), 5)
    local lips = mood == "fierce" and shape("M-15 44Q0 40 15 44Q12 62 0 62Q-12 62 -15 44Z", "#8f2440", 3)
      or line("M-13 46Q0 " .. 56 - look.frown .. " 14 44", 4, look.lips)
    return both(eye .. line(("M14 %dQ32 -30 52 -24"):format(frown - 25), look.lashes and 4 or 7, look.brows))
      .. line("M2 18L5 30H-1", 3, "#00000050") .. lips
  end
end

-- From back to front: what is behind the head, the clothes, the head, and what is on it.
local function bust(look)
  return {
    portrait = { -140, -335, 140, -55 },
    face = { y = -178, size = 0.95, draw = face(look) },
    body = {
      box = { -165, -370, 165, 5 }, look.behind,
      shape("M-136 0Q-134 -82 -34 -96H34Q134 -82 136 0Z", look.cloth),
      shape("M-26 -124V-92Q0 -62 26 -92V-124Z", look.shadow, 4), look.collar,
      both(oval(70, -172, 11, 17, look.shadow, 4)),
      shape("M-68 -220Q-68 -276 0 -276Q68 -276 68 -220V-176Q64 -132 22 -110Q0 -100 -22 -110Q-64 -132 -68 -176Z", look.skin, 4.5),
      both(spot(44, -150, 13, 7, "#ff6a6a", 0.25)), look.front,
    },
  }
end

return bust
