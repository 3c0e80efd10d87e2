-- The event stages' frames: a badge's by how good the event is, the stage rows' by their state, and the title
-- ribbons by the event's colour (3 also for none).
local art = require "art"

local function frame(fill, edge)
  return art.svg(160, 160, ('<rect x="5" y="5" width="150" height="150" rx="26" fill="%s" stroke="%s" stroke-width="8"/>'):format(fill, edge),
    { border = { 40, 40, 40, 40 } })
end
local function ribbon(fill)
  return art.svg(240, 80, ('<path d="M6 12 H234 L214 40 L234 68 H6 L26 40 Z" fill="%s" stroke="#2a1c10" stroke-width="4"/>'):format(fill),
    { border = { 40, 20, 40, 20 } })
end

local pictures = {
  bg_event_item1 = frame("#5b6478", "#9aa6c0"), bg_event_item2 = frame("#3f6a9a", "#8cc4ff"),
  bg_event_item3 = frame("#7a4a9a", "#e0a8ff"), bg_event_item4 = frame("#9a6a20", "#ffd76e"),
  bg_event1 = frame("#3a4a6a", "#7d8fb8"), bg_event2 = frame("#2e3a52", "#59688a"), bg_event3 = frame("#6a5020", "#e8c060"),
}
local colours = { "#d8462e", "#2e7ad8", "#3aa24a", "#e8c83a", "#8a4ad8", "#c85a8a", "#3ab8b8", "#d88a2e", "#6a8a2e", "#8a6a4a" }
pictures.icon_star = art.svg(64, 64, '<path d="M32 6L40 24L60 26L44 40L48 60L32 50L16 60L20 40L4 26L24 24Z" fill="#ffd34a" stroke="#140f24" stroke-width="3"/>')
for c = 1, 10 do pictures["title_ribbon" .. c] = ribbon(colours[c]) end
return pictures
