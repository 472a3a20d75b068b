// The spellings follow the usage of late medieval books: long s wherever
// another letter follows, round r only after a bow it can lean on.
#include "scribal_spelling.hpp"

#include <string>

namespace artgen {

std::string scribal_spelling(const std::string& word, bool contract) {
  std::string w = word, tail;
  while (!w.empty() && (w.back() == '.' || w.back() == ':' || w.back() == ',' || w.back() == '-'))
    tail.insert(tail.begin(), w.back()), w.pop_back();
  if (w == "et") return "&" + tail;
  if (contract) {
    struct Contraction {
      const char *word, *written;
    };
    for (Contraction c : {Contraction{"dominus", "dn~s"},
                          {"domini", "dn~i"},
                          {"domino", "dn~o"},
                          {"domine", "dn~e"},
                          {"dominum", "dn~m"}})
      if (w == c.word) return c.written + tail;
    // Which words lose their m is chosen by the word itself, so a word is
    // spelled the same wherever it stands.
    unsigned h = 0;
    for (char ch : w) h = h * 31 + unsigned(ch);
    if (w.size() > 3 && w.back() == 'm' && std::string("aeiou").find(w[w.size() - 2]) != std::string::npos &&
        h % 3 == 0)
      w = w.substr(0, w.size() - 1) + "~";
  }
  std::string out;
  for (size_t i = 0; i < w.size(); ++i) {
    char ch = w[i];
    if (ch == 's' && i + 1 < w.size() && w[i + 1] != '~') ch = '$';
    if (contract && ch == 'r' && i > 0 && std::string("obpd").find(w[i - 1]) != std::string::npos) ch = '2';
    out += ch;
  }
  return out + tail;
}

}  // namespace artgen
