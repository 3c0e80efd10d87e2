return part("network_hint", { text = "$network_connecting", at = "center" })
