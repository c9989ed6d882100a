// SPDX-License-Identifier: GPL-2.0-or-later
// A PNG reader of the tests' own, standard library only, so that the tests of
// the pictures the tools write (the PNG writer, the replay tool's screens, the
// icon, the golden screens) run in the core-only build too. It is written
// apart from tools/png, from the file format alone: a zlib stream inflated
// with every kind of block (stored, fixed and dynamic Huffman codes), the
// chunks' CRCs and the stream's Adler-32 checked, the five row filters undone;
// non-interlaced files of colour types 2 and 6 at 8 bits and of type 3 at 1,
// 2, 4 and 8 bits, which is all the game's tools write. Anything else, or a
// damaged file, is refused with a reason.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace orvokki::testpng {

namespace inflating {

// Reads bits from the lowest of each byte upwards, as deflate packs them. `at_` is the current
// byte and `bit_`, from 0 to 7, the next bit in it. The input is only viewed, so its bytes must
// outlive the reader.
class Bits {
 public:
  explicit Bits(std::span<const std::uint8_t> in) : in_(in) {}
  // The next `n` bits, the first one lowest; nullopt past the end.
  std::optional<std::uint32_t> take(int n) {
    // Taking 3 bits from the byte 0x06 reads 0, 1, 1 and gives 6. For `n` = 0 the result is 0 even
    // at the end of the input, which the table entries without extra bits rely on.
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) {
      if (at_ >= in_.size()) return std::nullopt;
      v |= ((static_cast<std::uint32_t>(in_[at_]) >> bit_) & 1u) << i;
      if (++bit_ == 8) bit_ = 0, ++at_;
    }
    return v;
  }
  void toByte() {
    // On a byte boundary nothing is skipped; otherwise the unread rest of the current byte is
    // dropped.
    if (bit_ != 0) bit_ = 0, ++at_;
  }
  // The position is exact only on a byte boundary, so callers use `toByte` first.
  std::size_t byteAt() const { return at_; }
  // There is no range check here; the caller must have made sure that `n` bytes are left.
  void skipBytes(std::size_t n) { at_ += n; }
  std::span<const std::uint8_t> input() const { return in_; }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
  int bit_ = 0;
};

// A canonical Huffman code, decoded a bit at a time: how many codes each
// length has, and the symbols in code order.
struct Code {
  // The index is the code length, 1 to 15. `symbols` is sorted by length and then by symbol
  // number, which is the order in which canonical codes are handed out.
  std::array<int, 16> count{};
  std::vector<int> symbols;
};

// Builds the code from one length per symbol, where 0 means that the symbol is not used. Each
// length must be at most 15, or the count would be written outside its array.
inline std::optional<Code> makeCode(std::span<const std::uint8_t> lengths) {
  Code code;
  for (const std::uint8_t l : lengths) ++code.count[l];
  code.count[0] = 0;
  // `left` is the number of codes still free at each length. Lengths 1, 2, 2 give 2 - 1 = 1 and
  // then 2 - 2 = 0, a full code; three codes of length 1 give -1 and are refused. Codes left over
  // are accepted, and `decode` fails if the data uses one.
  int left = 1;
  for (int l = 1; l < 16; ++l) {
    left = left * 2 - code.count[static_cast<std::size_t>(l)];
    if (left < 0) return std::nullopt;  // more codes than the lengths allow
  }
  for (int l = 1; l < 16; ++l) {
    for (std::size_t s = 0; s < lengths.size(); ++s) {
      if (lengths[s] == l) code.symbols.push_back(static_cast<int>(s));
    }
  }
  return code;
}

