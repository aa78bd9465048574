#pragma once

namespace kit {

// The tag of the transitions that slide the lobby's frames: its bars in and
// out, the teaser carousel in and out, the teasers turning inside the
// carousel and the top bar, the game view's teaser bar and the board's dice bar. Between two
// slides the frames are at rest, and only then does a picture show the lobby
// as a player sees it; the scripted runs' screenshot steps wait for that.
inline constexpr const char* kLobbySlideTag = "lobby.slide";

}  // namespace kit
