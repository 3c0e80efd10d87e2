-- A period activity's hub: its title and featured hero above, the line of time that follows the activity through its
-- phases, and under it a button for each function that the activity has. Every function's button is in the tree, so
-- that the window finds its nodes in each style; those of the functions not named in `functions` are switched off.
-- The summon's button with its currency stands at the foot when "activity_summon" is named.
local o = options(..., "title preview hero functions")

local shown = {}
for _, name in ipairs(o.functions) do shown[name] = true end

local function func_button(name, label)
  return button(name, label, { style = "blue", size = { 440, 140 }, active = shown[name] == true })
end

return screen {
  -- The window takes no presses of its own beside its buttons: its shade takes them, so none reaches home beneath.
  image("bg", "white", { fill = true, color = "shade", solid = true }),
  column { at = "top", pos = { 0, -120 }, gap = 20,
    text("title", o.title, { font = 72, color = "gold", outline = true }),
    node("hero_" .. o.hero, { size = { 260, 260 }, tap = true,
      image("frame", "common2/hero_head1", { fill = true }),
      picture("icon", "head_" .. o.hero, { fill = 14 }),
    }),
    node("times", { size = { 900, 60 },
      image("plate", "plate", { fill = true }),
      text("Text", "", { fill = { 20, 0 }, font = "heading" }),
    }),
    node("times2", { size = { 900, 50 }, active = false, text("Text", "", { fill = true, font = "small" }) }),
    node("tips_yugao", { size = { 900, 90 }, active = false,
      text("Text", o.preview, { fill = true, color = "gold", font = "small", wrap = true }) }),
  },
  -- Under the countdown at one distance, however tall the screen.
  node("bottom", { at = "top", pos = { 0, -760 }, size = { 940, 1000 },
    grid("funcs", { at = "top", columns = 2, cell = { 460, 150 }, gap = 8,
      func_button("activity_tollgate", "$period_act_enter_tollgate"),
      func_button("activity_sign", "$period_act_enter_sign"),
      func_button("activity_reward", "$period_act_enter_reward"),
      func_button("activity_tiaozhan", "$period_act_enter_tiaozhan"),
      func_button("activity_reward_tiaozhan", "$period_act_enter_reward_tiaozhan"),
      func_button("activity_toplist_tiaozhan", "$period_act_enter_toplist_tiaozhan"),
      func_button("activity_adventure", "$period_act_enter_adventure"),
      func_button("activity_shop", "$period_act_enter_shop"),
      func_button("activity_boss", "$period_act_enter_boss"),
      func_button("activity_toplist", "$period_act_enter_toplist"),
    }),
    node("bottom0", { at = "bottom", size = { 940, 160 }, active = shown.activity_summon == true,
      button("activity_summon", "$period_act_enter_summon", { size = { 600, 150 },
        node("progress_bar", { at = "bottom", pos = { 0, 14 }, size = { 520, 30 },
          image("track", "bar_track", { fill = true }),
          image("slider", "bar_gold", { fill = 3, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
          text("value", "", { fill = true, font = "small", outline = true }),
        }),
        image("red_dot", "flag_red_dot", { at = "top_right", size = 56, active = false,
          text("red_num", "", { fill = true, font = "small", outline = true }) }),
      }),
    }),
  }),
  button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -30, -30 }, size = 90 }),
}
