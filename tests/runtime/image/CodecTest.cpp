/*
 * Checks the rt image encoders and decoder against pictures built in memory. Small helpers make
 * gradients, measure pixel error, read JPEG headers and repair a PNG checksum. The tests encode,
 * decode and compare, or damage the encoded bytes and expect an error instead of pixels. Pixels
 * hold premultiplied ARGB, so the tolerances and expected words are in that form and not in the
 * straight colour a PNG stores.
 */
#include "runtime/core/Log.h"
#include "runtime/image/Codec.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <random>

namespace {

// Red rises with x and green with y, while blue stays at 128. Both sides must be at least 2, since
// the ramps divide by w - 1 and h - 1. At w = 40 the last column gives 39 * 255 / 39 = 255. With
// translucent set, alpha follows the same ramp as red, so one picture covers alpha 0 to 255.
rt::Pixels gradient(int w, int h, bool translucent = false)
{
    auto p = rt::Pixels::make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto a = translucent ? std::uint8_t(x * 255 / (w - 1)) : std::uint8_t(255);
            p.at(x, y) = rt::premultipliedArgb(a, std::uint8_t(x * 255 / (w - 1)), std::uint8_t(y * 255 / (h - 1)), 128);
        }
    return p;
}

// Largest difference of any premultiplied component.
int maxDifference(const rt::Pixels& a, const rt::Pixels& b)
{
    // The loop runs over the size of a, so b must hold at least as many pixels. The caller asserts
    // equal width and height first.
    int worst = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((a.argb[i] >> shift) & 0xFF) - int((b.argb[i] >> shift) & 0xFF)));
    return worst;
}

// The 64 entries of each quantisation table in the DQT segments, and whether SOF0 appears.
struct JpegTables {
    std::vector<std::vector<int>> tables;
    bool isBaseline = false;
};

JpegTables parseJpeg(const std::vector<std::uint8_t>& b)
{
    JpegTables out;
    // Starts at 2 to step over the SOI marker. Each segment is 0xFF, a marker byte and a
    // big-endian length that counts its own two bytes but not the marker, so the payload begins at
    // i + 4 and ends at i + 2 + len.
    for (std::size_t i = 2; i + 4 <= b.size();) {
        if (b[i] != 0xFF)
            break;
        const int marker = b[i + 1];
        const std::size_t len = std::size_t(b[i + 2]) << 8 | b[i + 3];
        if (marker == 0xC0)
            out.isBaseline = true;
        if (marker == 0xDB)
            for (std::size_t p = i + 4; p < i + 2 + len;) {
                // The high half of this byte selects 16-bit entries. The low half, the table id,
                // is ignored, so tables are kept in file order. One DQT segment may hold several
                // tables, hence the loop around this.
                const bool wide = b[p] >> 4;
                ++p;
                std::vector<int> t;
                for (int k = 0; k < 64; ++k, p += wide ? 2 : 1)
                    t.push_back(wide ? b[p] << 8 | b[p + 1] : b[p]);
                out.tables.push_back(t);
            }
        // Entropy-coded data follows the scan header without length fields, so walking by segment
        // cannot go on past it.
        if (marker == 0xDA)
            break;
        i += 2 + len;
    }
    return out;
}

// Bitwise form of the CRC-32 that PNG chunks use, low bit first. The term 0 - (c & 1) is all ones
// when the low bit is set and zero otherwise, which applies the polynomial without a branch.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n)
{
    std::uint32_t c = 0xFFFFFFFF;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
    }
    return ~c;
}

// PNG stores its integers with the high byte first: 20000 becomes 00 00 4E 20.
void putBe32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = std::uint8_t(v >> 24), p[1] = std::uint8_t(v >> 16), p[2] = std::uint8_t(v >> 8), p[3] = std::uint8_t(v);
}

} // namespace

TEST(ImageCodec, RoundTripsWithinTolerance)
{
    const auto opaque = gradient(40, 24);
    const auto translucent = gradient(40, 24, true);
    // The input field is a reference, so the two gradients must outlive the table. JPEG is lossy
    // even at quality 100. Translucent PNG gets a tolerance of 1 because going to straight colour
    // and back rounds, while opaque pixels must return exactly.
    const struct {
        const char* name;
        const rt::Pixels& input;
        std::vector<std::uint8_t> bytes;
        int tolerance;
    } rows[] = {
        {"jpeg q100", opaque, rt::encodeJpeg(opaque, 100), 3},
        {"jpeg q75", opaque, rt::encodeJpeg(opaque, 75), 12},
        {"png opaque", opaque, rt::encodePng(opaque), 0},
        {"png translucent", translucent, rt::encodePng(translucent), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.bytes.empty());
        const auto decoded = rt::decodeImage(row.bytes);
        ASSERT_TRUE(decoded.pixels) << decoded.error;
        EXPECT_TRUE(decoded.error.empty());
        ASSERT_EQ(decoded.pixels->width, row.input.width);
        ASSERT_EQ(decoded.pixels->height, row.input.height);
        EXPECT_LE(maxDifference(*decoded.pixels, row.input), row.tolerance);
    }
}

