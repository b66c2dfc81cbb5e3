#pragma once
// Where a game played from the town or the home leads back to: the hub the player came from
// (`GameManager::CurrentScene`), the home while the town is not playable.
#include <string>

const char* HubScene(bool cameFromHome, bool townPlayable);
// The same for the running game; the home when there is no loading manager to ask.
std::string HubScene();
