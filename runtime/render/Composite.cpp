/*
 * Draws one picture over another, both with premultiplied alpha. rowSpans() finds the part of each
 * row worth drawing, compositeOver() clips it to the target, and overRow() blends it: eight pixels
 * at a time with AVX2, four with SSE2, the rest singly. The three ways round alike, so the result
 * doesn't depend on the processor.
 */
#include "runtime/render/Composite.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace rt::render {
namespace {

// d * (255 - alpha of s) / 255 + s, two channels at a time.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d)
{
    const std::uint32_t ia = 255 - (s >> 24);
    // Adding 128 and then the sum's own high byte divides by 255 with rounding, without a
    // division. For 0x80400000 over opaque white, ia is 127, each channel gives 255 * 127 / 255 =
    // 127, and the result is 0xFFBF7F7F.
    std::uint32_t rb = (d & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((d >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
    // Alpha and green belong in the high byte of each half, so the last shift down is left out.
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    // In a premultiplied source no channel exceeds its alpha, so the sums stay within 255 and
    // don't carry into the next channel.
    return s + (rb | ag);
}

#if defined(__x86_64__) || defined(__i386__)
#define RT_COMPOSITE_AVX2 1
// d * (255 - alpha of s) / 255 for one half (four pixels, 16 bits a channel) of eight.
__attribute__((target("avx2"))) inline __m256i dimAvx2(__m256i s16, __m256i d16)
{
    // Lane 3 of each pixel is its alpha, as a little-endian ARGB word has blue first.
    __m256i a = _mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm256_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(0xFF), a)),
                                       _mm256_set1_epi16(0x80));
    // The largest sum, 255 * 255 + 128 + 254 = 65407, still fits an unsigned 16-bit lane; the
    // shifts must therefore be logical ones.
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Eight pixels at a time where the processor has AVX2; returns how many it did.
__attribute__((target("avx2"))) int overRowAvx2(std::uint32_t* dst, const std::uint32_t* src, int n)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i sa = _mm256_and_si256(s, alphaMask);
        // Eight transparent pixels leave the target as it is; eight opaque ones, below, replace it
        // without reading it.
        if (_mm256_testz_si256(sa, sa))
            continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        // Unpacking works within each 128-bit half, so lo holds pixels 0, 1, 4, 5 and hi holds 2,
        // 3, 6, 7. packus works by halves too and restores the order.
        const __m256i lo = dimAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i hi = dimAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_adds_epu8(s, _mm256_packus_epi16(lo, hi)));
    }
    return i;
}

// overRowAvx2() is compiled for AVX2 whatever the rest is built for, so it may run only after this
// test. The answer is kept after the first call.
bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

void overRow(std::uint32_t* dst, const std::uint32_t* src, int n)
{
    // i carries on from one stage to the next: of 15 pixels AVX2 does 8, SSE2 4 and the last loop
    // 3.
    int i = 0;
#if defined(RT_COMPOSITE_AVX2)
    if (n >= 8 && hasAvx2())
        i = overRowAvx2(dst, src, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(int(0xFF000000u));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi16(0xFF);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i sa = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF)
            continue;   // Four transparent pixels.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);   // Four opaque ones.
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        auto blendHalf = [&](__m128i s16, __m128i d16) {
            // Each pixel's alpha in all four of its 16-bit lanes.
            __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
            a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i ia = _mm_sub_epi16(full, a);
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(d16, ia), half);
            t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
            return t;
        };
        const __m128i lo = blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(s, _mm_packus_epi16(lo, hi)));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t s = src[i];
        const std::uint32_t a = s >> 24;
        if (a == 255)
            dst[i] = s;
        else if (a != 0)
            dst[i] = over(s, dst[i]);
    }
}

} // namespace

// Alphas 0, 0, 9, 0, 5, 0 give the span {2, 5}: gaps inside stay in it. A fully transparent row
// gives {width, width}, which is empty.
std::vector<RowSpan> rowSpans(const PixelView& picture)
{
    std::vector<RowSpan> spans(size_t(std::max(0, picture.height)));
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* row = picture.row(y);
        int begin = 0, end = picture.width;
        while (begin < end && (row[begin] >> 24) == 0)
            ++begin;
        while (end > begin && (row[end - 1] >> 24) == 0)
            --end;
        spans[size_t(y)] = {begin, end};
    }
    return spans;
}

// The spans must have been made from this source, because pixels outside them are not drawn. x and
// y may be negative.
void compositeOver(const PixelView& target, const PixelView& source, const std::vector<RowSpan>& spans, int x, int y)
{
    // With y = -3 drawing starts at source row 3; with y = 8 on a target 10 high only two rows are
    // drawn.
    const int y0 = std::max(0, -y), y1 = std::min({source.height, target.height - y, int(spans.size())});
    for (int sy = y0; sy < y1; ++sy) {
        const RowSpan& span = spans[size_t(sy)];
        // These are source columns: begin is at least -x, so x + begin never falls left of the
        // target row.
        const int begin = std::max(span.begin, -x), end = std::min(span.end, target.width - x);
        if (begin < end)
            overRow(target.row(y + sy) + x + begin, source.row(sy) + begin, end - begin);
    }
}

} // namespace rt::render
