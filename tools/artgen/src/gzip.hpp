// gzip streams made with zlib. The header carries no time, name or host,
// so the same bytes compress to the same file on every run and machine.
#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

std::vector<uint8_t> gzip(const std::vector<uint8_t>& data);
// Unpacks a whole gzip stream; throws if it is damaged or truncated.
std::vector<uint8_t> gunzip(const std::vector<uint8_t>& packed);

}  // namespace artgen
