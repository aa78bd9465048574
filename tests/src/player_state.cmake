# tests of the player state
