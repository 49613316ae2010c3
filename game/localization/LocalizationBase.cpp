#include "game/localization/LocalizationBase.h"

#include "game/localization/LanguageTable.h"
#include "game/localization/TextCase.h"
#include "runtime/core/Services.h"
#include "runtime/device/Device.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace localization {
namespace {

std::shared_ptr<rt::LocalStore> languageStore()
{
    rt::StoreManager* stores = rt::services().stores;
    return stores ? stores->getLocal(LocalizationBase::kStoreName) : nullptr;
}

bool isLead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The first n characters of s.
std::string firstChars(std::string_view s, int n)
{
    std::size_t end = 0;
    for (int count = 0; end < s.size(); ++end)
        if (isLead(s[end]) && count++ == n)
            break;
    return std::string(s.substr(0, end));
}

void applyFormat(rt::TextField& tf, const rt::TextFormat& fmt) { tf.setTextFormat(fmt); }

template <typename Entry>
bool sameField(const Entry& entry, const std::weak_ptr<rt::TextField>& field)
{
    return !entry.field.owner_before(field) && !field.owner_before(entry.field);
}

template <typename Entry>
Entry* findEntry(std::vector<Entry>& list, const std::weak_ptr<rt::TextField>& field)
{
    for (auto& entry : list)
        if (sameField(entry, field))
            return &entry;
    return nullptr;
}

// Horizontal over vertical scale of the field's transform to the stage.
double stageScaleRatio(const rt::TextField& tf)
{
    const rt::Matrix m = tf.concatenatedMatrix();
    return m.d != 0 ? m.a / m.d : 1;
}

// The field's y that centres its laid-out text on a vertical anchor.
double centredY(const rt::TextField& tf, double anchor)
{
    return -2 + anchor - tf.textHeight() * stageScaleRatio(tf) / 2;
}

} // namespace

LocalizationBase::LocalizationBase() : _langSizeAdditive{{"SV", -2}, {"FR", -1}, {"PL", -1}} {}

LocalizationBase::~LocalizationBase() = default;

void LocalizationBase::addLanguage(std::string_view txtFile, std::string iconLabel, std::string shortCode,
                                   std::string longName)
{
    auto row = std::make_shared<const LocLanguage>(decode(txtFile), std::move(iconLabel), std::move(shortCode),
                                                   std::move(longName));
    _arrLang.push_back(row);
    languageAdded(row);
}

void LocalizationBase::loadLanguageTable(std::string_view filePrefix)
{
    for (const auto& row : kLanguageRows)
        addLanguage(readLanguageFile(std::string(filePrefix) + row.fileSuffix), row.iconLabel, row.shortCode,
                    row.longName);
    loadCookiesOrUseOSlangOrSetDefault();
    reserveDictionary(_arrLang.front()->strFile);
}

std::size_t LocalizationBase::startLanguageIndex(const std::vector<LocLanguagePtr>& rows,
                                                 const std::optional<std::string>& savedCode, std::string_view osCode,
                                                 const std::optional<std::string>& savedRow)
{
    const std::string code = toUpperCase(firstChars(savedCode ? std::string_view(*savedCode) : osCode, 2));
    if (savedCode && savedRow)
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->short_ == code && rows[i]->iconLabel == *savedRow)
                return i;
    if (!code.empty())
        for (std::size_t i = rows.size(); i-- > 0;)
            if (rows[i]->short_ == code)
                return i;
    return 0;
}

void LocalizationBase::loadCookiesOrUseOSlangOrSetDefault()
{
    if (_arrLang.empty())
        return;
    std::optional<std::string> saved, savedRow;
    if (auto store = languageStore()) {
        const rt::Value& data = store->data();
        auto text = [&](const char* key) -> std::optional<std::string> {
            const auto it = data.find(key);
            if (it != data.end() && it->is_string() && !it->get<std::string>().empty())
                return it->get<std::string>();
            return std::nullopt;
        };
        if (data.is_object()) {
            saved = text(kStoreKey);
            savedRow = text(kStoreRowKey);
        }
    }
    std::string os;
    if (!saved && rt::services().device)
        os = rt::services().device->language();
    changeLang(_arrLang[startLanguageIndex(_arrLang, saved, os, savedRow)]);
}

void LocalizationBase::changeLang(const LocLanguagePtr& row)
{
    if (!row)
        return;
    _langNow = row;
    if (auto store = languageStore()) {
        if (!store->data().is_object())
            store->data() = rt::Value::object();
        store->data()[kStoreKey] = row->short_;
        store->data()[kStoreRowKey] = row->iconLabel;
        store->flush();
    }
    parseAndFillDic(row->strFile);
    redrawTextFieldsText();
    languageApplied(row);
}

int LocalizationBase::langSizeAdditive() const
{
    if (!_langNow)
        return 0;
    const auto it = _langSizeAdditive.find(_langNow->short_);
    return it == _langSizeAdditive.end() ? 0 : it->second;
}

