-- The shapes that the light item boxes cut their pictures to: white where the picture shows.
local art = require "art"

return {
  fragment_mask = art.svg(64, 64, '<path d="M32 2L62 32L32 62L2 32Z" fill="#fff"/>'),
  head_mask = art.svg(64, 64, '<circle cx="32" cy="32" r="30" fill="#fff"/>'),
  head_mask2 = art.svg(64, 64, '<rect x="2" y="2" width="60" height="60" rx="12" fill="#fff"/>'),
}
