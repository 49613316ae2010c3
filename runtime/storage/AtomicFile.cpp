/*
 * Reads and replaces whole files through POSIX descriptors, returning errors as codes. A write
 * goes to a temporary next to the target and is renamed over it only after its bytes are synced
 * and the descriptor is closed. Fd closes descriptors on early returns, and release() hands one
 * over where the result of close matters.
 */
#include "runtime/storage/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace rt {
namespace {

// Has to run straight after the failed call, before another call can change errno.
std::error_code lastError() { return {errno, std::generic_category()}; }

// Closes on scope exit unless released.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

} // namespace

std::error_code readWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out,
                              std::size_t maxBytes)
{
    out.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is checked before any read.
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0)
        return lastError();
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return lastError();
    if (!S_ISREG(info.st_mode))
        return std::make_error_code(std::errc::invalid_argument);
    // Turns away an oversized file before reading. The size can still change afterwards, so the
    // loop below counts the bytes as well.
    if (std::uint64_t(info.st_size) > maxBytes)
        return std::make_error_code(std::errc::file_too_large);
    if (int flags = ::fcntl(file.fd, F_GETFL); flags >= 0)
        ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
    std::uint8_t buffer[64 * 1024];
    while (true) {
        ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Drops what was read so far, so that a failed read leaves out empty rather than
            // holding part of the file.
            out.clear();
            return lastError();
        }
        if (n == 0)
            return {};
        // A file that grows while it is read is bounded too.
        if (out.size() + std::size_t(n) > maxBytes) {
            out.clear();
            return std::make_error_code(std::errc::file_too_large);
        }
        out.insert(out.end(), buffer, buffer + n);
    }
}

std::filesystem::path atomicTempPrefix(const std::filesystem::path& path)
{
    auto prefix = path;
    prefix += ".tmp-";
    return prefix;
}

std::error_code writeFileAtomically(const std::filesystem::path& path,
                                    std::span<const std::uint8_t> bytes)
{
    static unsigned s_counter = 0;
    std::filesystem::path temp;
    Fd file;
    // O_EXCL with a fresh name: never write through a file or link someone else put there.
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temp = atomicTempPrefix(path);
        // The process id keeps processes apart and the counter keeps calls within one process
        // apart; a leftover file of the same name just costs another attempt.
        temp += std::to_string(::getpid()) + "-" + std::to_string(++s_counter);
        file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST)
            return lastError();
    }
    if (file.fd < 0)
        return std::make_error_code(std::errc::file_exists);

    // The argument, often lastError(), is evaluated before the body runs, so close and unlink here
    // cannot overwrite the errno being reported.
    auto fail = [&](std::error_code ec) {
        if (file.fd >= 0)
            ::close(file.release());
        ::unlink(temp.c_str());
        return ec;
    };
    std::size_t done = 0;
    // One write may take fewer bytes than asked, so done advances by what was really written.
    // Empty input skips the loop and produces an empty file.
    while (done < bytes.size()) {
        ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(lastError());
        }
        done += std::size_t(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on a
    // file with missing contents.
    if (::fsync(file.fd) != 0)
        return fail(lastError());
    // release() comes first so that neither fail() nor the destructor closes the descriptor a
    // second time, even when close reports an error.
    if (::close(file.release()) != 0)
        return fail(lastError());
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail(lastError());

    // The rename lives in the folder: sync it too so it survives a power cut.
    auto folder = path.parent_path();
    Fd dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // The new file is already in place by now, so a failure to open or sync the folder does not
    // turn the result into an error.
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return {};
}

// Tries a real create instead of reading permission bits, so a read-only mount shows up too. Only
// a name clash is retried; other errors are returned at once.
std::error_code probeWritable(const std::filesystem::path& folder)
{
    static unsigned s_counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto probe = folder / (".write-probe-" + std::to_string(::getpid()) + "-"
                               + std::to_string(++s_counter));
        int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return lastError();
        }
        ::close(fd);
        ::unlink(probe.c_str());
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

} // namespace rt
