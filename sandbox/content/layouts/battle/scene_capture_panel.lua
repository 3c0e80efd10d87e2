return screen { picture("capture", { at = "top", w = "wide" }) }
