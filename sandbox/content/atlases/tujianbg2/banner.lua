-- The banner over each picture of the collection book.
local art = require "art"

return {
  banner = art.svg(192, 64, '<path d="M0 8L192 8L176 32L192 56L0 56L16 32Z" fill="#8a2a3a" stroke="#d8b46a" stroke-width="3"/>',
    { border = { 30, 0, 30, 0 } }),
}
