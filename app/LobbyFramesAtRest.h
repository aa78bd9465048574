#pragma once

// Whether the lobby's frames are sliding now (utils/kit/LobbySlide.h): a bar
// sliding in or out, the teaser carousel coming or going, a teaser turning
// in the carousel or the top bar. They slide on their own clocks, so a
// picture taken then shows them half over what they leave free at rest.
bool lobbyFramesMoving();
