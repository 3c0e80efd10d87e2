local function setting(name, caption, control)
  return row(name, { h = 84, text("Text", caption, { align = "left", grow = true }), control })
end

return dialog { title = "$fight_menu_settings", close = "btn_exit",
  column("display_setup", {
    setting("setting_yuansu", "$fight_setting_elements", toggle "side_yuansu"),
    setting("setting_grid", "", toggle "side_grid"),
    setting("cutin", "$fight_setting_cutins", toggle "side_cuttin"),
    setting("juqing", "$fight_setting_story", toggle "side_juqing"),
    node("setting_3", { active = false }),
  }),
  divider(),
  column("audio_setup", {
    setting("setting_bgm", "$fight_setting_music", slider("slider_bgm", { w = 460 })),
    setting("setting_se", "$fight_setting_sounds", slider("slider_se", { w = 460 })),
  }),
}
