#pragma once
// The cat's contented sound: one of its two happy calls, chosen at random, so repeated care
// does not always sound the same.
void PlayHappyCat();
