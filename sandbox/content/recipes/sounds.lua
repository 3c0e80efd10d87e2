-- The four sound banks. An event that no bank defines is silent.
local synth = require "synth"
local clip, melody = synth.clip, synth.melody

local function chime(name, pitches, beat, options)
  return clip(name, melody(pitches, beat, { wave = "bell", gain = 0.35, length = beat * 4 }), options)
end

local function thud(name, pitch, length, hiss)
  return clip(name, {
    { pitch = pitch, glide = -18, length = length, gain = 0.55 },
    { pitch = pitch + 18, glide = -12, length = length * 0.7, wave = "noise", gain = hiss },
  })
end

local function sweep(name, pitch, glide, length, wave)
  return clip(name, { { pitch = pitch, glide = glide, length = length, wave = wave, gain = 0.3 } })
end

-- A loop of bars, each a bass note under a broken chord, with a tune of four notes a bar on top.
local function song(name, beat, chords, tune)
  local notes = {}
  for bar, chord in ipairs(chords) do
    local at, root, third, fifth = (bar - 1) * beat * 8, table.unpack(chord)
    melody({ root, fifth - 12 }, beat * 4, { at = at, transpose = -24, wave = "triangle", gain = 0.22 }, notes)
    melody({ root, third, fifth, third, root + 12, fifth, third, fifth }, beat,
      { at = at, transpose = -12, wave = "triangle", gain = 0.1 }, notes)
  end
  melody(tune, beat * 2, { wave = "bell", gain = 0.15, length = beat * 4 }, notes)
  return clip(name, notes, { bus = "Music", loop = #chords * beat * 8 })
end

local Am, F, C, G, E = { 0, 3, 7 }, { -4, 0, 3 }, { 3, 7, 10 }, { -2, 2, 5 }, { -5, -1, 2 }
local rest = false
local jingle = { bus = "Music" }

packer.bundle("shared", "audio/Music.bnk", {
  song("music_2001", 0.3, { C, G, Am, F }, { 7, rest, 10, 7, 5, rest, 2, 5, 3, rest, 7, 3, 0, rest, 3, 5 }),
  song("music_2002", 0.21, { Am, F, C, G, Am, F, G, E }, {
    0, 3, 7, rest, 8, 7, 3, rest, 7, 10, 7, 3, 5, rest, 2, rest,
    0, 3, 7, 12, 12, 10, 8, rest, 10, 7, 5, 2, 2, rest, -1, rest,
  }),
  song("music_2003", 0.17, { Am, Am, F, E }, { 0, 0, 3, 0, 7, 6, 7, rest, 8, 7, 3, 0, 2, -1, 2, rest }),
  song("music_2004", 0.15, { Am, F, G, E }, { 12, rest, 15, 19, 17, 15, 12, rest, 14, 15, 17, rest, 19, 17, 15, 14 }),
  chime("music_1001", { 0, 7, 12 }, 0.12, jingle),
  chime("music_1002", { 3, 7, 10, 15, rest, 10, 15 }, 0.14, jingle),
  chime("music_1003", { 7, 6, 5, rest, -2 }, 0.24, jingle),
  chime("music_1004", { 3, 7, 10, 15, 19 }, 0.09, jingle),
})

packer.bundle("shared", "audio/UI.bnk", {
  sweep("click", 12, 5, 0.07),
  sweep("close", 10, -7, 0.09),
  sweep("tabs", 15, 0, 0.05, "triangle"),
  chime("get_gold", { 19, 24 }, 0.06),
  chime("get_exp", { 15, 22 }, 0.06),
  thud("get_stone", 5, 0.08, 0.2),
  chime("rankup", { 7, 12, 16, 19, 24 }, 0.09),
  chime("lvlup_light", { 19, 24, 28 }, 0.07),
  chime("getrune", { 12, 19, 24 }, 0.08),
  chime("greatrune", { 12, 16, 19, 24, 28 }, 0.1),
  sweep("slot_spin", 4, 16, 0.6, "noise"),
  sweep("summon_cardfly", 3, 24, 0.45, "noise"),
  sweep("summon_cardfly2", 8, 20, 0.3, "noise"),
  sweep("summon_turn", 12, -9, 0.14, "triangle"),
  chime("summon_new", { 15, 19, 22, 27, 31 }, 0.07),
  chime("summon_star", { 27 }, 0.05),
  chime("summon_wave", { 19, 22, 27, 31, 34 }, 0.05),
  -- A building of the town finished: built or upgraded.
  chime("build_comp", { 7, 12, 16, 19 }, 0.08),
})

local skills = {
  chime("match_3", { 10, 15 }, 0.04),
  chime("match_4", { 10, 15, 19 }, 0.04),
  chime("match_5_01", { 10, 15, 19, 22 }, 0.04),
  chime("match_5_02", { 10, 15, 19, 22, 27 }, 0.04),
  sweep("match_fail", -14, -4, 0.16, "buzz"),
  thud("hit_fire", -14, 0.2, 0.3),
  thud("hit_water", -5, 0.16, 0.12),
  thud("hit_wood", -10, 0.12, 0.18),
  thud("hit_light", 2, 0.16, 0.1),
  thud("hit_dark", -19, 0.24, 0.15),
  sweep("hit_ghost", 5, -10, 0.14, "noise"),
  sweep("mana_recv", 15, 7, 0.08),
  chime("mana_full", { 15, 19, 22, 27 }, 0.06),
  sweep("skill_cast", -9, 30, 0.5, "triangle"),
  thud("enemy_die_boom", -20, 0.6, 0.45),
  sweep("partner_die", 0, -19, 0.6, "triangle"),
  thud("block_guard", 7, 0.1, 0.25),
  thud("block_break", 0, 0.3, 0.45),
  chime("chestdrop", { 15, 22 }, 0.07),
  chime("chestdrop_boss", { 15, 22, 27 }, 0.07),
  clip("warning", melody({ -5, -11, -5, -11 }, 0.25, { wave = "buzz", gain = 0.3, length = 0.3 })),
}
for combo, pitch in ipairs { 3, 5, 7, 10, 12, 15, 17, 19, 22, 24, 27, 29, 31 } do
  skills[#skills + 1] = chime("combo_" .. combo - 1, { pitch }, 0.07)
end
packer.bundle("shared", "audio/Skills.bnk", skills)

-- Running water: a loop of soft rushes of noise, deeper for the bigger streams.
local function water(name, pitch, rushes, gain)
  local notes = {}
  for i, at in ipairs(rushes) do
    notes[#notes + 1] = { at = at, pitch = pitch + i % 3 * 2, glide = -3, length = 0.9, wave = "noise", gain = gain }
  end
  return clip(name, notes, { loop = 1.8 })
end

local town_ambience = { "amb_city", "water_big", "water_big2", "water_little_01" }

packer.bundle("shared", "audio/Amb.bnk", {
  clip("amb_city", melody({ 31, rest, 34, 31 }, 0.1, { gain = 0.05 }), { loop = 5 }),
  water("water_big", -8, { 0, 0.45, 0.9, 1.35 }, 0.05),
  water("water_big2", -5, { 0.2, 0.7, 1.2 }, 0.045),
  water("water_little_01", 6, { 0, 0.3, 0.6, 0.9, 1.2, 1.5 }, 0.03),
  -- The town's dimmer: silent, it ends the ambience where it is posted.
  clip("amb_dim", {}, { stops = town_ambience }),
})
