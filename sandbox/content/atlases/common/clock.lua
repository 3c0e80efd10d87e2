local art = require "art"

return {
  clock = art.svg(48, 48, '<circle cx="24" cy="24" r="20" fill="#f3ecdc" stroke="#e88a1c" stroke-width="5"/>'
    .. '<path d="M24 12V25L32 30" fill="none" stroke="#140f24" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'),
}
