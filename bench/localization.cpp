// Localization costs: parsing all 27 game language files, and fitting 50 captions with the
// real text metrics (the two together are the work of a language change on a busy screen).
#include "game/localization/LanguageTable.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "runtime/display/TextField.h"
#include "runtime/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using localization::LocalizationGAMETITLE;

// Makes parseAndFillDic callable from the benchmarks, which time the parsing without going through
// a language change.
struct Dictionary : LocalizationGAMETITLE {
    using LocalizationGAMETITLE::parseAndFillDic;
};

// The member order matters: the harness is built first, with the device language already set to
// "de", and it is destroyed last, after the table and the fields that were made under it.
struct Setup {
    rt::testing::Harness h{[] {
        auto o = rt::testing::HarnessOptions::withoutLibrary();
        o.settings.set("device.language", "de");
        return o;
    }()};
    Dictionary loc;
    std::vector<std::shared_ptr<rt::TextField>> fields;
    std::vector<std::string> texts;

    Setup()
    {
        const auto& keys = LocalizationGAMETITLE::keys();
        for (int i = 0; i < 50; ++i) {
            auto tf = rt::make<rt::TextField>();
            tf->setMultiline(true);
            tf->setBoxSize(160, 56);
            fields.push_back(tf);
            // Takes every third key and wraps around at the end of the list, so i = 49 asks for
            // key 147 modulo the key count. The list must not be empty. A key without a text gives
            // an empty caption.
            texts.push_back(loc.getTxt(keys[std::size_t(i) * 3 % keys.size()]).value_or(""));
        }
    }
    void parseAll()
    {
        for (const auto& row : loc.languages())
            loc.parseAndFillDic(row->strFile);
    }
    void fitAll()
    {
        rt::TextFormat start;
        start.size = 24;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Puts back size 24 and an empty text before each fit, so that a pass does not start
            // from what the previous one left in the field.
            fields[i]->setDefaultTextFormat(start);
            fields[i]->setText("");
            loc.writeInArea(*fields[i], texts[i], 2, -1, true, false, true);
        }
    }
};

void BM_Parse27Files(benchmark::State& state)
{
    Setup s;
    for (auto _ : state)
        s.parseAll();
}
BENCHMARK(BM_Parse27Files)->Unit(benchmark::kMillisecond);

void BM_Fit50Fields(benchmark::State& state)
{
    Setup s;
    for (auto _ : state)
        s.fitAll();
}
BENCHMARK(BM_Fit50Fields)->Unit(benchmark::kMillisecond);

void BM_ParseAndFit(benchmark::State& state)
{
    // The captions were fetched once in Setup, so fitAll() lays out those same strings whatever
    // parseAll() has just read.
    Setup s;
    for (auto _ : state) {
        s.parseAll();
        s.fitAll();
    }
}
BENCHMARK(BM_ParseAndFit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
