-- A pool's large hero card on the summon screens, 560 x 800: its back, picture, name, quality, skill and speed, its
-- figures, star sign, leader mark and camps. part("summon_hero_card", { name = "hero_list_item" }).
local o, placement = options_with_placement(..., "name")

local function figure(name, label, rated)
  return row(name, { gap = 6,
    text("label", label, { font = 24, color = "dim" }),
    text("value", "0", { font = 26, align = "left", w = 90 }),
    rated and image("quality", "common/pic_quality1", { size = { 36, 28 } }) or node { size = 1 } })
end

return node(o.name or "hero_list_item", placement, { size = { 560, 800 },
  picture("bg2_a", "bg_summon_hero1", { fill = true }),
  picture("bg2_b", "bg_summon_hero1", { fill = 18, color = "#ffffff80" }),
  node("hero_img", { at = "top", pos = { 0, -60 }, size = { 500, 520 }, tap = true,
    picture("img", "draw_10101", { at = "center", size = 460 }) }),
  row("namebox", { at = "top", pos = { 0, -20 }, gap = 10,
    image("quality", "common/icon_quaility2_3", { size = { 90, 60 } }),
    text("name", "", { font = "heading", outline = true }) }),
  image("hero_starsign_icon", "hero_star_icon/img_star1", { at = "top_right", pos = { -24, -90 }, size = 56 }),
  node("leader_skill_icon", { at = "top_left", pos = { 24, -90 }, size = 56, image("bg", "hero_card/icon_leader", { fill = true }), picture("icon", { fill = 8 }) }),
  list("zhenying_list", { horizontal = true, scroll = false, gap = 6, at = "top_left", pos = { 24, -150 }, size = { 200, 56 },
    image("zhenying_item", "hero_summon/role_zhenying_1", { size = 52, tap = true }) }),
  row("skill_icon", { at = "bottom", pos = { 0, 190 }, gap = 14,
    node("skillbox", { size = 110,
      image("skill_box", "cell", { fill = true, picture("icon", { fill = 12, tap = true }),
        node("level", { at = "bottom_right", size = 44, text("Text", { font = "small", color = "white", outline = true }) }) }),
      node("skill_box2", { active = false }), node("leader_skill", { active = false, image("icon", "cell", { size = 10 }) }) }),
    image("speed", "hero_summon/bg_speed", { size = { 220, 52 }, text("Text", "", { fill = true, font = 26 }) }),
    button("btn_skill", "$summon_skill", { style = "blue", w = 150, h = 72, font = 26 }) }),
  grid("attrib_value", { at = "bottom", pos = { 0, 40 }, columns = 2, gap = 8, cell = { 250, 56 }, bg = "well", pad = { 16, 8 },
    figure("lv_info", "$summon_attr_level"), figure("hp_info", "$hero_attr_hp", true),
    figure("act_info", "$hero_attr_attack", true), figure("def_info", "$hero_attr_defence", true) }),
  node("arrtri_info", { at = "bottom", pos = { 0, 24 }, size = { 520, 20 }, active = false }),
})
