-- The season track's card pictures, by the `res_id` of LantuBase.csv.
local art = require "art"

return { lantu_card_daily = art.emoji("☀️", 112), lantu_card_round = art.emoji("🧭", 112) }
