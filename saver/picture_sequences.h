// The three picture sets shown in rotation: date pictures, verse pictures
// and strips. Each call copies the next picture of its set into the set's
// holder (and, for the verse pictures and strips, into Panel, ready for the
// slide that follows), then counts on with wrap-around.
#pragma once

namespace kvelo {

class TForm1;
class TImage;

// Panel becomes a copy of the image's picture, with a fresh canvas state.
void LoadPanelFromImage(TForm1& f, const TImage& image);
void NextDatPicture(TForm1& f);
void NextVersePicture(TForm1& f);
void NextListPicture(TForm1& f);

}  // namespace kvelo
