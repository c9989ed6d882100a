// SPDX-License-Identifier: GPL-2.0-or-later
// The icon's files: a PNG of one size for the desktop's icon theme, and a
// Windows .ico file for the program's resources, each size as a 32-bit bitmap
// with its alpha, the 256-pixel one as PNG (as Windows keeps its large icons).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "story/IconImage.h"

namespace orvokki::icon {

// The whole file; empty, with the reason in `error`, when an image cannot be
// stored (more than 256 pixels, or no image at all).
std::vector<std::uint8_t> icoFile(const std::vector<RgbaImage>& images, std::string& error);

// Writes the image as a PNG file, created or replaced. Returns false, with the
// reason in `error`, when it cannot be written.
bool writePng(const RgbaImage& image, const std::string& path, std::string& error);

}  // namespace orvokki::icon
