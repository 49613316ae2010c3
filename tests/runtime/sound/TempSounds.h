/*
 * Gives a test its own folder and fills it with generated files: writeWav builds a WAV image in
 * memory from a few settings and passes it to writeFile, which also takes raw bytes for broken or
 * foreign formats.
 */
#pragma once
// A scratch sounds folder for one test, removed afterwards, with tiny generated WAV files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempSounds {
public:
    TempSounds()
    {
        // The process id keeps test programs running side by side apart, and the counter separates
        // the folders within one program.
        static int s_count = 0;
        m_dir = std::filesystem::temp_directory_path() /
                ("rt_sounds_" + std::to_string(::getpid()) + "_" + std::to_string(++s_count));
        std::filesystem::create_directories(m_dir);
    }
    ~TempSounds() { std::filesystem::remove_all(m_dir); }
    // A copy would share the folder, and the first destructor to run would delete it under the
    // other.
    TempSounds(const TempSounds&) = delete;
    TempSounds& operator=(const TempSounds&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }

    // Tests name just the fields they change, in the order declared here, as designated
    // initializers require. The defaults give one second: 8000 frames at 8000 Hz.
    struct Wav {
        int rate = 8000;
        int channels = 1;
        int bits = 8;
        std::uint32_t frames = 8000;
        bool listChunk = false;            // An extra chunk between fmt and data.
        std::uint32_t claimedExtra = 0;    // Declared data bytes beyond those written.
    };

    // Writes <dir>/<file> as PCM silence; returns its path.
    std::filesystem::path writeWav(const std::string& file, const Wav& w)
    {
        const std::uint32_t blockAlign = std::uint32_t(w.channels * w.bits / 8);
        const std::uint32_t dataBytes = w.frames * blockAlign;
        std::string b = "RIFF";
        // The size is not known yet; these four bytes are overwritten once the file is complete.
        put32(b, 0);
        b += "WAVEfmt ";
        put32(b, 16);
        put16(b, 1);
        put16(b, std::uint16_t(w.channels));
        put32(b, std::uint32_t(w.rate));
        put32(b, std::uint32_t(w.rate) * blockAlign);
        put16(b, std::uint16_t(blockAlign));
        put16(b, std::uint16_t(w.bits));
        if (w.listChunk) {
            b += "LIST";
            put32(b, 5);
            b += std::string(6, 'x');   // Odd size plus its pad byte.
        }
        b += "data";
        put32(b, dataBytes + w.claimedExtra);
        // 8-bit WAV samples are unsigned with their middle at 0x80, while 16-bit ones are signed,
        // so silence differs.
        b += std::string(dataBytes, w.bits == 8 ? char(0x80) : char(0));
        // RIFF counts what follows its first 8 bytes: the default file has 44 + 8000 bytes and
        // stores 8036. claimedExtra does not enter here.
        const std::uint32_t riffSize = std::uint32_t(b.size() - 8);
        for (int i = 0; i < 4; ++i)
            b[4 + i] = char(riffSize >> (8 * i));
        return writeFile(file, b);
    }

    std::filesystem::path writeFile(const std::string& file, const std::string& bytes)
    {
        const auto path = m_dir / file;
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }

    static void put16(std::string& b, std::uint16_t v) { b += char(v & 0xFF), b += char(v >> 8); }
    static void put32(std::string& b, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b += char((v >> (8 * i)) & 0xFF);
    }

private:
    std::filesystem::path m_dir;
};
