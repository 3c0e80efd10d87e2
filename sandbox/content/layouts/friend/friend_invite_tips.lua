-- The invitation prompt of the town's first entry: why to invite friends, and the way to the mailbox's friend tab.
return dialog { title = "$friend_invite_title", close = "btn_exit", w = 860,
  text("Text", "$friend_invite_text", { w = 760, wrap = true }),
  button("btn_go", "$friend_invite_go", { w = 360 }),
}
