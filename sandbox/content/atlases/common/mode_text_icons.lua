-- The text icon of the modes: "#578" before a score. The grades' marks are the quality marks.
local art = require "art"

return { ["icon-578"] = art.emoji("🏆", 48) }
