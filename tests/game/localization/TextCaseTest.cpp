/*
 * Runs applyCase over tables of text, option and expected result, first without a language and
 * then with one. An option the function does not know leaves the text as it was.
 */
#include "game/localization/TextCase.h"

#include <gtest/gtest.h>

using localization::applyCase;

TEST(TextCase, Options)
{
    // Capitalising leaves the rest of a word alone, so "hELLO" becomes "HELLO". Words are split at
    // spaces and not at line breaks, and leading spaces are skipped where a leading line break is
    // not. A byte that is not valid UTF-8 passes through; its literal is split because "\xFFb"
    // would be read as one longer hex escape.
    const struct {
        const char* text;
        const char* option;
        const char* expected;
    } rows[] = {
        {"hello world", "caseUp", "HELLO WORLD"},
        {"привет мир", "caseUp", "ПРИВЕТ МИР"},
        {"ελληνικά", "caseUp", "ΕΛΛΗΝΙΚΆ"},
        {"čeština żółw", "caseUp", "ČEŠTINA ŻÓŁW"},
        {"straße", "caseUp", "STRAßE"},
        {"ıi", "caseUp", "II"},
        {"中文 ไทย हिंदी", "caseUp", "中文 ไทย हिंदी"},
        {"a\xFF" "b", "caseUp", "A\xFF" "B"},
        {"ÇA VA ÉTÉ", "caseLow", "ça va été"},
        {"İSTANBUL", "caseLow", "istanbul"},
        {"!!!IDS_TR_X!!!", "caseLow", "!!!ids_tr_x!!!"},
        {"hello world", "caseUpFirstAll", "Hello World"},
        {"hELLO wORLD", "caseUpFirstAll", "HELLO WORLD"},
        {"élan été", "caseUpFirstAll", "Élan Été"},
        {"hello world", "caseUpFirst", "Hello world"},
        {"  hello world", "caseUpFirst", "  Hello world"},
        {"\nhello", "caseUpFirst", "\nhello"},
        {"hello\nworld", "caseUpFirstAll", "Hello\nworld"},
        {"Hello World", "caseNo", "Hello World"},
        {"Hello World", "unknown", "Hello World"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(applyCase(row.text, row.option), row.expected) << row.text << " / " << row.option;
}

TEST(TextCase, TurkishKeepsTheDotOfI)
{
    // With "TR" the pairs are i/İ and ı/I. "DE" keeps the plain pairing, so "iyi" becomes "IYI".
    const struct {
        const char* text;
        const char* option;
        const char* language;
        const char* expected;
    } rows[] = {
        {"Çok iyi iş!", "caseUp", "TR", "ÇOK İYİ İŞ!"},
        {"ıi", "caseUp", "TR", "Iİ"},
        {"İYİ ISI", "caseLow", "TR", "iyi ısı"},
        {"iyi iş", "caseUpFirstAll", "TR", "İyi İş"},
        {"iyi iş", "caseUpFirst", "TR", "İyi iş"},
        {"iyi", "caseUp", "DE", "IYI"},
        {"straße", "caseUp", "DE", "STRAßE"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(applyCase(row.text, row.option, row.language), row.expected) << row.text << " / " << row.option;
}
