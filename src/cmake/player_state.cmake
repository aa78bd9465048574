# Player state, settings, assets and texts
