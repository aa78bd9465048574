#pragma once

// Whether the lobby's frames are sliding now (utils/kit/LobbySlide.h): a bar
// sliding in or out, the teaser carousel coming or going, a teaser turning
// in the carousel or the top bar. They slide on their own clocks, so a
// picture taken then shows them half over what they leave free at rest.
bool lobbyFramesMoving();
// Whether an object shown wobbles now (utils/kit/Anim.h): turned off its
// rest for a moment, its box lies over its neighbours.
bool wobbling();
// Whether a message banner is sliding in or out, or its parts are still
// dropping into place: a picture taken then shows it half off the screen.
bool bannerMoving();
// Whether a confetti burst is still in the air: caught mid-flight its pieces
// hang over the card like a broken picture.
bool confettiFlying();
// Whether a board decoration that stirred by itself is still on its way (a
// fox running across the board): caught mid-run it may pass under the
// board's buttons, somewhere else in the next run.
bool sceneryStirring();
