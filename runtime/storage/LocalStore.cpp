#include "runtime/storage/LocalStore.h"

#include "runtime/core/Log.h"
#include "runtime/storage/AtomicFile.h"

#include <exception>
#include <span>
#include <system_error>

namespace rt {

LocalStore::LocalStore(std::string name, std::filesystem::path file)
    : m_name(std::move(name)), m_file(std::move(file))
{
}

void LocalStore::load()
{
    // 1. Anything but a readable regular file of at most kMaxStoreBytes is set aside, never
    //    read whole (a FIFO would hang the start, a link to an endless device exhaust memory).
    // 2. Every error of parsing, not only a syntax error (a number no double holds), sets the
    //    file aside too: the game starts empty instead of failing at every launch.
    m_data = Value::object();
    std::vector<std::uint8_t> bytes;
    auto ec = readWholeFile(m_file, bytes, kMaxStoreBytes);
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        return;

    // The file's text is not quoted in the log: stores may hold ids.
    std::string problem;
    if (ec == std::errc::invalid_argument) {
        problem = "not a regular file";
    } else if (ec == std::errc::file_too_large) {
        problem = fmt::format("larger than {} bytes", kMaxStoreBytes);
    } else if (ec) {
        problem = fmt::format("cannot read ({})", ec.message());
    } else {
        try {
            auto parsed = Value::parse(bytes.begin(), bytes.end());
            if (parsed.is_object())
                m_data = std::move(parsed);
            else
                problem = "not a JSON object";
        } catch (const Value::parse_error& e) {
            problem = fmt::format("parse error at byte {}", e.byte);
        } catch (const std::exception& e) {
            problem = fmt::format("unreadable value ({})", e.what());
        }
    }
    if (problem.empty())
        return;

    auto aside = m_file;
    aside += ".broken";
    std::error_code moveError;
    std::filesystem::rename(m_file, aside, moveError);   // Replaces an older .broken.
    if (moveError)
        logf("[rt.store] {}: {}, starting empty (could not move it aside: {})", m_file.string(),
             problem, moveError.message());
    else
        logf("[rt.store] {}: {}, moved aside to {}, starting empty", m_file.string(), problem,
             aside.filename().string());
}

bool LocalStore::flush()
{
    if (!m_data.is_object()) {
        logf("[rt.store] {}: data is not a record, not written", m_file.string());
        return false;
    }
    // Invalid UTF-8 in texts is written as U+FFFD rather than failing the whole store.
    std::string text = m_data.dump(1, '\t', false, Value::error_handler_t::replace);
    text += '\n';

    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    if (!ec)
        ec = writeFileAtomically(
            m_file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (ec) {
        // A data folder found unwritable at start was reported then, once.
        if (!(m_folderReported && *m_folderReported))
            logf("[rt.store] {}: cannot write ({})", m_file.string(), ec.message());
        return false;
    }
    return true;
}

bool LocalStore::clear()
{
    m_data = Value::object();
    std::error_code ec;
    std::filesystem::remove(m_file, ec);
    if (ec) {
        logf("[rt.store] {}: cannot delete ({})", m_file.string(), ec.message());
        return false;
    }
    return true;
}

} // namespace rt
