// Laying out and measuring a short text field, as the game does when it sets a caption.
#include "runtime/display/TextField.h"
#include "runtime/text/TextLayout.h"

#include <benchmark/benchmark.h>

namespace {

// Gives both field benchmarks the same starting point: 20 characters of bold text in a 300 x 40
// box.
std::shared_ptr<rt::TextField> caption()
{
    auto field = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.size = 20;
    format.bold = true;
    field->setDefaultTextFormat(format);
    field->setBoxSize(300, 40);
    field->setText("Cheese, two patties!");   // 20 characters.
    return field;
}

void BM_LayoutField20Chars(benchmark::State& state)
{
    // The field is built outside the loop, so only the layout call is timed.
    auto field = caption();
    for (auto _ : state) {
        auto layout = rt::text::layoutField(*field);
        benchmark::DoNotOptimize(layout->textWidth);
    }
}
BENCHMARK(BM_LayoutField20Chars)->Unit(benchmark::kMicrosecond);

void BM_SetTextAndMeasure(benchmark::State& state)
{
    auto field = caption();
    // Both texts have 20 characters, so the work stays comparable while the content alternates.
    // From the second iteration on, every setText brings a text different from the current one.
    const std::string texts[2] = {"Cheese, two patties!", "Lettuce and tomato!!"};
    int i = 0;
    for (auto _ : state) {
        field->setText(texts[i++ & 1]);
        benchmark::DoNotOptimize(field->textWidth());
    }
}
BENCHMARK(BM_SetTextAndMeasure)->Unit(benchmark::kMicrosecond);

void BM_ParseHtml(benchmark::State& state)
{
    // Covers nested tags, attributes, a line break, a link and an entity in one short string.
    const std::string html = "<p align='center'><b>Welcome</b> to the <font color='#FF9715'>kitchen</font>!<br>"
                             "Read the <a href='https://example.test/policy'>policy</a> &amp; play.</p>";
    for (auto _ : state) {
        auto parsed = rt::text::parseHtml(html, {}, nullptr);
        benchmark::DoNotOptimize(parsed.plain.data());
    }
}
BENCHMARK(BM_ParseHtml)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
