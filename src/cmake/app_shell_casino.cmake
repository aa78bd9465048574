# Sources of this part of the app shell (target_sources(app_shell PRIVATE ...)).
