-- An event's badge: its picture in the frame of how good it is, and its stars under it when a window shows them;
-- EventTollgateUtils::updateEventItem draws it. part("event_badge", { name = "event_item" }), and `tap = false` leaves
-- the taps to what holds it.
local o, placement = options_with_placement(..., "name tap")

local stars = {}
for n = 1, 4 do stars[n] = image("star" .. n, "event/icon_star", { size = 30, active = false }) end

return node(o.name, placement, { size = 160, tap = o.tap ~= false, atlases = { "event" },
  image("bg", "event/bg_event_item1", { fill = true }),
  picture("icon", { fill = 22 }),
  row("starbox", { at = "bottom", pos = { 0, -14 }, gap = 2, active = false, stars }),
})