// At each length, `first` is the lowest code and `index` the place of its symbol. With lengths 2,
// 1, 2 the symbols are ordered 1, 0, 2. The bits 1, 1 miss at length 1, where 1 - 0 is not below
// 1; then `value` is 3, `first` 2 and `index` 1, which gives symbols[2], symbol 2.
inline std::optional<int> decode(Bits& bits, const Code& code) {
  int first = 0, index = 0, value = 0;
  for (int l = 1; l < 16; ++l) {
    const auto bit = bits.take(1);
    if (!bit) return std::nullopt;
    value |= static_cast<int>(*bit);
    const int count = code.count[static_cast<std::size_t>(l)];
    if (value - first < count) return code.symbols[static_cast<std::size_t>(index + value - first)];
    index += count;
    first = (first + count) << 1;
    value <<= 1;
  }
  // Fifteen bits matched no code, which can happen only when the code was incomplete.
  return std::nullopt;
}

// Indexed by the symbol minus 257: symbol 266 has base 13 and one extra bit, so it stands for a
// length of 13 or 14.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Indexed by the distance symbol itself: symbol 4 has base 5 and one extra bit, so it means 5 or 6
// bytes back.
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// One block's symbols, until its end code.
inline bool inflateBlock(Bits& bits, const Code& lengths, const Code& distances,
                         std::vector<std::uint8_t>& out) {
  for (;;) {
    const auto symbol = decode(bits, lengths);
    if (!symbol) return false;
    if (*symbol < 256) {
      out.push_back(static_cast<std::uint8_t>(*symbol));
      continue;
    }
    if (*symbol == 256) return true;
    const std::size_t l = static_cast<std::size_t>(*symbol - 257);
    // The fixed code also has codes for symbols 286 and 287, which stand for no length; they are
    // stopped here, before the tables are read.
    if (l >= kLengthBase.size()) return false;
    const auto lengthExtra = bits.take(kLengthExtra[l]);
    const auto d = decode(bits, distances);
    // A dynamic block can define up to 32 distance symbols while the tables hold 30, so the range
    // is checked before indexing.
    if (!lengthExtra || !d || *d >= 30) return false;
    const auto distanceExtra = bits.take(kDistanceExtra[static_cast<std::size_t>(*d)]);
    if (!distanceExtra) return false;
    const std::size_t length = static_cast<std::size_t>(kLengthBase[l]) + *lengthExtra;
    const std::size_t distance =
        static_cast<std::size_t>(kDistanceBase[static_cast<std::size_t>(*d)]) + *distanceExtra;
    // `out` holds the data of all blocks so far, so a copy may reach back into an earlier block
    // but not before the first byte.
    if (distance > out.size() || distance > 32768) return false;
    // The copy goes byte by byte because it may run into its own output: after "ab", distance 2
    // and length 5 append "ababa". The source moves along since `out.size()` grows with each byte.
    for (std::size_t i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
  }
}

inline bool dynamicCodes(Bits& bits, std::optional<Code>& lengths, std::optional<Code>& distances) {
  // The declarators are evaluated from left to right, so the fields are read in stream order.
  const auto hlit = bits.take(5), hdist = bits.take(5), hclen = bits.take(4);
  if (!hlit || !hdist || !hclen) return false;
  constexpr std::array<int, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                          11, 4,  12, 3, 13, 2, 14, 1, 15};
  std::array<std::uint8_t, 19> codeLengths{};
  // Between 4 and 19 lengths are sent, in the order of `kOrder`; those left out stay 0, meaning
  // unused.
  for (std::uint32_t i = 0; i < *hclen + 4; ++i) {
    const auto l = bits.take(3);
    if (!l) return false;
    codeLengths[static_cast<std::size_t>(kOrder[i])] = static_cast<std::uint8_t>(*l);
  }
  const auto lengthCode = makeCode(codeLengths);
  if (!lengthCode) return false;
  const std::size_t wanted = *hlit + 257 + *hdist + 1;
  std::vector<std::uint8_t> all;
  // Both sets of lengths come as one run, so a repeat may cross from the literal and length
  // symbols into the distances. They are split only when the run is complete.
  while (all.size() < wanted) {
    const auto symbol = decode(bits, *lengthCode);
    if (!symbol) return false;
    if (*symbol < 16) {
      all.push_back(static_cast<std::uint8_t>(*symbol));
      continue;
    }
    std::uint8_t repeated = 0;
    std::optional<std::uint32_t> times;
    // Symbol 16 repeats the previous length 3 to 6 times and so cannot come first. Symbol 17 gives
    // 3 to 10 zeros and symbol 18 gives 11 to 138.
    if (*symbol == 16) {
      if (all.empty()) return false;
      repeated = all.back();
      times = bits.take(2);
      if (times) *times += 3;
    } else if (*symbol == 17) {
      times = bits.take(3);
      if (times) *times += 3;
    } else {
      times = bits.take(7);
      if (times) *times += 11;
    }
    if (!times || all.size() + *times > wanted) return false;
    all.insert(all.end(), *times, repeated);
  }
  // `wanted` is at least 258, so index 256 exists. Symbol 256 is the one way `inflateBlock` ends a
  // block with success.
  if (all[256] == 0) return false;  // no end code
  lengths = makeCode(std::span(all).first(*hlit + 257));
  distances = makeCode(std::span(all).subspan(*hlit + 257));
  return lengths && distances;
}

}  // namespace inflating

