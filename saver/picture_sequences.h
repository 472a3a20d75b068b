// The three picture sets shown in rotation: date pictures, verse pictures
// and strips. Each call copies the next picture of its set into the set's
// holder (and, for the verse pictures and strips, into Panel, ready for the
// slide that follows), then counts on with wrap-around.
#pragma once

namespace kvelo {

struct SaverState;
class TImage;

// Panel becomes a copy of the image's picture, with a fresh canvas state.
void LoadPanelFromImage(SaverState& f, const TImage& image);
void NextDatPicture(SaverState& f);
void NextVersePicture(SaverState& f);
void NextListPicture(SaverState& f);
// The width of the widest strip, which the block's wander range keeps on
// the screen.
int WidestStripWidth(const SaverState& f);

}  // namespace kvelo
