/*
 * Runs text through the URL helpers and the form-field container and compares the results with
 * literal expectations. Most tests are tables: one loop feeds each row to a single function and
 * prints the input when a row fails, so a new case is a new row. The free functions take a string
 * and return a result, while URLVariables holds name and value pairs in order and converts to and
 * from query text. No state is shared between the tests, so they may run in any order.
 */
#include "runtime/net/URLVariables.h"
#include "runtime/net/Url.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(EncodeUrl, EscapesOnlyWhatMayNotAppearRaw)
{
    // A percent sign survives when two hex digits follow it, with their case untouched, so %41%2f
    // stays as it is. Otherwise the sign itself is escaped: %zz%4 becomes %25zz%254. The row with
    // the zero byte gives its length, 18 characters of prefix plus 2, because a view built from
    // the bare literal would stop at that byte.
    const struct { std::string_view in, out; } rows[] = {
        {"https://a.example/path/x.json", "https://a.example/path/x.json"},
        {"https://a.example/a b", "https://a.example/a%20b"},
        {"https://a.example/?q=caf\xC3\xA9", "https://a.example/?q=caf%C3%A9"},
        {"https://a.example/%41%2f", "https://a.example/%41%2f"},
        {"https://a.example/%zz%4", "https://a.example/%25zz%254"},
        {"https://a.example/100%", "https://a.example/100%25"},
        {"https://u:p@a.example:8080/p;x?a=1&b=$,'()*+!~_.-#frag", "https://u:p@a.example:8080/p;x?a=1&b=$,'()*+!~_.-#frag"},
        {"https://[::1]/x", "https://[::1]/x"},
        {"https://a.example/\"<>\\^`{|}", "https://a.example/%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"https://a.example/\t\r\n\x7f", "https://a.example/%09%0D%0A%7F"},
        {std::string_view("https://a.example/\0x", 20), "https://a.example/%00x"},
    };
    for (const auto& row : rows) {
        const std::string once = rt::encodeUrl(row.in);
        EXPECT_EQ(once, row.out) << "url: " << row.in;
        // A second pass meets only legal characters and complete escapes, so it must change
        // nothing: 100% becomes 100%25 and then stays 100%25.
        EXPECT_EQ(rt::encodeUrl(once), once) << "encoding twice changed: " << row.in;
    }
}

TEST(UrlScheme, LowerCasedOrEmpty)
{
    // A scheme starts with a letter, goes on with letters, digits, plus, dot or hyphen, and ends
    // at a colon. A digit in front, a space inside or a missing colon gives the empty string.
    const struct { std::string_view url, scheme; } rows[] = {
        {"HTTPS://a.example/", "https"}, {"itms-apps://x", "itms-apps"}, {"market://details?id=1", "market"},
        {"a+b.c-d:x", "a+b.c-d"},        {"no-scheme/x", ""},            {"://x", ""},
        {"1http://x", ""},               {"ht tp://x", ""},              {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(rt::urlScheme(row.url), row.scheme) << "url: " << row.url;
}

TEST(CheckHttpUrl, SchemeAndHostPolicy)
{
    const struct { std::string_view url; bool allowPlainHttp; bool accepted; } rows[] = {
        {"https://example.com/x", false, true},
        {"HTTPS://Example.COM/", false, true},
        {"http://127.0.0.1:8080/x", false, true},
        {"http://127.200.3.4/", false, true},
        {"http://localhost/", false, true},
        {"http://LocalHost:81/", false, true},
        {"http://[::1]:99/", false, true},
        {"http://example.com/", false, false},
        {"http://128.0.0.1/", false, false},
        {"http://127.0.0.1.example.com/", false, false},
        {"http://127.0.0.1@example.com/", false, false},
        {"http://localhost.example.com/", false, false},
        {"http://[::2]/", false, false},
        {"http://example.com/", true, true},
        {"file:///etc/passwd", false, false},
        {"file:///etc/passwd", true, false},
        {"ftp://example.com/f", false, false},
        {"ftp://127.0.0.1/f", true, false},
        {"javascript:alert(1)", false, false},
        {"example.com/x", false, false},
        {"", false, false},
        {"https://", false, false},
    };
    for (const auto& row : rows) {
        const auto check = rt::checkHttpUrl(row.url, row.allowPlainHttp);
        EXPECT_EQ(check.isAccepted(), row.accepted) << "url: " << row.url << " error: " << check.error;
        EXPECT_EQ(check.url.empty(), !row.accepted) << "url: " << row.url;
    }
}

TEST(CheckHttpUrl, ErrorNamesTheReasonNotTheUrl)
{
    // The message may name the scheme or the rule, but must not repeat the path or the query,
    // where the word secret is planted.
    const struct { std::string_view url, reason; } rows[] = {
        {"ftp://example.com/?id=secret", "\"ftp\""},
        {"http://example.com/list_secret.json", "plain http"},
    };
    for (const auto& row : rows) {
        const auto check = rt::checkHttpUrl(row.url, false);
        EXPECT_NE(check.error.find(row.reason), std::string::npos) << check.error;
        EXPECT_EQ(check.error.find("secret"), std::string::npos) << check.error;
    }
}

TEST(URLVariables, FormEncodesInOrder)
{
    // Values are literal text here, so a percent sign, ampersand, equals sign or plus inside one
    // is escaped, and a space becomes %20. Adding b again appends a second pair at the end.
    rt::URLVariables vars{{"b", "2"}, {"a", "x y&z=1"}, {"name", "caf\xC3\xA9+%"}, {"empty", ""}};
    vars.add("b", "3");
    EXPECT_EQ(vars.toString(), "b=2&a=x%20y%26z%3D1&name=caf%C3%A9%2B%25&empty=&b=3");
    vars.set("b", "4");
    EXPECT_EQ(vars.get("b"), "4");
    EXPECT_EQ(rt::URLVariables(vars.toString()), vars);
}

TEST(URLVariables, ParsesQueryStrings)
{
    // The leading question mark is dropped, an empty piece between ampersands is skipped, and a
    // plus reads as a space. A piece is split at its first equals sign, so d=x=y gives the value
    // x=y, and a broken escape such as %zz stays as written.
    const rt::URLVariables vars("?a=1&&b=two+words&c=%41%zz&flag&=v&d=x=y");
    const std::vector<rt::URLVariables::Pair> expected = {
        {"a", "1"}, {"b", "two words"}, {"c", "A%zz"}, {"flag", ""}, {"", "v"}, {"d", "x=y"},
    };
    EXPECT_EQ(vars.pairs(), expected);
    EXPECT_FALSE(vars.has("missing"));
}

} // namespace
