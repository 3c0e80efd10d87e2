-- The reminder to bind the account to a platform account.
return dialog { title = "$bind_title", close = "btn_exit", w = 860,
  image("icon", "mainui/bind", { size = 140 }),
  text("tip", "$bind_tip", { w = 720, wrap = true }),
  text("reward_tip", "$bind_safe", { font = "small", color = "dim", w = 720, wrap = true }),
  button("btn_bind", "$bind_btn", { w = 360 }),
}
