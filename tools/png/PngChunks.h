// SPDX-License-Identifier: GPL-2.0-or-later
// The pieces of a PNG file that a still picture and an animation share: the
// chunks, the header, the colours and the rows as stored.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/png/Png.h"

namespace orvokki::png::detail {

void put32(std::vector<std::uint8_t>& out, std::uint32_t value);
void chunk(std::vector<std::uint8_t>& out, std::string_view type,
           std::span<const std::uint8_t> body);
std::size_t bytesPerPixel(PixelFormat format);
// The rows as the file stores them, each after its filter byte (0: none).
std::vector<std::uint8_t> scanlines(const Image& image);
// The signature and the IHDR chunk.
std::vector<std::uint8_t> header(const Image& image);
// The sRGB chunk, and the PLTE chunk of an indexed picture.
void colours(std::vector<std::uint8_t>& out, const Image& image);
// Why the picture cannot be stored, or empty.
std::string invalid(const Image& image);

}  // namespace orvokki::png::detail
