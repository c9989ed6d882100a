// SPDX-License-Identifier: GPL-2.0-or-later
// The PNG writer, checked against independent readers: the tests' own reader
// (tests/PngDecode.h) in every build, and where the full build has them, zlib
// inflating what the compressor makes and libpng decoding the files as well.
#include <gtest/gtest.h>
#if ORVOKKI_TEST_WITH_LIBPNG
#include <png.h>
#include <zlib.h>
#endif

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/PngDecode.h"
#include "tools/png/Png.h"

namespace orvokki::png {
namespace {

#if ORVOKKI_TEST_WITH_LIBPNG
// Inflates with zlib a stream whose size the caller knows beforehand. A stream zlib refuses gives
// an empty vector, which differs from the expected data wherever that is not empty.
std::vector<std::uint8_t> zlibInflate(const std::vector<std::uint8_t>& compressed,
                                      std::size_t expectedSize) {
  // One byte of room beyond the expected size: the buffer is never zero long, even for empty data,
  // and a stream that yields one byte too many comes back longer, so the caller's comparison sees
  // it.
  std::vector<std::uint8_t> out(expectedSize + 1);
  uLongf size = static_cast<uLongf>(out.size());
  if (uncompress(out.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) !=
      Z_OK) {
    return {};
  }
  // uncompress has replaced the room in `size` with the count of bytes it wrote, so the spare byte
  // goes: for one byte of data the buffer shrinks from 2 to 1.
  out.resize(size);
  return out;
}
#endif

// One input for the round trips. The name only labels a failure; the data is both what is
// compressed and what must come back.
struct CompressCase {
  const char* name;
  std::vector<std::uint8_t> data;
};

// Built afresh on each call, but from a fixed seed, so the tests that call it compress the same
// bytes. The noise is drawn from one generator in the order of the cases: a noisy case put in
// earlier changes the bytes of those after it.
std::vector<CompressCase> compressCases() {
  std::mt19937 random(20261224);
  // Gives `n` bytes, each below `symbols`: 256 allows the whole range of a byte, 3 only the values
  // 0, 1 and 2.
  const auto noise = [&](std::size_t n, unsigned symbols) {
    std::vector<std::uint8_t> v(n);
    for (auto& b : v) b = static_cast<std::uint8_t>(random() % symbols);
    return v;
  };
  std::vector<CompressCase> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"one byte", {42}});
  cases.push_back({"two bytes", {1, 2}});
  cases.push_back({"every byte value", {}});
  for (int i = 0; i < 256; ++i) cases.back().data.push_back(static_cast<std::uint8_t>(i));
  // Deflate's longest match is 258 bytes, so the run needs several: after one literal, 999 bytes
  // are left, which is three matches of 258 and one of 225.
  cases.push_back({"a run longer than the longest match", std::vector<std::uint8_t>(1000, 7)});
  cases.push_back({"noise that does not compress", noise(70000, 256)});
  // With three symbols there are only 27 different strings of three bytes, the shortest match
  // deflate has, so nearly every position has an earlier one to refer to.
  cases.push_back({"few symbols: matches of every length", noise(200000, 3)});
  // A block repeated at distances about the window's size: the farthest
  // match allowed and the first one that is not.
  for (const std::size_t gap : {32768u - 258u, 32768u, 32769u, 40000u}) {
    std::vector<std::uint8_t> block = noise(300, 256);
    std::vector<std::uint8_t> data = block;
    // The filler is shorter than the gap by the block's own length, so the second copy starts
    // exactly `gap` bytes after the first: for 32768, 300 + 32468. The smallest gap, 32510, is
    // still above 300, so the unsigned subtraction does not wrap.
    const std::vector<std::uint8_t> filler = noise(gap - block.size(), 256);
    data.insert(data.end(), filler.begin(), filler.end());
    data.insert(data.end(), block.begin(), block.end());
    // The four gaps share this name; the byte count in the trace tells them apart, being the gap
    // plus 300: 32810, 33068, 33069 and 40300.
    cases.push_back({"a repeat near the window's edge", data});
  }
  return cases;
}

