return dialog("panels/login_sdk", { title = "Log in", close = false,
  input("uid", "User id"),
  button("btn_confirm", "OK"),
})
