-- A gift offer for the challenge modes, with its character.
return dialog { close = "btn_exit",
  part("gift_offer", { npc = true }),
}
