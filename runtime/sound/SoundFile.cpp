/*
 * Finds a sound's file by name and works out its playing time from a few header fields.
 * readSoundLength() looks at the first four bytes, not the extension, to choose between the Ogg
 * and WAV readers. Both readers seek within the one open stream and report trouble through
 * failure(), so a result holds either a length or an error text.
 */
#include "runtime/sound/SoundFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace rt {
namespace {

// The top byte is made unsigned before the shift, because a promoted int shifted by 24 could run
// into the sign bit.
std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

SoundLength failure(std::string error) { return {std::nullopt, std::move(error)}; }

SoundLength readWavLength(std::ifstream& in, std::uintmax_t fileSize)
{
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return failure("not a RIFF/WAVE file");
    std::uint32_t byteRate = 0;
    std::optional<std::uintmax_t> dataSize;
    std::uintmax_t pos = sizeof riff;
    // The fmt and data chunks may come in either order, and the walk ends once both are known. The
    // limit of 256 bounds the work on a file made of tiny chunks.
    for (int chunks = 0; chunks < 256 && pos + 8 <= fileSize && !(byteRate && dataSize); ++chunks) {
        unsigned char header[8];
        in.seekg(std::streamoff(pos));
        if (!in.read(reinterpret_cast<char*>(header), sizeof header))
            break;
        const std::uint32_t size = le32(header + 4);
        pos += 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt))
                return failure("short fmt chunk");
            byteRate = le32(fmt + 8);
            if (byteRate == 0)
                return failure("byte rate 0 in fmt chunk");
        } else if (std::memcmp(header, "data", 4) == 0) {
            // The loop condition keeps pos within fileSize here, so the subtraction cannot wrap. A
            // data chunk of size 0 still counts as found and gives length 0.
            dataSize = std::min<std::uintmax_t>(size, fileSize - pos);
        }
        // Widening size first keeps the sum from overflowing 32 bits. A size of 5 moves pos by 6.
        pos += std::uintmax_t(size) + (size & 1);   // Chunks are padded to even sizes.
    }
    if (!byteRate)
        return failure("no fmt chunk");
    if (!dataSize)
        return failure("no data chunk");
    // For example, 88200 data bytes at 176400 bytes per second give 500 ms.
    return {double(*dataSize) * 1000.0 / byteRate, {}};
}

SoundLength readOggLength(std::ifstream& in, std::uintmax_t fileSize)
{
    // The first page carries the Vorbis identification packet: 0x01 "vorbis", version (4),
    // channels (1), sample rate (4).
    std::array<unsigned char, 27 + 255 + 16> first{};
    in.read(reinterpret_cast<char*>(first.data()), std::streamsize(std::min<std::uintmax_t>(first.size(), fileSize)));
    const auto got = std::size_t(in.gcount());
    if (got < 27 || std::memcmp(first.data(), "OggS", 4) != 0)
        return failure("not an Ogg file");
    // Byte 26 counts the segment table entries that follow the 27-byte header. With one entry the
    // packet starts at 28 and the sample rate is read at 40.
    const std::size_t packet = 27 + first[26];
    if (got < packet + 16 || first[packet] != 1 || std::memcmp(&first[packet + 1], "vorbis", 6) != 0)
        return failure("not an Ogg Vorbis stream");
    const std::uint32_t rate = le32(&first[packet + 12]);
    if (rate == 0)
        return failure("sample rate 0");

    // The last page's granule position is the stream's total sample count.
    const std::uintmax_t tailSize = std::min<std::uintmax_t>(fileSize, 65536);
    std::vector<unsigned char> tail(tailSize);
    in.clear();
    in.seekg(std::streamoff(fileSize - tailSize));
    if (!in.read(reinterpret_cast<char*>(tail.data()), std::streamsize(tailSize)))
        return failure("cannot read the end of the file");
    // Searches backwards, so the first header accepted is the last one in the file. The start
    // leaves room for a whole 27-byte header: in a tail of 100 bytes the first offset tried is 73.
    for (std::size_t i = tailSize >= 27 ? tailSize - 27 + 1 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) != 0 || tail[i + 4] != 0)
            continue;
        std::uint64_t granule = 0;
        for (int b = 7; b >= 0; --b)
            granule = granule << 8 | tail[i + 6 + b];
        if (granule == ~std::uint64_t(0))   // A page on which no packet ends.
            continue;
        // A granule of 96000 at a rate of 48000 gives 2000 ms.
        return {double(granule) * 1000.0 / rate, {}};
    }
    return failure("no final Ogg page");
}

} // namespace

std::filesystem::path findSoundFile(const std::filesystem::path& dir, std::string_view className)
{
    // Refusing both kinds of slash keeps the name a single path component, and a NUL would cut the
    // path short when it reaches the system.
    if (className.empty() || className == "." || className == ".." ||
        className.find_first_of("/\\") != std::string_view::npos || className.find('\0') != std::string_view::npos)
        return {};
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path file = dir / (std::string(className) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec))
            return file;
    }
    return {};
}

SoundLength readSoundLength(const std::filesystem::path& file)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        return failure(ec.message());
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return failure("cannot open the file");
    unsigned char magic[4] = {};
    in.read(reinterpret_cast<char*>(magic), sizeof magic);
    // A file shorter than four bytes leaves the stream failed, and seekg() would then do nothing.
    // Its zero-filled magic sends it to the WAV reader, which rejects it.
    in.clear();
    in.seekg(0);
    if (std::memcmp(magic, "OggS", 4) == 0)
        return readOggLength(in, size);
    return readWavLength(in, size);
}

} // namespace rt