TEST(ImageCodec, JpegWritesStraightColourOfTranslucentPixels)
{
    // Premultiplied, this pixel has red 128. Writing that value unchanged would decode as dark
    // red, so the bound of 250 shows that alpha was divided out. JPEG has no alpha channel, hence
    // the opaque result.
    const auto halfRed = rt::Pixels::make(8, 8, rt::premultipliedArgb(128, 255, 0, 0));
    const auto decoded = rt::decodeImage(rt::encodeJpeg(halfRed, 100));
    ASSERT_TRUE(decoded.pixels) << decoded.error;
    const std::uint32_t c = decoded.pixels->at(3, 3);
    EXPECT_EQ(c >> 24, 0xFFu);
    EXPECT_GE((c >> 16) & 0xFF, 250u);
    EXPECT_LE(c & 0xFFFF, 0x0505u);
}

TEST(ImageCodec, JpegQualityScalesStandardTablesAndClamps)
{
    const auto pixels = gradient(16, 16);
    // With the usual JPEG scaling, quality 50 keeps the base table, so entry 0 stays 16. Quality
    // 100 scales to zero and is raised to 1, and quality 1 scales by 50 to 800, which is cut to
    // the baseline limit of 255. The rows 250 and -7 must match 100 and 1.
    const struct {
        int quality;
        int firstLuma;   // Entry 0 of the luminance table; the base table's is 16.
        bool allOnes;
    } rows[] = {{100, 1, true}, {250, 1, true}, {50, 16, false}, {1, 255, false}, {-7, 255, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.quality);
        const auto jpeg = parseJpeg(rt::encodeJpeg(pixels, row.quality));
        EXPECT_TRUE(jpeg.isBaseline);
        // One table for luminance and one for chrominance. The assertion also guards the index on
        // the next line.
        ASSERT_EQ(jpeg.tables.size(), 2u);
        EXPECT_EQ(jpeg.tables[0][0], row.firstLuma);
        bool allOnes = true;
        for (const auto& t : jpeg.tables)
            for (int v : t)
                allOnes = allOnes && v == 1;
        EXPECT_EQ(allOnes, row.allOnes);
    }
}

TEST(ImageCodec, DecodesOtherPngLayouts)
{
    // Grey, grey + alpha, RGB and a palette with a transparent entry, written by libpng itself.
    const std::uint8_t palette[] = {255, 0, 0, 255, 0, 0, 255, 0};   // RGBA: opaque red, transparent.
    // Expected words are premultiplied: grey 200 at alpha 128 gives 200 * 128 / 255, about 100 or
    // 0x64. In the palette rows firstPixel is an index, and the transparent entry's green must
    // vanish to 0.
    const struct {
        const char* name;
        png_uint_32 format;
        std::vector<std::uint8_t> firstPixel;
        std::uint32_t expected;
    } rows[] = {
        {"grey", PNG_FORMAT_GRAY, {200}, 0xFFC8C8C8},
        {"grey alpha", PNG_FORMAT_GA, {200, 128}, 0x80646464},
        {"rgb", PNG_FORMAT_RGB, {10, 20, 30}, 0xFF0A141E},
        {"palette", PNG_FORMAT_RGBA_COLORMAP, {0}, 0xFFFF0000},
        {"palette transparent", PNG_FORMAT_RGBA_COLORMAP, {1}, 0x00000000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 3;
        image.height = 2;
        image.format = row.format;
        // The palette's eight bytes make two RGBA entries.
        image.colormap_entries = (row.format & PNG_FORMAT_FLAG_COLORMAP) ? 2 : 0;
        std::vector<std::uint8_t> buffer(PNG_IMAGE_SIZE(image), 0);
        std::copy(row.firstPixel.begin(), row.firstPixel.end(), buffer.begin());
        png_alloc_size_t size = 0;
        // With a null buffer libpng only reports the size needed. The second call writes and
        // updates size, and the resize trims the vector to it.
        ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, buffer.data(), 0, palette));
        std::vector<std::uint8_t> bytes(size);
        ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, buffer.data(), 0, palette));
        bytes.resize(size);
        const auto decoded = rt::decodeImage(bytes);
        ASSERT_TRUE(decoded.pixels) << decoded.error;
        EXPECT_EQ(decoded.pixels->width, 3);
        EXPECT_EQ(decoded.pixels->at(0, 0), row.expected) << std::hex << decoded.pixels->at(0, 0);
    }
}

