-- Skill commands, as the nodes of a skill's template. Times are seconds, and `fields` are those of skill_commands.h.
local timeline = {}

local function command(kind, time, fields, children)
  fields.component, fields.start_time = "SkillCommand_" .. kind, time
  return { name = kind, components = { fields }, children = children }
end

function timeline.group(time, commands) return command("Group", time, {}, commands) end
function timeline.sound(time, id) return command("Audio", time, { audio_id = id }) end
function timeline.animation(time, name) return command("SkelAnim", time, { anim_name = name }) end
function timeline.card_clip(time, name) return command("UI_Anim", time, { anim_name = name }) end
function timeline.camera_clip(time, name) return command("CameraAnim", time, { anim_name = name }) end
function timeline.focus(time, fields) return command("CameraFocus", time, fields) end
function timeline.cut_in(time, fields) return command("CutIn", time, fields) end
function timeline.hit(time, fields) return command("Hit", time, fields) end
function timeline.special(time, kind) return command("SpecEffect", time, { type = kind }) end
function timeline.finish(time) return command("EmptyForEnd", time, {}) end

function timeline.particle(time, kind, effect_id)
  return command("AttackPartical", time, { type = kind, effect_id = effect_id, from_3d_to_ui_role_height = 0.5 })
end

function timeline.shade(time, from, to)
  return command("BlackFade", time, { fade_black = to > 0, begin_alpha = from, stop_alpha = to })
end

-- Lifts the attacker and all its targets above the shade, or puts them back.
function timeline.highlight(time, on)
  return command("HightLight", time, {
    high_light_ui_hero = on, high_light_ui_hero_friend = on, high_light_world_enemy = on, high_light_world_enemy_friend = on,
  })
end

return timeline
