// Syllables by the grammarians' rules: one consonant between vowels goes
// with the second (do-mi-nus), of two or more the last goes with the
// second (ter-ra, sanc-tus) unless the last two are a stop and a liquid
// (pa-tris) or are qu; vowels side by side are left together.
#include "latin_syllables.hpp"

#include <cstring>

namespace artgen {
namespace {

bool letter(char c) { return c >= 'a' && c <= 'z'; }
bool vowel(const std::string& w, size_t i) {
  char c = w[i];
  if (!std::strchr("aeiouy", c)) return false;
  return !(c == 'u' && i > 0 && w[i - 1] == 'q');  // the u of qu is a consonant
}
// Pairs that begin a syllable together.
bool onset(char a, char b) {
  if ((b == 'l' || b == 'r') && std::strchr("bcdgptf", a)) return true;
  return b == 'h' && std::strchr("cpt", a);
}

}  // namespace

std::vector<size_t> latin_breaks(const std::string& word) {
  size_t n = 0;
  while (n < word.size() && letter(word[n])) ++n;  // the letters before any punctuation
  std::vector<size_t> out;
  size_t i = 0;
  while (i < n && !vowel(word, i)) ++i;
  while (i < n) {
    // i is a vowel; find the consonants after it and the next vowel.
    size_t j = i + 1;
    while (j < n && !vowel(word, j)) ++j;
    if (j >= n) break;
    size_t run = j - i - 1;  // consonants between the two vowels
    size_t cut = 0;
    if (run == 1)
      cut = i + 1;
    else if (word[j - 1] == 'u' && word[j - 2] == 'q')
      cut = j - 2;  // qu begins the syllable
    else if (run >= 2)
      cut = onset(word[j - 2], word[j - 1]) ? j - 2 : j - 1;
    if (cut >= 2 && n - cut >= 2) out.push_back(cut);
    i = j;
  }
  return out;
}

}  // namespace artgen
