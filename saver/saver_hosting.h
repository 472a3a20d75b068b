// How the saver runs: on its own (the screen, the cursor and the input are
// its, and any input ends it), or embedded in a window another program gave
// it (xscreensaver, a settings program's preview), which owns all of that.
#pragma once

namespace kvelo {

enum class SaverHosting { Standalone, Embedded };

}  // namespace kvelo
