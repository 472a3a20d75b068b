/*
 * Inflates a gzip stream into a buffer that grows in steps up to a fixed limit, and leaves the
 * output empty on every failure.
 */
#include "platform/gzip.h"

#include <zlib.h>

#include <algorithm>

namespace kvelo {

bool Gunzip(std::span<const unsigned char> packed, size_t limit, std::vector<unsigned char>& out, std::string* error) {
  const auto fail = [&](const char* reason) {
    if (error) *error = reason;
    out.clear();
    return false;
  };
  z_stream z{};
  // Adding 16 makes zlib expect a gzip header and trailer instead of its own format.
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return fail("zlib could not start");
  out.clear();
  z.next_in = const_cast<Bytef*>(packed.data());
  z.avail_in = static_cast<uInt>(packed.size());
  int status = Z_OK;
  while (status == Z_OK) {
    if (out.size() >= limit) break;
    const size_t have = out.size();
    // With 1000 packed bytes and a limit of 100000, the rounds offer 65536 and then 34464 bytes.
    const size_t grow = std::min<size_t>(limit - have, std::max<size_t>(packed.size() * 4, 1 << 16));
    out.resize(have + grow);
    z.next_out = out.data() + have;
    z.avail_out = static_cast<uInt>(grow);
    status = inflate(&z, Z_NO_FLUSH);
    out.resize(have + (grow - z.avail_out));
  }
  inflateEnd(&z);
  if (status == Z_STREAM_END) return true;
  // Still Z_OK here means the loop stopped at the limit.
  if (status == Z_OK) return fail("unpacks larger than allowed");
  return fail(status == Z_BUF_ERROR ? "truncated gzip data" : "damaged gzip data");
}

}  // namespace kvelo
