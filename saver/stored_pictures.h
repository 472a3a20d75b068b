// The 27 pictures stored with the saver window, read from the resources
// built into the program.
#pragma once

namespace kvelo {

struct SaverState;

// Loads datobr1..10, kveloobr1..11 and lista1..6. A picture that is missing
// or unreadable stays empty (and its slide draws nothing).
void LoadStoredPictures(SaverState& form);

}  // namespace kvelo
