-- The titles' pictures, "title_" and the `icons` of PeerageBase.csv.
local art = require "art"

return {
  title_peer_1 = art.emoji("🛡️", 140), title_peer_2 = art.emoji("⚔️", 140), title_peer_3 = art.emoji("🎖️", 140),
  title_peer_4 = art.emoji("👑", 140), title_peer_5 = art.emoji("🏰", 140),
}
