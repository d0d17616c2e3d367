"""The parts of the game screen, one module each, that tools/make-game-scene assembles."""
