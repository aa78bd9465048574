#pragma once

// Makes the top bar, the bottom bar and the side bar (once per run) and
// links them for the screen frame, the player store and the casino socket,
// which sit below the lobby and reach the bars only through these links.
void linkLobbyBars();
