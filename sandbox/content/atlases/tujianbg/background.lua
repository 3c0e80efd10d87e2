-- The collection book's page.
local art = require "art"

return {
  bg = art.svg(128, 128, '<rect width="128" height="128" rx="24" fill="#1d1628"/><rect x="8" y="8" width="112" height="112" rx="18" fill="none" stroke="#3a2e4a" stroke-width="4"/>',
    { border = { 40, 40, 40, 40 } }),
}
