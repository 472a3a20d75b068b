#include "platform/panel.h"

#include "platform/dialog_look.h"

namespace kvelo {

void TPanel::Paint(TCanvas& canvas) {
  TRect r = ClientRect();
  if (BevelOuter == TPanelBevel::bvRaised) r = PaintEdge(canvas, r, clBtnHighlight, clBtnShadow);
  if (BevelOuter == TPanelBevel::bvLowered) r = PaintEdge(canvas, r, clBtnShadow, clBtnHighlight);
  FillArea(canvas, r, clBtnFace);
  if (!Caption.Empty()) {
    const TSize extent = canvas.TextExtent(Caption.View());
    PaintText(canvas, (Width - extent.Width) / 2, (Height - extent.Height) / 2, Caption.View(),
              Enabled ? clWindowText : clGrayText, clBtnFace);
  }
}

}  // namespace kvelo
