return part("network_hint", "$network_connecting", { at = "center" })
