// The game's own pictures (board tiles, backgrounds, the cover and the splash), drawn in code.
#pragma once

namespace pelorn::qt {

// Registers the game's pictures with the picture registry, replacing any of the same name.
void add_game_art();

}  // namespace pelorn::qt
