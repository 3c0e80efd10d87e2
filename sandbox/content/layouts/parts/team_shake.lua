-- The wobble that points at a team or a place that wants a hero: with = { plays(part "team_shake") }.
local keys = {}
for step = 0, 6 do
  local s = step % 2 == 0 and 1 or 1.08
  keys[#keys + 1] = { step * 0.07, { s, s, 1 } }
end
return clip("tanxian_team_shake", { tracks = { { path = "", property = "scale", keys = keys } } })
