// SIGTERM and SIGINT end the saver whatever it is doing. The handler only
// notes the signal, which the message loop sees within a tick and ends on;
// it also arms a fallback that ends the process within a second should the
// loop not get there. Either way the process then dies of the signal it
// got, its default action restored, as daemons such as xscreensaver expect
// of the programs they end. A second signal ends it at once.
#pragma once

namespace kvelo {

// Before SDL starts (which must be told to install handlers of its own:
// SDL_HINT_NO_SIGNAL_HANDLERS).
void InstallEndSignals();
// The signal that asked the program to end, or 0.
int EndSignalReceived();
// Dies of the signal received, by its default action; returns only when no
// signal was received.
void DieOfEndSignal();

}  // namespace kvelo
