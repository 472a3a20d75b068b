/*
 * Builds a message form around a text and an OK button, sized to fit the wrapped text. The
 * constructor wraps the text once to measure it and keeps only the resulting width and position;
 * painting wraps it again at that width. Both passes must measure text alike, or the painted rows
 * could outgrow the height reserved for them.
 */
#include "platform/message_box.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dialog_look.h"
#include "platform/memo.h"

namespace kvelo {
namespace {

// The layout at 96 pixels per inch.
constexpr int kMargin = 14;
constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 25;
constexpr int kMinTextWidth = 160;

// The rows are views into text, which must outlive them. Unlike TMemo::SetText, a final line end
// yields one more empty row, and an empty text yields one row.
std::vector<std::string_view> TextRows(std::string_view text, int width, const TCanvas& canvas) {
  std::vector<std::string_view> rows;
  const auto width_of = [&](std::string_view s) { return canvas.TextWidth(s); };
  size_t start = 0;
  while (true) {
    const size_t end = std::min(text.find('\n', start), text.size());
    for (std::string_view row : WrapLine(text.substr(start, end - start), width, width_of)) rows.push_back(row);
    if (end >= text.size()) return rows;
    start = end + 1;
  }
}

}  // namespace

TMessageForm::TMessageForm(TApplication& application, std::string_view caption, std::string_view text)
    : TDialogForm(application), Text(text) {
  Caption = ShortString(caption);
  Position = TPosition::poScreenCenter;
  OkButton.SetParent(*this);
  OkButton.Caption = "OK";
  OkButton.Default = true;
  OkButton.OnClick = [this] { ModalResult = 1; };

  const int ppi = application.Host.ScreenPixelsPerInch();
  // The font height must be set before the scratch canvas copies the font, since all the measuring
  // below depends on it.
  SetFontHeight(MulDiv(13, ppi, 96));
  const auto scaled = [ppi](int pixels) { return MulDiv(pixels, ppi, 96); };
  // Measured on a scratch bitmap: the form has no surface before it is shown.
  TBitmap scratch;
  TCanvas& canvas = scratch.Canvas();
  canvas.Font = Font;
  // On a screen 1024 wide at 96 pixels per inch this is 768 - 28 = 740; the minimum takes over on
  // very narrow screens.
  const int widest = std::max(application.Host.ScreenSize().Width * 3 / 4 - 2 * scaled(kMargin), scaled(kMinTextWidth));
  text_width_ = scaled(kMinTextWidth);
  const std::vector<std::string_view> rows = TextRows(Text, widest, canvas);
  for (std::string_view row : rows) text_width_ = std::max(text_width_, canvas.TextWidth(row));
  // Blanks kept at a break count in the width measured above, so a row can exceed the limit it was
  // wrapped to.
  text_width_ = std::min(text_width_, widest);
  const int text_height = static_cast<int>(rows.size()) * canvas.TextHeight("Ag");

  text_left_ = text_top_ = scaled(kMargin);
  const int client_width = text_width_ + 2 * scaled(kMargin);
  const int button_top = text_top_ + text_height + scaled(kMargin);
  OkButton.SetBounds((client_width - scaled(kButtonWidth)) / 2, button_top, scaled(kButtonWidth),
                     scaled(kButtonHeight));
  // At 96 pixels per inch, one row 16 high puts the button at 14 + 16 + 14 = 44 and makes the
  // client height 44 + 25 + 10 = 79.
  SetClientSize(client_width, button_top + scaled(kButtonHeight) + scaled(kMargin) * 3 / 4);
}

void TMessageForm::PaintSurface(TCanvas& canvas) {
  int y = text_top_;
  const int line_height = canvas.TextHeight("Ag");
  for (std::string_view row : TextRows(Text, text_width_, canvas)) {
    PaintText(canvas, text_left_, y, row, clWindowText, Color);
    y += line_height;
  }
}

void ShowMessageBox(TApplication& application, std::string_view caption, std::string_view text) {
  TMessageForm box(application, caption, text);
  box.ShowModal();
  // The form is a local variable, so this has to happen before the return ends its life.
  application.Host.DestroyForm(box);
}

}  // namespace kvelo
