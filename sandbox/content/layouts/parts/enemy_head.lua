-- What the bar of an enemy and that of a boss share: part "enemy_head" gives these makers.
local head = {}

function head.gauge(name, sprite)
  return image(name, "a_fight/" .. sprite, { fill = 5, with = { component("ClipSlider", { left = 0, right = 1 }) } })
end

function head.track(name, options) return image(name, "a_fight/bg_head_bars", options) end

function head.label(name, font, options) return text(name, { font = font, color = "white", outline = true }, options) end

-- The turns until it acts, and the flame that replaces them.
function head.countdown(size, placement)
  return image("bg_round", "a_fight/hud_countdown", placement, { size = size,
    head.label("round", math.floor(size * 0.6)),
    node("full_mp", { fill = true, active = false, picture("fire", { at = "bottom", size = { size, size * 1.22 } }) }),
  })
end

function head.icons(name, owner, size, placement)
  return list(name, placement, { horizontal = true, scroll = false, gap = 0,
    node(owner .. "_" .. name, { size = size, picture("icon", { fill = true }), head.label("Text", 24, { at = "bottom_right", pos = { 2, -6 } }) }) })
end

return head
