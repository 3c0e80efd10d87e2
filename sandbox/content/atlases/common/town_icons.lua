-- What the town's bubbles show over the mailbox and the storehouse.
local art = require "art"

return { ["icon-586"] = art.emoji("✉️", 48), ["icon-589"] = art.emoji("🎒", 48) }
