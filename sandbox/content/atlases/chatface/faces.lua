-- The chat's faces, written "#000" to "#047" in texts: two frames each, the second a little smaller, so the face
-- breathes. "#046" and "#047" are the voice bubble's speaker, playing and still. "white" underlines their links.
local art = require "art"

local FACES = {
  "😀", "😁", "😂", "🤣", "😃", "😄", "😅", "😆", "😉", "😊", "😋", "😎",
  "😍", "😘", "🥰", "🙂", "🤗", "🤩", "🤔", "🤨", "😐", "😑", "😶", "🙄",
  "😏", "😣", "😥", "😮", "🤐", "😯", "😪", "😫", "🥱", "😴", "😌", "😛",
  "😜", "😝", "🤤", "😒", "😓", "😔", "😕", "🙃", "👍", "👏", "🔊", "🔈",
}

local pictures = { white = art.svg(8, 8, '<rect width="8" height="8" fill="#ffffff"/>') }
for index, emoji in ipairs(FACES) do
  local face = index - 1
  pictures[("chatface-%03d_00"):format(face)] = art.emoji(emoji, 64)
  pictures[("chatface-%03d_01"):format(face)] = art.svg(64, 64, art.glyph(emoji, 32, 32, 56))
end
return pictures
