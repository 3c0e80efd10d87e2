return screen { part "icon_fly" }
