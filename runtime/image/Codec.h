#pragma once
// JPEG and PNG encoding of rt::Pixels, and decoding of either from bytes.
//
// Nothing here throws or aborts on bad data: encoders return no bytes (and log one line),
// the decoder returns an error text for the caller to log with its own context.
#include "runtime/image/Pixels.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

// Larger pictures are refused by the decoder.
inline constexpr int kMaxImageSide = 16384;

// Baseline JPEG, 4:4:4, quality clamped to 1..100 (100 gives all-ones quantisation tables).
// Translucent pixels are written with their straight colour; alpha itself is dropped.
// Returns no bytes when the picture is empty or inconsistent.
std::vector<std::uint8_t> encodeJpeg(const Pixels& pixels, int quality);

// 8-bit RGBA PNG with straight alpha. Returns no bytes when the picture is empty or inconsistent.
std::vector<std::uint8_t> encodePng(const Pixels& pixels);

struct DecodeResult {
    std::optional<Pixels> pixels;
    std::string error;   // Set exactly when pixels is empty.
};

// Decodes a PNG or JPEG, told apart by their leading signature bytes.
DecodeResult decodeImage(std::span<const std::uint8_t> bytes);

} // namespace rt
