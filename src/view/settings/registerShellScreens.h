#pragma once

class OverlayRegistry;

// Adds the shell's own screens under their module paths: settings,
// language selection, app FAQ, FAQ web view, feedback popup and rate box.
void registerShellScreens(OverlayRegistry& registry);
