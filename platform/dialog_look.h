// The look of the classic grey dialog: its few system colours, the raised
// and sunken one-pixel edges that make a control stand out of the face, and
// the dotted rectangle round the caption of the focused control.
#pragma once
#include <string_view>

#include "platform/canvas.h"
#include "platform/graphics_types.h"

namespace kvelo {

constexpr TColor clBtnFace = MakeColor(192, 192, 192);
constexpr TColor clBtnHighlight = MakeColor(255, 255, 255);
constexpr TColor clBtnShadow = MakeColor(128, 128, 128);
constexpr TColor clWindowFrame = MakeColor(0, 0, 0);
constexpr TColor clWindow = MakeColor(255, 255, 255);
constexpr TColor clWindowText = MakeColor(0, 0, 0);
constexpr TColor clGrayText = MakeColor(128, 128, 128);

void FillArea(TCanvas& canvas, const TRect& rect, TColor color);
// A one-pixel edge along the inside of `rect`: `top_left` on the top and
// left, `bottom_right` on the bottom and right. Returns the rectangle inside.
TRect PaintEdge(TCanvas& canvas, const TRect& rect, TColor top_left, TColor bottom_right);
// Every other pixel of the rectangle's outline, starting at its top-left.
void PaintFocusRect(TCanvas& canvas, const TRect& rect);
// Text in the canvas font and `color` over the background `face`.
void PaintText(TCanvas& canvas, int x, int y, std::string_view cp1250, TColor color, TColor face);

}  // namespace kvelo
