// A panel: a face that holds other controls, with a raised bevel round it.
#pragma once
#include "platform/control.h"

namespace kvelo {

enum class TPanelBevel { bvNone, bvRaised, bvLowered };

class TPanel : public TControl {
 public:
  TPanelBevel BevelOuter = TPanelBevel::bvRaised;

  void Paint(TCanvas& canvas) override;
};

}  // namespace kvelo
