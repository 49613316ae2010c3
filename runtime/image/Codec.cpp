/*
 * Converts between compressed PNG or JPEG bytes and Pixels, whose words are premultiplied
 * 0xAARRGGBB. Decoding picks the format from the leading bytes, and encoding starts with a check
 * of the picture. For each format an outer function owns the library structs, buffers and error
 * state, and calls an inner one that holds the setjmp and does the library work. Library errors
 * jump back to that inner function, which returns a failure, so the outer one can release the
 * structs on every such path. Decoders hand back an error message, while encoders log it and
 * return an empty vector.
 */
#include "runtime/image/Codec.h"

#include "runtime/core/Log.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>
// clang-format on

// Every function below that calls setjmp keeps only trivially destructible locals; the
// containers it fills belong to its caller, so a longjmp back skips no destructor.

namespace rt {
namespace {

// libjpeg-turbo's four-byte layouts matching a native-endian 0xAARRGGBB word in memory.
constexpr J_COLOR_SPACE kNativeArgbSpace = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

std::string tooLargeMessage(unsigned long width, unsigned long height)
{
    return fmt::format("image too large: {}x{} (at most {} per side)", width, height, kMaxImageSide);
}

// Both encoders call this first, because they size their row buffers from the width and read every
// row the height promises.
bool checkEncodable(const Pixels& pixels, const char* format)
{
    if (!pixels.isEmpty() && pixels.isValid())
        return true;
    logf("[rt.image] cannot encode {}: empty or inconsistent picture ({}x{}, {} pixels)", format, pixels.width,
         pixels.height, pixels.argb.size());
    return false;
}

// With alpha 0xFF the premultiplied and straight colours are the same, so the JPEG encoder can
// pass such a row on without converting it.
bool isOpaqueRow(const std::uint32_t* row, int width)
{
    for (int x = 0; x < width; ++x)
        if ((row[x] >> 24) != 0xFF)
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------
// JPEG

struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to mgr, and jpegErrorExit casts it
    // to the whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which would end the process. The text is formatted before
// the jump, into storage owned by the outer function, so it outlives the frames that the jump
// abandons. The setjmp must already have run in a function that is still active.
[[noreturn]] void jpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings that mean the data is damaged or cut short fail the decode; libjpeg would
// otherwise fill the rest of the picture with grey. Other warnings and traces are dropped.
void jpegEmitMessage(j_common_ptr cinfo, int level)
{
    // Warnings come with level -1, trace messages with 0 or more.
    if (level >= 0)
        return;
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
        // Does not return, so there is no fall through into the default case.
        jpegErrorExit(cinfo);
    default:
        cinfo->err->num_warnings++;
    }
}

void jpegSilent(j_common_ptr) {}

// jpeg_std_error fills in the whole manager, so the three replacements have to come after it. The
// message starts empty and is therefore always a terminated string.
void initJpegError(JpegError& err)
{
    jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegEmitMessage;
    err.mgr.output_message = jpegSilent;
    err.message[0] = '\0';
}

// Compressed bytes go straight into a vector owned by the caller.
struct JpegVectorDest {
    // First member for the same reason as in JpegError: the callbacks cast cinfo->dest back to
    // this struct.
    jpeg_destination_mgr mgr;
    std::vector<std::uint8_t>* out;
    bool outOfMemory;
    JOCTET block[16384];
};

// Appends count bytes of the block to the output and makes the whole block free again. A count of
// 0 only resets it.
void flushJpegBlock(j_compress_ptr cinfo, std::size_t count)
{
    auto* dest = reinterpret_cast<JpegVectorDest*>(cinfo->dest);
    try {
        dest->out->insert(dest->out->end(), dest->block, dest->block + count);
    } catch (...) {
        // A C++ exception must not travel through libjpeg's C frames, so it becomes a flag here.
        // The jump is made after the handler has ended, since leaving a catch block by longjmp
        // would skip the cleanup of the exception.
        dest->outOfMemory = true;
    }
    if (dest->outOfMemory)
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    dest->mgr.next_output_byte = dest->block;
    dest->mgr.free_in_buffer = sizeof dest->block;
}

void jpegInitDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<JpegVectorDest*>(cinfo->dest);
    dest->mgr.next_output_byte = dest->block;
    dest->mgr.free_in_buffer = sizeof dest->block;
}

boolean jpegEmptyOutput(j_compress_ptr cinfo)
{
    // libjpeg calls this when the block is full and expects all of it to be written, whatever
    // free_in_buffer says at that moment.
    flushJpegBlock(cinfo, sizeof JpegVectorDest::block);
    return TRUE;
}

// Called from jpeg_finish_compress to write the last, partly filled block. With 16000 of the 16384
// bytes still free, 384 are appended.
void jpegTermDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<JpegVectorDest*>(cinfo->dest);
    flushJpegBlock(cinfo, sizeof dest->block - dest->mgr.free_in_buffer);
}

