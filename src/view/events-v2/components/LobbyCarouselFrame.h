#pragma once

// Hands the main lobby its teaser frame: the lobby teaser carousel. Called
// once at start-up; the lobby makes a new frame at each teaser draw.
void linkLobbyCarousel();
