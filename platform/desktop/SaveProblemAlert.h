#pragma once

// The player is told, over whatever scene runs, when progress cannot be saved,
// and the alert goes once progress is saved again.
void installSaveProblemAlert();