TEST(PngCompress, InflatesBackToTheData) {
  for (const CompressCase& c : compressCases()) {
    SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.data.size()) + " bytes");
    const std::vector<std::uint8_t> compressed = zlibCompress(c.data);
    std::string error;
    EXPECT_EQ(testpng::inflate(compressed, error), c.data) << error;
#if ORVOKKI_TEST_WITH_LIBPNG
    EXPECT_EQ(zlibInflate(compressed, c.data.size()), c.data) << "zlib";
#endif
  }
}

#if ORVOKKI_TEST_WITH_LIBPNG
// The tests' own reader inflates what zlib makes too: stored blocks and
// dynamic Huffman codes, which the writer never uses.
TEST(PngCompress, TheTestsOwnReaderInflatesZlibsStreams) {
  for (const CompressCase& c : compressCases()) {
    // Level 0 makes zlib store the bytes uncompressed; 1 is its quickest compression and 9 its
    // most thorough.
    for (const int level : {0, 1, 9}) {
      SCOPED_TRACE(std::string(c.name) + ", level " + std::to_string(level));
      // compressBound gives the worst case, so compress2 cannot fail for want of room. The vector
      // must then be cut to the size really used, or the reader would get trailing bytes that are
      // not part of the stream.
      std::vector<std::uint8_t> compressed(compressBound(static_cast<uLong>(c.data.size())));
      uLongf size = static_cast<uLongf>(compressed.size());
      ASSERT_EQ(compress2(compressed.data(), &size, c.data.data(),
                          static_cast<uLong>(c.data.size()), level),
                Z_OK);
      compressed.resize(size);
      std::string error;
      EXPECT_EQ(testpng::inflate(compressed, error), c.data) << error;
    }
  }
}
#endif

