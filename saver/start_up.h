// The program's entry, shared by every host: the guard against a second
// instance, the saver window and then the settings dialog, the message loop.
// Exit code 0 on every path.
#pragma once
#include <memory>

#include "platform/application.h"
#include "saver/saver_hosting.h"

namespace kvelo {

class TForm1;
class TForm2;

struct KveloForms {
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
};

// Creates Form1 and then Form2, in that order: Form2's creation sets
// Form1's UseVerseFile, which Form1's own creation has cleared.
KveloForms CreateKveloForms(TApplication& application, SaverHosting hosting);

// The whole program: returns its exit code.
int RunKvelo(WindowSystem& host, const RunTime& run_time, bool another_instance_running,
             SaverHosting hosting = SaverHosting::Standalone);

}  // namespace kvelo
