// How a scribe spells a Latin word on the page: the long s inside a word,
// the round r after a bow, the Tironian note for et, and in the stricter
// book hand the usual contractions marked with a stroke over a letter.
#pragma once
#include <string>

namespace artgen {

// The word's letters as the scribe's glyphs: '$' the long s, '2' the round
// r (after o, b, p or d, in the stricter hand), '&' the Tironian et, and
// '~' a stroke of contraction over the glyph before it. contract: the
// stricter hand, which writes the Lord's name as dns, dni, dno, dne, dnm
// and drops a final m after a vowel in about one word in three. Capitals
// and trailing punctuation are kept as they are.
std::string scribal_spelling(const std::string& word, bool contract);

}  // namespace artgen
