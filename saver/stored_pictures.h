// The 27 pictures stored with the saver window, read from the resources
// built into the program: drawn at 1x, and at 2x, 3x and 4x for screens of
// that scale (compressed), each at the screen's scale; for a scale that is
// not whole, the next larger set resampled down once.
#pragma once

namespace kvelo {

struct SaverState;

// Loads datobr1..10, kveloobr1..11 and lista1..6 for a screen of `scale`. A
// picture that is missing or unreadable stays empty (and its slide draws
// nothing); one missing at a larger scale is taken from the next smaller.
void LoadStoredPictures(SaverState& form, double scale = 1);

// The drawn scale a screen of `scale` uses: the smallest whole scale at or
// above it up to 4; above that the largest of 4, 3 and 2 that divides a
// whole scale, or 4.
int PictureScaleFor(double scale);

}  // namespace kvelo