// Runs one whole compression and returns false after any libjpeg error. The scratch buffer must
// hold one row of pixels.width words. The caller destroys cinfo in both cases.
bool compressJpeg(jpeg_compress_struct& cinfo, JpegError& err, JpegVectorDest& dest, const Pixels& pixels,
                  int quality, std::uint32_t* scratch)
{
    cinfo.err = &err.mgr;
    // Set before the first libjpeg call, because jpeg_create_compress can already report an error.
    if (setjmp(err.jump))
        return false;
    jpeg_create_compress(&cinfo);
    // Has to follow jpeg_create_compress, which clears the struct except for a few fields such as
    // err.
    cinfo.dest = &dest.mgr;
    cinfo.image_width = JDIMENSION(pixels.width);
    cinfo.image_height = JDIMENSION(pixels.height);
    cinfo.input_components = 4;
    cinfo.in_color_space = kNativeArgbSpace;
    // Derives the file's colour space and components from in_color_space, so that must be set
    // before, and the quality and sampling changes must come after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // No chroma subsampling: flat-coloured art and captions keep clean edges.
    for (int i = 0; i < cinfo.num_components; ++i)
        cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    cinfo.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint32_t* src = pixels.row(int(cinfo.next_scanline));
        // JPEG stores no alpha. Rows with any transparency are converted to straight colour first,
        // so a half-transparent red is written as full red instead of a darkened one.
        if (!isOpaqueRow(src, pixels.width)) {
            for (int x = 0; x < pixels.width; ++x)
                scratch[x] = straightArgb(src[x]);
            src = scratch;
        }
        // libjpeg takes rows as non-const but only reads them.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(src));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

enum class DecodeStatus { Ok, Failed, TooLarge };

DecodeStatus decompressJpeg(jpeg_decompress_struct& cinfo, JpegError& err, std::span<const std::uint8_t> bytes,
                            Pixels& out)
{
    cinfo.err = &err.mgr;
    if (setjmp(err.jump))
        return DecodeStatus::Failed;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        // libjpeg raised no error on this path, so the message is written by hand.
        std::snprintf(err.message, sizeof err.message, "no image in the data");
        return DecodeStatus::Failed;
    }
    // Checked once the header is known and before any pixel memory is requested, so a huge claimed
    // size costs nothing.
    if (cinfo.image_width > JDIMENSION(kMaxImageSide) || cinfo.image_height > JDIMENSION(kMaxImageSide))
        return DecodeStatus::TooLarge;
    // Must sit between reading the header, which sets a default, and jpeg_start_decompress, which
    // acts on it.
    cinfo.out_color_space = kNativeArgbSpace;   // Alpha bytes come out as 0xFF.
    jpeg_start_decompress(&cinfo);
    out.width = int(cinfo.output_width);
    out.height = int(cinfo.output_height);
    out.argb.resize(std::size_t(out.width) * std::size_t(out.height));
    while (cinfo.output_scanline < cinfo.output_height) {
        // output_scanline is advanced by libjpeg, so the target row follows from it on each pass.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(out.row(int(cinfo.output_scanline)));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return DecodeStatus::Ok;
}

DecodeResult decodeJpeg(std::span<const std::uint8_t> bytes)
{
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    initJpegError(err);
    Pixels pixels;
    const DecodeStatus status = decompressJpeg(cinfo, err, bytes, pixels);
    // Taken before the struct is released, for the message about a picture that is too large.
    const auto width = cinfo.image_width, height = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);
    switch (status) {
    case DecodeStatus::Ok:
        return {std::move(pixels), {}};
    case DecodeStatus::TooLarge:
        return {std::nullopt, tooLargeMessage(width, height)};
    case DecodeStatus::Failed:
        break;
    }
    return {std::nullopt, std::string("JPEG: ") + err.message};
}

