#include "runtime/storage/LocalStore.h"

#include "runtime/core/Log.h"
#include "runtime/storage/AtomicFile.h"

#include <span>
#include <system_error>

namespace rt {

LocalStore::LocalStore(std::string name, std::filesystem::path file)
    : m_name(std::move(name)), m_file(std::move(file))
{
}

void LocalStore::load()
{
    m_data = Value::object();
    std::vector<std::uint8_t> bytes;
    auto ec = readWholeFile(m_file, bytes);
    if (ec == std::errc::no_such_file_or_directory)
        return;
    if (ec) {
        logf("[rt.store] {}: cannot read ({}), starting empty", m_file.string(), ec.message());
        return;
    }

    // The file's text is not quoted in the log: stores may hold ids.
    std::string problem;
    try {
        auto parsed = Value::parse(bytes.begin(), bytes.end());
        if (parsed.is_object())
            m_data = std::move(parsed);
        else
            problem = "not a JSON object";
    } catch (const Value::parse_error& e) {
        problem = fmt::format("parse error at byte {}", e.byte);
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
