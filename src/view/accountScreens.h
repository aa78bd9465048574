#pragma once

class OverlayRegistry;

// Adds the account screens under their module paths: the three e-mail
// registration overlays, switch user and account deletion.
void registerAccountScreens(OverlayRegistry& registry);
