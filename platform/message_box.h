// A message box with one OK button and no icon: the text, line by line and
// word-wrapped, above the button, in a dialog centred on the screen and
// shown modally. OK, Enter, Space, Escape or the close box end it.
#pragma once
#include <string>
#include <string_view>

#include "platform/buttons.h"
#include "platform/dialog_form.h"

namespace kvelo {

class TMessageForm final : public TDialogForm {
 public:
  // Caption and text in Windows-1250; "\n" separates the text's lines.
  TMessageForm(TApplication& application, std::string_view caption, std::string_view text);

  std::string Text;
  TButton OkButton;

 protected:
  void PaintSurface(TCanvas& canvas) override;

 private:
  int text_left_ = 0;
  int text_top_ = 0;
  int text_width_ = 0;
};

// Shows the box and returns when it has been closed.
void ShowMessageBox(TApplication& application, std::string_view caption, std::string_view text);

}  // namespace kvelo