TEST(ImageCodec, BrokenBytesGiveAnError)
{
    const auto png = rt::encodePng(gradient(20, 20));
    const auto jpeg = rt::encodeJpeg(gradient(20, 20), 90);
    // A fixed seed makes the random rows identical on each run.
    std::mt19937 rng(7);
    auto randomBytes = [&](std::vector<std::uint8_t> prefix, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            prefix.push_back(std::uint8_t(rng()));
        return prefix;
    };
    auto cut = [](const std::vector<std::uint8_t>& b, std::size_t n) { return std::vector<std::uint8_t>(b.begin(), b.begin() + n); };
    auto flipped = [](std::vector<std::uint8_t> b, std::size_t at) { b[at] ^= 0x5A; return b; };

    // The cuts aim at format boundaries: IEND takes 12 bytes and EOI takes 2, so a picture that
    // lacks just its end marker must still be refused. The flipped byte lies 30 from the end,
    // ahead of IEND and the 4-byte checksum before it.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } rows[] = {
        {"empty", {}},
        {"random", randomBytes({0x00}, 300)},
        {"gif signature", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}},
        {"png signature only", cut(png, 8)},
        {"png half", cut(png, png.size() / 2)},
        {"png without IEND", cut(png, png.size() - 12)},
        {"png damaged IDAT", flipped(png, png.size() - 30)},
        {"png signature then random", randomBytes(cut(png, 8), 400)},
        {"jpeg signature only", cut(jpeg, 3)},
        {"jpeg headers only", cut(jpeg, 200)},
        {"jpeg half", cut(jpeg, jpeg.size() / 2)},
        {"jpeg without EOI", cut(jpeg, jpeg.size() - 2)},
        {"jpeg signature then random", randomBytes({0xFF, 0xD8, 0xFF}, 400)},
    };
    for (const auto& row : rows) {
        const auto decoded = rt::decodeImage(row.bytes);
        EXPECT_FALSE(decoded.pixels) << row.name;
        EXPECT_FALSE(decoded.error.empty()) << row.name;
    }
}

TEST(ImageCodec, RefusesAbsurdDimensions)
{
    auto png = rt::encodePng(gradient(4, 4));
    // The 8-byte signature and 4-byte length put the IHDR type at 12, the width at 16 and the
    // checksum at 29. The checksum covers 4 type and 13 data bytes, so it is rebuilt; otherwise
    // the decoder could fail on it before judging the size.
    putBe32(&png[16], 20000);                        // IHDR width.
    putBe32(&png[29], crc32(&png[12], 17));          // IHDR type + data.
    auto jpeg = rt::encodeJpeg(gradient(4, 4), 90);
    // In SOF0 the marker, length and precision take five bytes, so the height sits at i + 5. 20000
    // is written as 0x4E, 0x20.
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = 20000 >> 8, jpeg[i + 6] = 20000 & 0xFF;   // Height.
            break;
        }
    for (const auto* bytes : {&png, &jpeg}) {
        const auto decoded = rt::decodeImage(*bytes);
        EXPECT_FALSE(decoded.pixels);
        EXPECT_NE(decoded.error.find("too large"), std::string::npos) << decoded.error;
    }
}

TEST(ImageCodec, EncodersRefuseEmptyOrInconsistentPictures)
{
    rt::Pixels inconsistent = rt::Pixels::make(4, 4);
    inconsistent.argb.resize(3);
    // The last picture claims 4 by 4 but holds 3 pixels instead of 16. A new capture per picture
    // lets the count of 2 mean one line from each encoder.
    for (const auto& pixels : {rt::Pixels{}, rt::Pixels::make(0, 5), inconsistent}) {
        rt::LogCapture log;
        EXPECT_TRUE(rt::encodeJpeg(pixels, 100).empty());
        EXPECT_TRUE(rt::encodePng(pixels).empty());
        EXPECT_EQ(log.count("[rt.image] cannot encode"), 2);
    }
}
