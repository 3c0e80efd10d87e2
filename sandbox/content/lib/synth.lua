-- A small synthesiser. A sound is a list of notes:
--   { at = seconds, length = seconds, pitch = semitones from A4, glide = semitones, wave = name, gain = 0..1 }
local synth = {}

local RATE = 22050
local ATTACK = 0.004
local TAU = 2 * math.pi

local function noise(phase)
  local n = math.floor(phase * 8) * 2654435761 % 4294967296
  return (n ~ n >> 15) * 2246822519 % 65536 / 32768 - 1
end

local waves = {
  sine = function(phase) return math.sin(TAU * phase) end,
  bell = function(phase) return 0.75 * math.sin(TAU * phase) + 0.25 * math.sin(3 * TAU * phase) end,
  triangle = function(phase) return 4 * math.abs(phase % 1 - 0.5) - 1 end,
  buzz = function(phase) return (2 * (phase % 1) - 1) * 0.6 end,
  noise = noise,
}

local function add_note(samples, count, note)
  local wave, gain = assert(waves[note.wave or "sine"], "unknown wave"), note.gain or 0.5
  local first, length = math.floor((note.at or 0) * RATE), math.floor(note.length * RATE)
  local step, phase = 440 * 2 ^ (note.pitch / 12) / RATE, 0
  local bend = 2 ^ ((note.glide or 0) / 12 / length)
  for i = 0, length - 1 do
    local envelope = math.min(1, i / (ATTACK * RATE)) * (1 - i / length) ^ 2
    local index = (first + i) % count + 1 -- The tail of a loop sounds into its start.
    samples[index] = samples[index] + gain * envelope * wave(phase)
    phase, step = phase + step, step * bend
  end
end

local function render(notes, seconds)
  local count, samples = math.floor(seconds * RATE), {}
  for i = 1, count do samples[i] = 0 end
  for _, note in ipairs(notes) do add_note(samples, count, note) end
  for i = 1, count do samples[i] = string.pack("<i2", math.floor(32767 * math.max(-1, math.min(1, samples[i])))) end
  return table.concat(samples)
end

-- The bundle entry of a sound. Options: bus = "Music"; loop = the seconds after which it repeats; stops = the events
-- that it stops on the object it is posted on.
function synth.clip(name, notes, options)
  options = options or {}
  local seconds, key = 0, { packer.read("lib/synth.lua"), options.loop or 0 }
  for _, note in ipairs(notes) do
    seconds = math.max(seconds, (note.at or 0) + note.length)
    for field, value in pairs(note) do key[#key + 1] = field .. value end
  end
  key = table.concat(key, " ")
  local pcm = packer.recall(key) or packer.remember(key, render(notes, options.loop or seconds))
  return { "SoundClip", name, { sample_rate = RATE, pcm = pcm, bus = options.bus, loop = options.loop ~= nil, stops = options.stops } }
end

-- Notes one after another, `beat` seconds apart, in the given voice. A pitch of false is a rest.
function synth.melody(pitches, beat, voice, notes)
  notes = notes or {}
  for i, pitch in ipairs(pitches) do
    if pitch then
      notes[#notes + 1] = {
        at = (voice.at or 0) + (i - 1) * beat,
        pitch = pitch + (voice.transpose or 0),
        length = voice.length or beat * 2,
        wave = voice.wave,
        gain = voice.gain,
      }
    end
  end
  return notes
end

return synth