// A damaged stream is refused, never read as other data.
TEST(PngCompress, TheTestsOwnReaderRefusesDamage) {
  const std::vector<std::uint8_t> data(5000, 'q');
  const std::vector<std::uint8_t> good = zlibCompress(data);
  std::string error;
  // The undamaged stream has to pass first; otherwise a reader that refused everything would pass
  // this test.
  ASSERT_TRUE(testpng::inflate(good, error));
  std::vector<std::uint8_t> checksum = good;
  // A zlib stream ends with the Adler-32 of its data. Flipping one bit there leaves the compressed
  // data whole, so only a reader that compares the checksum notices.
  checksum.back() ^= 1;
  // Five bytes take away the four of the checksum and the last one of the deflate data.
  std::vector<std::uint8_t> cut(good.begin(), good.end() - 5);
  for (const auto& [name, bad] : {std::pair{"checksum", checksum}, std::pair{"cut short", cut}}) {
    SCOPED_TRACE(name);
    // Emptied for each case, so that the message checked below comes from this call.
    error.clear();
    EXPECT_FALSE(testpng::inflate(bad, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(PngCompress, ChecksumsAreTheStandardOnes) {
  const std::string digits = "123456789";
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(digits.data()),
                                            digits.size());
  EXPECT_EQ(crc32(bytes), 0xCBF43926u);
  // The second argument is the CRC of the bytes before: "1234" and then "56789" must give the same
  // value as the nine digits at once.
  EXPECT_EQ(crc32(bytes.subspan(4), crc32(bytes.first(4))), 0xCBF43926u);
  // The low half is 1 plus the sum of the character codes, 1 + 477 = 478 = 0x01DE; the high half
  // adds up the running values of the low one, 2334 = 0x091E.
  EXPECT_EQ(adler32(bytes), 0x091E01DEu);
  // Adler-32 starts its low half at 1, so no bytes at all give 1, not 0.
  EXPECT_EQ(adler32({}), 1u);
}

#if ORVOKKI_TEST_WITH_LIBPNG
// What libpng made of a file. `format` is the file's own, noted before the pixels are converted,
// and the other fields mean nothing unless `ok` is true.
struct Decoded {
  bool ok = false;
  png_uint_32 width = 0, height = 0, format = 0;
  std::vector<std::uint8_t> pixels;  // as RGBA
};

// Reads in the two steps of libpng's simplified interface: the first takes in the header, the
// second converts the pixels to the format asked for in between.
Decoded libpngDecode(const std::vector<std::uint8_t>& file) {
  Decoded d;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) return d;
  d.width = image.width;
  d.height = image.height;
  // Must be copied before the next line replaces it with the format wanted.
  d.format = image.format;
  image.format = PNG_FORMAT_RGBA;
  // PNG_IMAGE_SIZE reckons from the format now set, so it comes after that assignment: four bytes
  // for each pixel.
  d.pixels.resize(PNG_IMAGE_SIZE(image));
  d.ok = png_image_finish_read(&image, nullptr, d.pixels.data(), 0, nullptr) != 0;
  return d;
}
#endif

// Encodes random pixels, works out the expected RGBA from the same input without the writer's
// help, and compares it with what the readers decode.
TEST(PngFile, DecodesToTheSamePixelsInEveryFormat) {
  std::mt19937 random(7);
  const std::vector<Rgb> palette(kPalette.begin(), kPalette.end());
  // The last two fields are the numbers in the PNG header: colour type 3 is a palette, 2 is RGB
  // and 6 is RGB with alpha.
  struct Case {
    const char* name;
    int width, height;
    PixelFormat format;
    int colourType, bitDepth;
  };
  const Case cases[] = {
      {"indexed, even width", 640, 350, PixelFormat::indexed4, 3, 4},
      {"indexed, odd width: the last half byte", 5, 3, PixelFormat::indexed4, 3, 4},
      {"indexed, one pixel", 1, 1, PixelFormat::indexed4, 3, 4},
      {"rgb", 33, 17, PixelFormat::rgb8, 2, 8},
      {"rgba", 32, 32, PixelFormat::rgba8, 6, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool indexed = c.format == PixelFormat::indexed4;
    // An indexed pixel takes a whole byte in memory, though only four bits in the file.
    const int channels = c.format == PixelFormat::rgba8 ? 4 : indexed ? 1 : 3;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width * c.height * channels));
    for (auto& p : pixels) p = static_cast<std::uint8_t>(random() % (indexed ? 16 : 256));
    std::string error;
    const std::vector<std::uint8_t> file =
        encode({c.width, c.height, c.format, pixels, palette}, error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<std::uint8_t> want;
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.width * c.height); ++i) {
      // Opaque unless the format has an alpha of its own: only rgba, with its four channels,
      // overwrites the 255.
      std::uint8_t pixel[4] = {0, 0, 0, 255};
      if (indexed) {
        const Rgb& rgb = palette[pixels[i]];
        pixel[0] = rgb.red, pixel[1] = rgb.green, pixel[2] = rgb.blue;
      } else {
        for (int k = 0; k < channels; ++k)
          pixel[k] = pixels[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(k)];
      }
      want.insert(want.end(), pixel, pixel + 4);
    }
    const testpng::Decoded own = testpng::decode(file);
    ASSERT_TRUE(own.ok) << own.error;
    EXPECT_EQ(own.width, static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(own.height, static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(own.colourType, c.colourType);
    EXPECT_EQ(own.bitDepth, c.bitDepth);
    // The palette is handed to encode in each case, but only an indexed file may contain one.
    EXPECT_EQ(own.paletteEntries, indexed ? palette.size() : 0u);
    // Compared inside EXPECT_TRUE so that a mismatch prints this message and not the pixel data.
    EXPECT_TRUE(own.rgba == want) << "the tests' own reader reads other pixels";
#if ORVOKKI_TEST_WITH_LIBPNG
    const Decoded d = libpngDecode(file);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.width, static_cast<png_uint_32>(c.width));
    EXPECT_EQ(d.height, static_cast<png_uint_32>(c.height));
    EXPECT_EQ(d.format & ~PNG_FORMAT_FLAG_LINEAR, indexed ? PNG_FORMAT_RGB_COLORMAP
                                                  : c.format == PixelFormat::rgb8
                                                      ? PNG_FORMAT_RGB
                                                      : PNG_FORMAT_RGBA);
    EXPECT_TRUE(d.pixels == want) << "libpng reads other pixels";
#endif
  }
}

TEST(PngFile, RefusesWhatItCannotStore) {
  // Sixteen bytes fill a 4 x 4 indexed picture, but not 4 x 2 in rgb, which needs 24. Index 3
  // needs a palette of at least four colours, so `four` holds it and `three` does not.
  const std::vector<std::uint8_t> pixels(16, 3);
  const std::vector<Rgb> three(kPalette.begin(), kPalette.begin() + 3);
  const std::vector<Rgb> four(kPalette.begin(), kPalette.begin() + 4);
  const std::vector<Rgb> seventeen(17);
  struct Case {
    const char* name;
    Image image;
  };
  const Case cases[] = {
      {"no width", {0, 4, PixelFormat::rgb8, pixels, {}}},
      {"too tall", {1, 65536, PixelFormat::indexed4, pixels, four}},
      {"too few pixels", {4, 2, PixelFormat::rgb8, pixels, {}}},
      {"no palette", {4, 4, PixelFormat::indexed4, pixels, {}}},
      {"a palette of 17", {4, 4, PixelFormat::indexed4, pixels, seventeen}},
      {"an index past the palette", {4, 4, PixelFormat::indexed4, pixels, three}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_TRUE(encode(c.image, error).empty());
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(write(c.image, "/nonexistent-dir/never.png", error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // Nothing is wrong with this image, so the refusal comes from opening the file, and the system's
  // reason has to reach the message.
  EXPECT_FALSE(write({4, 4, PixelFormat::indexed4, pixels, four}, "/nonexistent-dir/x.png", error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST(PngAnimation, ReadersWithoutAnimationShowTheFirstFrame) {
  const std::vector<Rgb> palette(kPalette.begin(), kPalette.end());
  std::vector<std::uint8_t> first(7 * 5, 1), second(7 * 5, 1);
  // The frames differ at pixels 3 and 20 only, so a reader that showed the second one would be
  // caught there.
  first[3] = 9;
  second[20] = 4;
  Animation animation(7, 5, PixelFormat::indexed4, palette);
  std::string error;
  ASSERT_TRUE(animation.add(first, 1000, error)) << error;
  ASSERT_TRUE(animation.add(second, 2000, error)) << error;
  const std::vector<std::uint8_t> file = animation.encode(error);
  ASSERT_TRUE(error.empty()) << error;
  // A reader checks every chunk's CRC, the animation's too, and decodes the
  // default image.
  const testpng::Decoded own = testpng::decode(file);
  ASSERT_TRUE(own.ok) << own.error;
  ASSERT_EQ(own.width, 7u);
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Four bytes a pixel, of which only the red one is compared.
    EXPECT_EQ(own.rgba[4 * i], palette[first[i]].red) << "pixel " << i;
  }
#if ORVOKKI_TEST_WITH_LIBPNG
  const Decoded d = libpngDecode(file);
  ASSERT_TRUE(d.ok);
  ASSERT_EQ(d.width, 7u);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(d.pixels[4 * i], palette[first[i]].red) << "pixel " << i;
  }
#endif
}

TEST(PngAnimation, RefusesFramesItCannotStore) {
  const std::vector<Rgb> palette(kPalette.begin(), kPalette.begin() + 4);
  Animation animation(4, 4, PixelFormat::indexed4, palette);
  std::string error;
  EXPECT_TRUE(animation.encode(error).empty()) << "no frame";
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(animation.setLastDelay(100, error));
  // A 4 x 4 frame needs 16 pixels, and a palette of four has the indexes 0 to 3: `few` is one
  // pixel short and `outside` one index too high.
  const std::vector<std::uint8_t> good(16, 3), few(15, 3), outside(16, 4);
  EXPECT_FALSE(animation.add(few, 100, error)) << "too few pixels";
  EXPECT_FALSE(animation.add(outside, 100, error)) << "an index past the palette";
  EXPECT_FALSE(animation.add(good, -1, error)) << "a delay before its frame";
  EXPECT_FALSE(animation.add(good, 65536, error)) << "a delay past 16 bits";
  // A refused frame must leave no trace: the count stays at 0 and the animation can still take a
  // good one.
  EXPECT_EQ(animation.frames(), 0);
  // The greatest delay that 16 bits hold, one below the value refused above.
  EXPECT_TRUE(animation.add(good, 65535, error)) << error;
  EXPECT_FALSE(animation.setLastDelay(70000, error));
  // The refused delay has neither removed the frame nor added another.
  EXPECT_EQ(animation.frames(), 1);
}

}  // namespace
}  // namespace orvokki::png
