-- The campaign map: the stage icons' bases by kind and difficulty, their locks, cleared marks and stars, the islands,
-- the clouds over those not reached, the path's steps and the difficulty's badge.
local art = require "art"
local draw = require "figures.draw"

local function disc(fill, ring, sign)
  return art.svg(128, 128, draw.oval(64, 64, 58, 58, ring, 0) .. draw.oval(64, 64, 48, 48, fill, 4) .. (sign or ""))
end

local function badge(fill, sign)
  return art.svg(64, 64, draw.oval(32, 32, 28, 28, fill, 3) .. sign)
end

local LOCK = '<rect x="20" y="28" width="24" height="22" rx="4" fill="#e8e0d0" stroke="#3a2e22" stroke-width="3"/>'
  .. '<path d="M25 28v-6a7 7 0 0 1 14 0v6" fill="none" stroke="#e8e0d0" stroke-width="5"/>'
local TICK = draw.line("M18 33L28 44L47 22", 7, "#fff8e8")
local CHEST = '<rect x="34" y="50" width="60" height="40" rx="6" fill="#b8742e" stroke="#4a2a12" stroke-width="4"/>'
  .. '<rect x="34" y="42" width="60" height="16" rx="6" fill="#d8944a" stroke="#4a2a12" stroke-width="4"/>'
  .. '<rect x="58" y="54" width="12" height="14" fill="#ffd76e"/>'
local SWORDS = draw.line("M40 88L88 40M40 40L88 88", 10, "#fff2d8")
local SKULL = draw.oval(64, 58, 22, 20, "#fff2d8", 3) .. draw.oval(56, 56, 5, 5, "#3a2030", 0)
  .. draw.oval(72, 56, 5, 5, "#3a2030", 0) .. '<rect x="54" y="74" width="20" height="12" fill="#fff2d8"/>'

local function star(fill)
  return art.svg(64, 64, ('<path d="M32 4L40 24L62 25L45 39L51 60L32 48L13 60L19 39L2 25L24 24Z" fill="%s" stroke="#5a3a10" stroke-width="3"/>'):format(fill))
end

local function island(land, shore)
  return art.svg(420, 300, ('<ellipse cx="210" cy="170" rx="200" ry="120" fill="%s"/>'):format(shore)
    .. ('<path d="M40 170C60 80 160 40 230 60C320 80 390 120 370 190C340 250 200 270 110 240C60 225 30 205 40 170Z" fill="%s"/>'):format(land)
    .. draw.oval(150, 130, 40, 26, "#2e6a3a", 0) .. draw.oval(260, 150, 50, 30, "#2e6a3a", 0)
    .. draw.oval(210, 200, 30, 18, "#7a6040", 0))
end

return {
  icon_normal = badge("#3a8ad8", draw.line("M20 34L30 44L46 22", 6, "#ffffff")),
  icon_hard = badge("#c83a3a", draw.line("M21 21L43 43M43 21L21 43", 6, "#ffffff")),
  bg_stage1 = disc("#3a8ad8", "#1a3a68"),
  bg_stage2 = disc("#c8503a", "#5a1a12"),
  bg_stage5 = disc("#e0a63a", "#6a4412", draw.oval(64, 64, 30, 30, "#ffd76e", 0)),
  bg_stage5b = disc("#b0402a", "#4a1208", draw.oval(64, 64, 30, 30, "#ff9a6e", 0)),
  bg_stage_chest1 = disc("#5a9a48", "#1e4a1a", CHEST),
  bg_stage_chest2 = disc("#9a4a48", "#4a1a1a", CHEST),
  bg_pvp_stage1 = disc("#8a4ac8", "#3a1a68", SWORDS),
  bg_pvp_stage2 = disc("#c84a8a", "#681a3a", SWORDS),
  pic_lock = art.svg(64, 64, draw.oval(32, 34, 26, 26, "#3a3040", 0) .. LOCK),
  pic_lock2 = art.svg(64, 64, draw.oval(32, 34, 26, 26, "#6a4412", 0) .. LOCK),
  bg_boss_stage_lock = art.svg(64, 64, draw.oval(32, 34, 26, 26, "#5a1a12", 0) .. LOCK),
  pic_chest_lock = art.svg(64, 64, draw.oval(32, 34, 26, 26, "#1e4a1a", 0) .. LOCK),
  pic_complete1 = badge("#3a9a48", TICK),
  pic_complete2 = badge("#8a4ac8", TICK),
  pic_complete3 = badge("#e0a63a", TICK),
  pic_complete4 = badge("#5a9a48", TICK),
  pic_star1 = star("#6a6a7a"),
  pic_star2 = star("#b0a890"),
  pic_star3 = star("#ffd24a"),
  chapter_star = star("#ffd24a"),
  island1 = island("#7ab04a", "#e8d8a0"),
  island2 = island("#6a9a7a", "#c8c8a0"),
  island3 = island("#9a6a4a", "#b8a890"),
  cloud = art.svg(420, 260, draw.oval(130, 150, 110, 80, "#f4f4fa", 0) .. draw.oval(240, 110, 130, 95, "#ffffff", 0)
    .. draw.oval(320, 170, 95, 70, "#e8e8f4", 0) .. draw.oval(200, 190, 150, 60, "#f0f0f8", 0)),
  path_step = art.svg(32, 32, draw.oval(16, 16, 12, 12, "#fff2d8", 3)),
  return_home = art.emoji("🏠", 96),
  caption = art.svg(96, 48, '<rect width="96" height="48" rx="20" fill="#1a2a48" stroke="#ffd76e" stroke-width="3"/>', { border = { 22, 22, 22, 22 } }),
}