// ---------------------------------------------------------------------------------------
// PNG

struct PngState {
    // One state object serves both as libpng's error pointer and as its I/O pointer. Reading uses
    // input and readPos, writing uses output and outOfMemory.
    std::span<const std::uint8_t> input;
    std::size_t readPos;
    std::vector<std::uint8_t>* output;
    bool outOfMemory;
    png_uint_32 width, height;
    char message[256];
};

// Keeps a copy of the message, cut to fit the buffer, then jumps to the setjmp in readPng or
// writePng.
[[noreturn]] void pngError(png_structp png, png_const_charp message)
{
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep out, png_size_t count)
{
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    // readPos never exceeds the input size, so the subtraction cannot wrap, whereas adding count
    // to readPos might. With 100 bytes, readPos 90 and count 20, only 10 are left and the read
    // fails.
    if (count > state->input.size() - state->readPos)
        png_error(png, "unexpected end of data");
    std::memcpy(out, state->input.data() + state->readPos, count);
    state->readPos += count;
}

void pngWrite(png_structp png, png_bytep data, png_size_t count)
{
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    try {
        state->output->insert(state->output->end(), data, data + count);
    } catch (...) {
        state->outOfMemory = true;
    }
    // Raised outside the handler, as in flushJpegBlock, because png_error leaves by longjmp.
    if (state->outOfMemory)
        png_error(png, "out of memory");
}

void pngFlush(png_structp) {}

bool writePng(png_structp png, png_infop info, PngState& state, const Pixels& pixels, std::uint8_t* rowBytes)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &state, pngWrite, pngFlush);
    png_set_IHDR(png, info, png_uint_32(pixels.width), png_uint_32(pixels.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint32_t* src = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            // PNG stores straight alpha as bytes in the order R, G, B, A. The straight word
            // 0x80FF4000 becomes FF 40 00 80 on any byte order.
            const std::uint32_t c = straightArgb(src[x]);
            std::uint8_t* p = rowBytes + 4 * x;
            p[0] = std::uint8_t(c >> 16);
            p[1] = std::uint8_t(c >> 8);
            p[2] = std::uint8_t(c);
            p[3] = std::uint8_t(c >> 24);
        }
        png_write_row(png, rowBytes);
    }
    png_write_end(png, nullptr);
    return true;
}