int LocalizationBase::fieldSize(const rt::TextField& tf)
{
    if (const auto size = tf.getTextFormat().size)
        return int(*size);
    // Mixed sizes: the largest, so that fitting starts from a readable size.
    double largest = 0;
    for (int i = 0, n = tf.length(); i < n; ++i)
        largest = std::max(largest, tf.getTextFormat(i, i + 1).size.value_or(0));
    return int(largest);
}

void LocalizationBase::locText(rt::TextField& tf, std::string_view dicKey, int maxLine, bool setY,
                               std::string_view toCase, bool toCenter)
{
    if (!_langNow)
        return;
    const auto field = tf.weakAs<rt::TextField>();
    const int startSize = fieldSize(tf) + 1;
    LocEntry* entry = findEntry(_redrawList, field);
    if (!entry) {
        _redrawList.push_back({field, std::nullopt});
        entry = &_redrawList.back();
    } else {
        setY = false;
    }
    // A listed field without a record centres on its own middle, not on 0, which would put
    // the text above its screen.
    const int middle = int(std::trunc(tf.y() + tf.height() / 2));
    LocParams p;
    if (setY) {
        p = {std::string(dicKey), middle, std::clamp(maxLine, 1, 999), std::string(toCase), startSize, toCenter};
        entry->params = p;
    } else if (entry->params) {
        p = *entry->params;
    } else {
        p = {std::string(dicKey), middle, maxLine, std::string(toCase), startSize, toCenter};
    }

    const auto found = getTxt(p.key);
    std::string text = found && !found->empty() ? *found : "!!!" + p.key + "!!!";
    writeInArea(tf, applyCase(text, p.toCase, _langNow->short_), p.maxLine, p.startSize, false, false, true);
    if (p.toCenter)
        tf.setY(centredY(tf, p.anchor));
}

void LocalizationBase::redrawTextFieldsText()
{
    for (std::size_t i = _redrawList.size(); i-- > 0;) {
        auto field = _redrawList[i].field.lock();
        if (!field) {
            _redrawList.erase(_redrawList.begin() + std::ptrdiff_t(i));
            continue;
        }
        locText(*field, "", 0, false);
    }
    redrawAreas();
}

void LocalizationBase::redrawAreas()
{
    for (std::size_t i = _redrawListAreas.size(); i-- > 0;) {
        auto field = _redrawListAreas[i].field.lock();
        if (!field) {
            _redrawListAreas.erase(_redrawListAreas.begin() + std::ptrdiff_t(i));
            continue;
        }
        writeInArea(*field, field->text(), 0, -1);
    }
}

void LocalizationBase::removeAreaField(rt::TextField& tf)
{
    const auto field = tf.weakAs<rt::TextField>();
    std::erase_if(_redrawListAreas, [&](const AreaEntry& e) { return sameField(e, field); });
}

void LocalizationBase::writeInArea(rt::TextField& tf, std::string str, int maxLine, int size, bool toCenter,
                                   bool setY, bool fromLoc)
{
    // 1. Measure the box before any change; the record of a listed field replaces the call's
    //    centre, line limit, start value and centring.
    // 2. Each pass puts the plain text back, lowers the size by one and breaks the text at
    //    blanks; it ends when the lines, the height and the width (x the width factor) fit.
    // 3. The pass limit, or the readable floor, ends it too: the text then stays unbroken.
    // 4. The language's offset goes on top of the size reached.
    rt::TextFormat fmt = tf.getTextFormat();
    fmt.bold = true;
    const int w = int(tf.width());
    const int h = int(tf.height());
    double centre = tf.y() + tf.height() / 2;

    const auto field = tf.weakAs<rt::TextField>();
    std::size_t index = _redrawListAreas.size();
    for (std::size_t i = 0; i < _redrawListAreas.size() && index == _redrawListAreas.size(); ++i)
        if (sameField(_redrawListAreas[i], field))
            index = i;
    if (index == _redrawListAreas.size() && !fromLoc)
        _redrawListAreas.push_back({field, std::nullopt});
    else
        setY = false;

    int start = size == -1 ? fieldSize(tf) + 1 : size + 1;
    const int recordedStart = start;
    if (!setY && index < _redrawListAreas.size() && _redrawListAreas[index].params) {
        const AreaParams& p = *_redrawListAreas[index].params;
        centre = p.centre;
        maxLine = p.maxLine;
        start = p.startValue;
        toCenter = p.toCenter;
    }
    if (start < 0)
        start = 30;

    const long percent = std::lround(std::floor(stageScaleRatio(tf) * 100 + 0.5));
    _dSclX = percent == 75 || percent == 80 ? 1.1 : 1;

    // A limit below one line could never be met.
    const int lineLimit = std::clamp(maxLine, 1, 999);
    const int floor = std::min(kMinReadableSize, start - 1);
    int sz = start;
    int lines = 10000;
    auto fits = [&] {
        return lines <= lineLimit && tf.textHeight() + 5 <= h && tf.textWidth() * _dSclX + 5 <= w;
    };
    for (int passes = 0; !fits();) {
        tf.setText(str);
        if (++passes > kMaxPasses || sz - 1 < floor)
            break;
        fmt.size = --sz;
        applyFormat(tf, fmt);
        lines = claclLen(tf, fmt, w);
    }
    fmt.size = std::max(sz + langSizeAdditive(), floor);
    applyFormat(tf, fmt);

    if (setY)
        _redrawListAreas[index].params = AreaParams{centre, lineLimit, recordedStart, toCenter};
    if (toCenter)
        tf.setY(centredY(tf, centre));
}

