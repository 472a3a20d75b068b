// Old glass seen against the sky: each piece darker towards its leads,
// where the came's flange covers it and the weather has eaten into it
// (pitting, a dull crust), and the leads themselves dull grey with a
// light on the flange that faces the room's window.
#pragma once
#include <functional>

namespace artgen {

class Canvas;

// Finds the leads (the near-black of the cames) in the window drawn so
// far and weathers the glass beside them and the lead itself; distances
// are in picture units. At small scales, where a lead is too thin to
// find, paint draws the same window again at a finer scale to find them.
void weather_glass(Canvas& c, unsigned seed, const std::function<void(Canvas&)>& paint);

}  // namespace artgen
