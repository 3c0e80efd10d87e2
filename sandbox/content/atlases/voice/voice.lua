-- The recording overlay's pictures.
local art = require "art"

return {
  mic = art.emoji("🎙️", 160),
  cancel = art.emoji("↩️", 160),
}