// Both sums are reduced at every byte, so they cannot overflow. For the single byte 97, `a` and
// `b` are both 98 and the result is 0x00620062.
inline std::uint32_t adler32Of(std::span<const std::uint8_t> data) {
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

inline std::uint32_t crc32Of(std::span<const std::uint8_t> data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : data) {
    crc ^= byte;
    // `0u - (crc & 1u)` is all ones when the lowest bit is set and 0 otherwise, so the polynomial
    // is applied only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline std::uint32_t bigEndian(std::span<const std::uint8_t> four) {
  return static_cast<std::uint32_t>(four[0]) << 24 | static_cast<std::uint32_t>(four[1]) << 16 |
         static_cast<std::uint32_t>(four[2]) << 8 | four[3];
}

// The data of a zlib stream, or nullopt with the reason in `error`.
inline std::optional<std::vector<std::uint8_t>> inflate(std::span<const std::uint8_t> zlib,
                                                        std::string& error) {
  using namespace inflating;
  // Six bytes are the two header bytes and the four of the checksum. The header read as one number
  // must be a multiple of 31, as 0x789C = 30876 = 31 * 996 is. Bit 0x20 would announce a preset
  // dictionary, which is refused.
  if (zlib.size() < 6 || (zlib[0] & 0x0F) != 8 || (zlib[0] * 256 + zlib[1]) % 31 != 0 ||
      (zlib[1] & 0x20) != 0) {
    error = "not a zlib stream of deflate data";
    return std::nullopt;
  }
  Bits bits(zlib.subspan(2));
  std::vector<std::uint8_t> out;
  for (bool last = false; !last;) {
    const auto final = bits.take(1), type = bits.take(2);
    if (!final || !type) break;
    last = *final == 1;
    if (*type == 0) {
      // A stored block starts on a byte boundary with its length, low byte first, and the
      // complement of that length: 5 is followed by 0xFFFA. Both are checked before any byte is
      // copied.
      bits.toByte();
      const std::size_t at = bits.byteAt();
      const auto in = bits.input();
      if (at + 4 > in.size()) break;
      const auto length = static_cast<unsigned>(in[at] | in[at + 1] << 8),
                 inverse = static_cast<unsigned>(in[at + 2] | in[at + 3] << 8);
      if ((length ^ 0xFFFFu) != inverse || at + 4 + length > in.size()) break;
      out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(at + 4),
                 in.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
      bits.skipBytes(4 + length);
    } else {
      std::optional<Code> lengths, distances;
      if (*type == 1) {
        std::array<std::uint8_t, 288> fixed{};
        // All 288 symbols need their lengths, even the two that are never valid: they count among
        // the 8-bit codes, and without them every 9-bit code would start too low.
        for (std::size_t s = 0; s < fixed.size(); ++s) {
          fixed[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        }
        // Only 30 of the 32 five-bit codes are given out; the other two find no symbol in
        // `decode`.
        const std::array<std::uint8_t, 30> five = [] {
          std::array<std::uint8_t, 30> a{};
          a.fill(5);
          return a;
        }();
        lengths = makeCode(fixed);
        distances = makeCode(five);
      } else if (*type != 2 || !dynamicCodes(bits, lengths, distances)) {
        error = "a block of an unknown type or with broken codes";
        return std::nullopt;
      }
      if (!inflateBlock(bits, *lengths, *distances, out)) {
        error = "broken compressed data";
        return std::nullopt;
      }
    }
    if (last) {
      // The checksum follows on the next byte boundary, high byte first unlike the stored lengths,
      // and covers the output of all blocks together.
      bits.toByte();
      const std::size_t at = bits.byteAt();
      if (at + 4 > bits.input().size()) break;
      if (bigEndian(bits.input().subspan(at, 4)) != adler32Of(out)) {
        error = "the Adler-32 checksum differs";
        return std::nullopt;
      }
      return out;
    }
  }
  error = "the stream ends early";
  return std::nullopt;
}

struct Decoded {
  bool ok = false;
  std::string error;
  std::uint32_t width = 0, height = 0;
  int colourType = 0, bitDepth = 0;
  std::size_t paletteEntries = 0;
  std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, rows from the top
};

// The header fields read so far stay in the result for the caller to see, but the pixels are
// dropped, as an error can come after some rows are done.
inline Decoded fail(Decoded d, std::string why) {
  d.ok = false;
  d.error = std::move(why);
  d.rgba.clear();
  return d;
}

inline Decoded decode(std::span<const std::uint8_t> file) {
  Decoded d;
  constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
    return fail(d, "no PNG signature");
  }
  std::vector<std::uint8_t> palette, compressed;
  int interlace = 0;
  bool header = false, ended = false;
  for (std::size_t at = 8; !ended;) {
    // Twelve bytes are a chunk's length, type and CRC. This test comes first because it keeps the
    // subtraction in the length test below from wrapping around.
    if (at + 12 > file.size()) return fail(d, "the file ends inside a chunk");
    const std::uint32_t length = bigEndian(file.subspan(at, 4));
    if (length > file.size() - at - 12) return fail(d, "a chunk runs past the end");
    // The CRC covers the type and the data but not the length, so the two are kept in one span.
    const auto typeAndData = file.subspan(at + 4, 4 + length);
    const std::string type(typeAndData.begin(), typeAndData.begin() + 4);
    const auto data = typeAndData.subspan(4);
    if (bigEndian(file.subspan(at + 8 + length, 4)) != crc32Of(typeAndData)) {
      return fail(d, "the CRC of " + type + " differs");
    }
    if (!header && type != "IHDR") return fail(d, "the first chunk is not IHDR");
    if (type == "IHDR") {
      if (length != 13) return fail(d, "IHDR is not 13 bytes");
      d.width = bigEndian(data.subspan(0, 4));
      d.height = bigEndian(data.subspan(4, 4));
      d.bitDepth = data[8];
      d.colourType = data[9];
      interlace = data[12];
      if (data[10] != 0 || data[11] != 0) return fail(d, "unknown compression or filter method");
      header = true;
    } else if (type == "PLTE") {
      palette.assign(data.begin(), data.end());
    } else if (type == "IDAT") {
      // The compressed stream may be cut anywhere between IDAT chunks, so the pieces are joined
      // before inflating.
      compressed.insert(compressed.end(), data.begin(), data.end());
    } else if (type == "IEND") {
      ended = true;
    } else if ((type[0] & 0x20) == 0) {
      return fail(d, "an unknown critical chunk " + type);
    }
    at += 12 + length;
  }
  const bool indexed = d.colourType == 3;
  const int channels = d.colourType == 2 ? 3 : d.colourType == 6 ? 4 : 1;
  const bool known =
      (indexed && (d.bitDepth == 1 || d.bitDepth == 2 || d.bitDepth == 4 || d.bitDepth == 8)) ||
      ((d.colourType == 2 || d.colourType == 6) && d.bitDepth == 8);
  if (!known || interlace != 0) return fail(d, "a kind of PNG this reader does not read");
  if (d.width == 0 || d.height == 0 || d.width > 65535 || d.height > 65535) {
    return fail(d, "a size out of range");
  }
  if (indexed && (palette.empty() || palette.size() % 3 != 0 || palette.size() > 3 * 256)) {
    return fail(d, "no palette of whole entries");
  }
  d.paletteEntries = palette.size() / 3;
  std::string why;
  const auto raw = inflate(compressed, why);
  if (!raw) return fail(d, why);
  const std::size_t bits = static_cast<std::size_t>(channels * d.bitDepth);
  // Rows are padded to whole bytes: 10 pixels of 1 bit take 2 bytes. `step` is the distance to the
  // matching byte of the pixel on the left, and 1 where several pixels share a byte.
  const std::size_t rowBytes = (d.width * bits + 7) / 8, step = std::max<std::size_t>(1, bits / 8);
  // Each row has one filter byte in front. The exact size is what lets the loops below index `raw`
  // without further checks.
  if (raw->size() != d.height * (rowBytes + 1)) return fail(d, "the image data has the wrong size");
  // `above` starts as zeros, which is what the filters expect over the first row.
  std::vector<std::uint8_t> row(rowBytes), above(rowBytes);
  d.rgba.reserve(static_cast<std::size_t>(d.width) * d.height * 4);
  for (std::size_t y = 0; y < d.height; ++y) {
    const std::uint8_t filter = (*raw)[y * (rowBytes + 1)];
    const std::uint8_t* in = raw->data() + y * (rowBytes + 1) + 1;
    for (std::size_t i = 0; i < rowBytes; ++i) {
      // `a` is the byte to the left, `b` the one above and `c` the one above left, with 0 outside
      // the picture. They are bytes already restored, so rows and bytes must be handled in order.
      const int a = i >= step ? row[i - step] : 0, b = above[i],
                c = i >= step ? above[i - step] : 0;
      int predicted = 0;
      switch (filter) {
        case 0:
          break;
        case 1:
          predicted = a;
          break;
        case 2:
          predicted = b;
          break;
        case 3:
          predicted = (a + b) / 2;
          break;
        case 4: {
          // The neighbour closest to a + b - c is taken, ties going to `a`, then `b`. With a = 10,
          // b = 20, c = 12, p is 18 and the differences are 8, 2 and 6, so 20 is predicted.
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default:
          return fail(d, "an unknown row filter");
      }
      // The sum is meant modulo 256: 250 + 10 gives 4.
      row[i] = static_cast<std::uint8_t>(in[i] + predicted);
    }
    for (std::size_t x = 0; x < d.width; ++x) {
      if (indexed) {
        // The leftmost pixel lies in the highest bits. At depth 2, pixel 1 starts at bit 2, so the
        // byte is shifted right by 8 - 2 - 2 = 4 and masked with 3.
        const std::size_t bit = x * static_cast<std::size_t>(d.bitDepth);
        const unsigned index =
            (static_cast<unsigned>(row[bit / 8]) >> (8 - d.bitDepth - static_cast<int>(bit % 8))) &
            ((1u << d.bitDepth) - 1u);
        if (index >= d.paletteEntries) return fail(d, "an index past the palette");
        d.rgba.insert(d.rgba.end(), palette.begin() + 3 * index, palette.begin() + 3 * index + 3);
        d.rgba.push_back(255);
      } else {
        const std::uint8_t* p = row.data() + x * static_cast<std::size_t>(channels);
        d.rgba.insert(d.rgba.end(), p, p + 3);
        d.rgba.push_back(channels == 4 ? p[3] : 255);
      }
    }
    // The finished row becomes `above` without a copy. The other buffer still holds older bytes,
    // but each is overwritten before the filters read it.
    std::swap(row, above);
  }
  d.ok = true;
  return d;
}

inline Decoded decodeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail({}, "cannot open " + path);
  // The stream buffer iterators take every byte as it is, including those that formatted reading
  // would skip as white space.
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  return decode(file);
}

}  // namespace orvokki::testpng
