-- The collection book's frames and tabs.
local art = require "art"

return {
  frame = art.svg(96, 96, '<rect x="3" y="3" width="90" height="90" rx="16" fill="#2a2038" stroke="#d8b46a" stroke-width="5"/>',
    { border = { 30, 30, 30, 30 } }),
  slot = art.svg(64, 64, '<rect x="3" y="3" width="58" height="58" rx="10" fill="#151020" stroke="#6a5a80" stroke-width="4"/>',
    { border = { 20, 20, 20, 20 } }),
  icon_pictures = art.svg(64, 64, '<rect x="8" y="10" width="48" height="44" rx="6" fill="#d8b46a"/><circle cx="24" cy="26" r="6" fill="#2a2038"/>'
    .. '<path d="M12 50L28 34L38 44L46 36L52 50Z" fill="#2a2038"/>'),
  icon_stars = art.svg(64, 64, '<path d="M32 6L40 24L60 26L44 40L48 60L32 50L16 60L20 40L4 26L24 24Z" fill="#ffd34a" stroke="#140f24" stroke-width="3"/>'),
}
