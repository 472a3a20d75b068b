// Where a scribe may divide a Latin word at the end of a line: between
// syllables, keeping together the consonant pairs that begin a syllable
// (pa-tris, ec-cle-si-a) and the letters qu, ch, ph and th.
#pragma once
#include <string>
#include <vector>

namespace artgen {

// Positions i (1 ≤ i < size) such that word[0, i) and word[i, size) are
// each at least two letters and the cut falls between syllables, in
// increasing order. Words with anything but lower-case letters before a
// final punctuation mark are cut only among their letters.
std::vector<size_t> latin_breaks(const std::string& word);

}  // namespace artgen
