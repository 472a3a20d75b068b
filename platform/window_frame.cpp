#include "platform/window_frame.h"

#include <algorithm>

namespace kvelo {
namespace {

// The classic dialog frame: a 4-pixel modal border round a 20-pixel title
// bar; a single frame is one pixel with the same title bar.
constexpr int kDialogBorder = 4;
constexpr int kSingleBorder = 1;
constexpr int kCaptionHeight = 20;

}  // namespace

TSize FrameExtent(TBorderStyle style) {
  switch (style) {
    case TBorderStyle::bsNone: return {0, 0};
    case TBorderStyle::bsSingle: return {2 * kSingleBorder, 2 * kSingleBorder + kCaptionHeight};
    case TBorderStyle::bsDialog: return {2 * kDialogBorder, 2 * kDialogBorder + kCaptionHeight};
  }
  return {0, 0};
}

TSize ClientSizeFor(const TForm& form) {
  if (form.Width <= 0 || form.Height <= 0) return {form.ClientWidth(), form.ClientHeight()};
  const TSize frame = FrameExtent(form.BorderStyle);
  return {std::max(form.Width - frame.Width, 0), std::max(form.Height - frame.Height, 0)};
}

TSize OuterSizeFor(TBorderStyle style, TSize client) {
  const TSize frame = FrameExtent(style);
  return {client.Width + frame.Width, client.Height + frame.Height};
}

}  // namespace kvelo
