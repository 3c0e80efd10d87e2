require("layouts").pack()
