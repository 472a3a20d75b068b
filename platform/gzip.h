// Reading gzip data, as the larger pictures are stored: the program carries
// them compressed and unpacks each once, at start-up.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace kvelo {

// The unpacked bytes of one gzip stream, at most `limit` of them; false with
// a reason for data that is not gzip, is damaged, or unpacks larger.
bool Gunzip(std::span<const unsigned char> packed, size_t limit, std::vector<unsigned char>& out, std::string* error);

}  // namespace kvelo
