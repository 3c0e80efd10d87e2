-- What "#591" and the like stand for in a text; iron, silver and diamonds as their items show in the bag.
local art = require "art"

return { ["icon-570"] = art.emoji("⛓️", 48), ["icon-571"] = art.emoji("🪙", 48), ["icon-572"] = art.emoji("💎", 48),
  ["icon-577"] = art.emoji("⚡", 48), ["icon-584"] = art.emoji("➡️", 48), ["icon-587"] = art.emoji("⬆️", 48), ["icon-590"] = art.emoji("📈", 48),
  ["icon-591"] = art.emoji("⚔️", 48), ["icon-594"] = art.emoji("💖", 48),
  -- The arena's: its tickets and collecting the watch tower.
  ["icon-579"] = art.emoji("🎟️", 48), ["icon-583"] = art.emoji("📥", 48) }
