-- The shops' currencies that "#582" (honour), "#606" (growth coins), "#627" (course coins) and "#630" (seed coins)
-- stand for in a text, the course and seed coins as the bag shows their items; diamonds and silver are "#572" and "#571".
-- "#634" is the clock of the energy's countdowns.
local art = require "art"

return { ["icon-582"] = art.emoji("🎖️", 48), ["icon-606"] = art.emoji("🌱", 48), ["icon-627"] = art.emoji("📘", 48),
  ["icon-630"] = art.emoji("🌱", 48), ["icon-634"] = art.emoji("⏱️", 48) }