bool LocalizationBase::prepareNextFitSize()
{
    static int next = kMinReadableSize;
    if (next > kMaxPreparedSize)
        return false;
    rt::text::prepareFont(next++, true);
    return true;
}

int LocalizationBase::lineWidth(rt::TextField& tf, const rt::TextFormat& fmt, const std::string& line) const
{
    tf.setText(line);
    applyFormat(tf, fmt);
    return int(tf.textWidth() * _dSclX);
}

int LocalizationBase::claclLen(rt::TextField& tf, const rt::TextFormat& fmt, int limit)
{
    // The text is rebuilt one character at a time; whenever its widest line passes the limit,
    // the last blank so far becomes a line break, or, without a blank, the character just
    // added does (it is lost from this pass) and the count jumps by 1000 so that the size
    // goes down instead of a word being cut.
    //
    // The limit is the box's width as measured before the fit: the box of an empty field is
    // that width too, unless the field sizes itself to its text, where it would be nothing.
    //
    // Lines are measured one at a time (the widest line is the text's width) and only when
    // they change. While the lines before the last fit, the character that takes the last
    // line past the limit is found by bisection, since a line only widens as it grows.
    const std::string text = tf.text();
    int count = 1;
    if (lineWidth(tf, fmt, text) + WIDTH_MARGIN <= limit)
        return count;

    struct Line {
        std::string text;
        int width = -1;   // Unknown while negative.
    };
    std::vector<Line> rebuilt(1);
    auto over = [&](Line& line) {
        if (line.width < 0)
            line.width = lineWidth(tf, fmt, line.text);
        return line.width + WIDTH_MARGIN > limit;
    };
    auto earlierOver = [&] {
        for (std::size_t k = 0; k + 1 < rebuilt.size(); ++k)
            if (over(rebuilt[k]))
                return true;
        return false;
    };

    for (std::size_t i = 0; i < text.size();) {
        std::string_view added;   // The character whose addition passed the limit.
        if (text[i] != '\n' && !earlierOver()) {
            const std::size_t runEnd = std::min(text.find('\n', i), text.size());
            std::vector<std::size_t> ends;   // After each character of the run, in bytes.
            for (std::size_t b = i + 1; b <= runEnd; ++b)
                if (b == runEnd || isLead(text[b]))
                    ends.push_back(b);
            Line& last = rebuilt.back();
            const std::string base = last.text;
            std::size_t lo = 0, hi = ends.size();
            while (lo < hi) {
                const std::size_t mid = (lo + hi) / 2;
                if (lineWidth(tf, fmt, base + text.substr(i, ends[mid] - i)) + WIDTH_MARGIN > limit)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            const std::size_t stop = lo < ends.size() ? ends[lo] : runEnd;
            const std::size_t from = lo == 0 ? i : ends[lo - 1];
            last.text = base + text.substr(i, stop - i);
            last.width = -1;
            i = stop;
            if (lo == ends.size())
                continue;
            added = std::string_view(text).substr(from, stop - from);
        } else {
            std::size_t next = i + 1;
            while (next < text.size() && !isLead(text[next]))
                ++next;
            added = std::string_view(text).substr(i, next - i);
            i = next;
            if (added == "\n") {
                rebuilt.push_back({"", 0});
            } else {
                rebuilt.back().text += added;
                rebuilt.back().width = -1;
            }
            if (!earlierOver() && !over(rebuilt.back()))
                continue;
        }
        ++count;
        std::size_t at = rebuilt.size();
        std::size_t blank = std::string::npos;
        while (at-- > 0 && (blank = rebuilt[at].text.rfind(' ')) == std::string::npos) {
        }
        if (blank != std::string::npos) {
            Line tail{rebuilt[at].text.substr(blank + 1)};
            rebuilt[at].text.resize(blank);
            rebuilt[at].width = -1;
            rebuilt.insert(rebuilt.begin() + std::ptrdiff_t(at) + 1, std::move(tail));
        } else {
            if (added != "\n") {
                rebuilt.back().text.resize(rebuilt.back().text.size() - added.size());
                rebuilt.back().width = -1;
                rebuilt.push_back({"", 0});
            }
            count += 1000;
        }
    }
    std::string joined;
    for (std::size_t k = 0; k < rebuilt.size(); ++k) {
        if (k)
            joined += '\n';
        joined += rebuilt[k].text;
    }
    tf.setText(joined);
    applyFormat(tf, fmt);
    return count;
}

} // namespace localization