// Reads 8-bit RGBA into out.argb's storage (four bytes per word), converted by the caller.
DecodeStatus readPng(png_structp png, png_infop info, PngState& state, Pixels& out, std::vector<png_bytep>& rows)
{
    if (setjmp(png_jmpbuf(png)))
        return DecodeStatus::Failed;
    png_set_read_fn(png, &state, pngRead);
    png_read_info(png, info);
    state.width = png_get_image_width(png, info);
    state.height = png_get_image_height(png, info);
    // The size stays in state, so decodePng can still report it after the libpng structs are gone.
    if (state.width > png_uint_32(kMaxImageSide) || state.height > png_uint_32(kMaxImageSide))
        return DecodeStatus::TooLarge;
    const int colorType = png_get_color_type(png, info);
    png_set_expand(png);   // Palette to RGB, low-bit grey to 8 bits, tRNS to alpha.
    png_set_strip_16(png);
    // Palette images carry the colour bit too, so this applies to grey images alone.
    if (!(colorType & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    // An image without an alpha channel or tRNS gets opaque alpha. With tRNS, png_set_expand
    // already supplies the fourth byte.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Must precede png_read_update_info. It lets png_read_image run every pass of an interlaced
    // file over the same rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Each row is read straight into width words, so any other row size would not match the
    // storage. A width of 100 must give 400 bytes.
    if (png_get_rowbytes(png, info) != std::size_t(state.width) * 4)
        png_error(png, "unexpected row layout");
    out.width = int(state.width);
    out.height = int(state.height);
    out.argb.resize(std::size_t(state.width) * state.height);
    rows.resize(state.height);
    // Row pointers are taken only after the resize, which may move the storage.
    for (png_uint_32 y = 0; y < state.height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(out.row(int(y)));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return DecodeStatus::Ok;
}

DecodeResult decodePng(std::span<const std::uint8_t> bytes)
{
    PngState state{};
    state.input = bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Also reached when png itself is null, which libpng accepts here.
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {std::nullopt, "PNG: cannot set up the decoder"};
    }
    Pixels pixels;
    std::vector<png_bytep> rows;
    const DecodeStatus status = readPng(png, info, state, pixels, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (status == DecodeStatus::TooLarge)
        return {std::nullopt, tooLargeMessage(state.width, state.height)};
    if (status == DecodeStatus::Failed)
        return {std::nullopt, std::string("PNG: ") + state.message};
    // Each word still holds the bytes R, G, B, A in memory order. Copying them out with memcpy
    // keeps the conversion independent of byte order.
    for (auto& word : pixels.argb) {
        std::uint8_t rgba[4];
        std::memcpy(rgba, &word, 4);
        word = premultipliedArgb(rgba[3], rgba[0], rgba[1], rgba[2]);
    }
    return {std::move(pixels), {}};
}

} // namespace

std::vector<std::uint8_t> encodeJpeg(const Pixels& pixels, int quality)
{
    if (!checkEncodable(pixels, "JPEG"))
        return {};
    std::vector<std::uint8_t> out;
    std::vector<std::uint32_t> scratch(std::size_t(pixels.width));
    // On the heap because it contains the 16 KB block. make_unique zeroes it, so outOfMemory
    // starts as false.
    auto dest = std::make_unique<JpegVectorDest>();
    dest->mgr.init_destination = jpegInitDestination;
    dest->mgr.empty_output_buffer = jpegEmptyOutput;
    dest->mgr.term_destination = jpegTermDestination;
    dest->out = &out;
    jpeg_compress_struct cinfo{};
    JpegError err{};
    initJpegError(err);
    // A quality outside the range is clamped: 0 becomes 1 and 150 becomes 100.
    const bool ok = compressJpeg(cinfo, err, *dest, pixels, std::clamp(quality, 1, 100), scratch.data());
    jpeg_destroy_compress(&cinfo);
    if (!ok) {
        logf("[rt.image] JPEG encoding failed: {}", err.message);
        // Drops whatever part was already written to out, so callers get a complete file or
        // nothing.
        return {};
    }
    return out;
}

std::vector<std::uint8_t> encodePng(const Pixels& pixels)
{
    if (!checkEncodable(pixels, "PNG"))
        return {};
    std::vector<std::uint8_t> out;
    // One row of four bytes per pixel, reused for every row. It lives here so that a jump out of
    // writePng does not skip its destructor.
    std::vector<std::uint8_t> rowBytes(std::size_t(pixels.width) * 4);
    PngState state{};
    state.output = &out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info)
        ok = writePng(png, info, state, pixels, rowBytes.data());
    else
        std::snprintf(state.message, sizeof state.message, "cannot set up the encoder");
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        logf("[rt.image] PNG encoding failed: {}", state.message);
        return {};
    }
    return out;
}

DecodeResult decodeImage(std::span<const std::uint8_t> bytes)
{
    static constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::uint8_t kJpegSignature[3] = {0xFF, 0xD8, 0xFF};
    if (bytes.empty())
        return {std::nullopt, "empty image data"};
    // The length test comes first because std::equal reads as many bytes as the signature has, and
    // shorter data would be overrun.
    if (bytes.size() >= sizeof kPngSignature && std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()))
        return decodePng(bytes);
    if (bytes.size() >= sizeof kJpegSignature && std::equal(std::begin(kJpegSignature), std::end(kJpegSignature), bytes.begin()))
        return decodeJpeg(bytes);
    return {std::nullopt, "unknown image format (neither PNG nor JPEG)"};
}

} // namespace rt
