// zlib's deflate at its best compression with a fixed gzip header
// (mtime 0, no name, operating system "unknown").
#include "gzip.hpp"

#include <zlib.h>

#include <stdexcept>

namespace artgen {

std::vector<uint8_t> gzip(const std::vector<uint8_t>& data) {
  z_stream z{};
  // 15 window bits plus 16 selects the gzip wrapper.
  if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("zlib: cannot start compression");
  gz_header header{};
  header.os = 255;
  deflateSetHeader(&z, &header);
  std::vector<uint8_t> out(deflateBound(&z, uLong(data.size())) + 32);
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = uInt(data.size());
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("zlib: compression failed");
  return out;
}

std::vector<uint8_t> gunzip(const std::vector<uint8_t>& packed) {
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) throw std::runtime_error("zlib: cannot start inflating");
  std::vector<uint8_t> out;
  uint8_t buffer[65536];
  z.next_in = const_cast<Bytef*>(packed.data());
  z.avail_in = uInt(packed.size());
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = buffer;
    z.avail_out = sizeof buffer;
    rc = inflate(&z, Z_NO_FLUSH);
    out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("damaged gzip stream");
  return out;
}

}  // namespace artgen
