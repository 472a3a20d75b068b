#include "platform/form.h"

#include "platform/application.h"

namespace kvelo {

TForm::TForm(TApplication& application) : Application(application) {}

TForm::~TForm() = default;

void TForm::Show() {
  if (visible_) return;
  Application.Host.ShowForm(*this);
  visible_ = true;
  FormShow();
}

void TForm::Hide() {
  if (!visible_) return;
  Application.Host.HideForm(*this);
  visible_ = false;
}

void TForm::Close() {
  if (modal_) {
    if (ModalResult == 0) ModalResult = 2;  // cancelled
    return;
  }
  Hide();
  if (this == Application.MainForm()) Application.Terminate();
}

int TForm::ShowModal() {
  ModalResult = 0;
  modal_ = true;
  Show();
  Application.Host.RunModalLoop(Application, *this);
  modal_ = false;
  Hide();
  return ModalResult;
}

}  // namespace kvelo
