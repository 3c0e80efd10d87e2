-- The mark of the tower's reward floors, where the heroes heal.
local art = require "art"

return {
  icon_zhiliao = art.emoji("💚", 64),
}
