// The whole saver on the headless host, with today fixed and the random
// generator seeded: what tests, benchmarks and previews run tick by tick.
#pragma once
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "saver/form1.h"
#include "saver/start_up.h"

namespace kvelo {

struct HeadlessSaver {
  // A screen of width x height device pixels at `scale`.
  HeadlessSaver(int width, int height, CivilDate today, uint32_t seed, std::vector<std::string> arguments,
                std::string program_directory, double scale = 1, std::string user_config_directory = {},
                FileReading verse_file_reading = FileReading::InTick, std::string shared_config_directory = {})
      : clock(today),
        run_time{
            std::move(arguments), std::move(program_directory),      &clock, seed, std::move(user_config_directory),
            verse_file_reading,   std::move(shared_config_directory)},
        host(width, height, scale),
        app(host, run_time),
        forms(CreateKveloForms(app, SaverHosting::Standalone)),
        f(*forms.Form1) {
    f.Show();
  }

  void Tick(long n = 1) { host.RunTicks(app, n); }

  FixedClock clock;
  RunTime run_time;
  HeadlessHost host;
  TApplication app;
  KveloForms forms;
  TForm1& f;
};

}  // namespace kvelo
