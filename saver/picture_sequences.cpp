#include "saver/picture_sequences.h"

#include <algorithm>
#include <cassert>

#include "saver/saver_state.h"

namespace kvelo {
namespace {

enum class LoadsPanel { No, Yes };

template <size_t N>
void NextPicture(SaverState& f, std::array<TImage, N>& stores, Int& index, TImage& holder, LoadsPanel loads) {
  assert(index >= 1 && index <= static_cast<Int>(N) && "the first tick starts every index in its set");
  holder.AssignPicture(stores[static_cast<size_t>(index) - 1]);
  if (loads == LoadsPanel::Yes) LoadPanelFromImage(f, holder);
  index = Wrap16(index + 1);
  if (index > static_cast<Int>(N)) index = 1;
}

}  // namespace

void LoadPanelFromImage(SaverState& f, const TImage& image) {
  // A new bitmap has the default font, pen and brush. The pixels are copied
  // into the storage Panel already has, so the date block, which loads its
  // picture anew on every tick of its slide, does not allocate.
  f.Panel = image.Picture;
  TCanvas& canvas = f.Panel.Canvas();
  canvas.Font = TFont();
  canvas.Pen = TPen();
  canvas.Brush = TBrush();
}

void NextDatPicture(SaverState& f) { NextPicture(f, f.datobr_, f.DatIndex, f.datobr, LoadsPanel::No); }
void NextVersePicture(SaverState& f) { NextPicture(f, f.kveloobr_, f.VersePicIndex, f.kveloobr, LoadsPanel::Yes); }
void NextListPicture(SaverState& f) { NextPicture(f, f.lista_, f.ListIndex, f.lista, LoadsPanel::Yes); }

int WidestStripWidth(const SaverState& f) {
  int widest = 0;
  for (const TImage& strip : f.lista_) widest = std::max(widest, strip.Picture.Width());
  return widest;
}

}  // namespace kvelo
