#include "saver/start_up.h"

#include "saver/form1.h"
#include "saver/settings_dialog.h"

namespace kvelo {

KveloForms CreateKveloForms(TApplication& application, SaverHosting hosting) {
  KveloForms forms;
  forms.Form1 = &application.CreateForm<TForm1>();
  forms.Form1->Hosting = hosting;
  forms.Form2 = &application.CreateForm<TForm2>(*forms.Form1);
  forms.Form1->Form2 = forms.Form2;
  return forms;
}

int RunKvelo(WindowSystem& host, const RunTime& run_time, bool another_instance_running, SaverHosting hosting) {
  if (another_instance_running) return 0;
  TApplication application(host, run_time);
  CreateKveloForms(application, hosting);
  application.Run();
  application.DestroyForms();
  return 0;
}

}  // namespace kvelo
