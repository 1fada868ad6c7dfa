#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace plix {

namespace {

void CheckComponent(Component component) {
    if (component < kComponentMin || component > kComponentMax)
        throw std::out_of_range("a color component lies outside 0..255");
}

void CheckColor(const Rgb& color) {
    for (int component = 0; component < kComponentCount; ++component)
        CheckComponent(color[component]);
}

// A number held as the unevaluated sum of two doubles, good to about 32 significant digits:
// enough to tell on which side of a hundredth every ratio of two 8-bit colors lies, where a
// double is not.
struct Wide {
    double hi = 0;
    double lo = 0;
};

Wide TwoSum(double a, double b) {
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

Wide Normalized(double hi, double lo) {
    const double s = hi + lo;
    return {s, lo - (s - hi)};
}

Wide operator+(Wide a, Wide b) {
    Wide s = TwoSum(a.hi, b.hi);
    const Wide t = TwoSum(a.lo, b.lo);
    s = Normalized(s.hi, s.lo + t.hi);
    return Normalized(s.hi, s.lo + t.lo);
}

Wide operator-(Wide a) {
    return {-a.hi, -a.lo};
}

Wide operator-(Wide a, Wide b) {
    return a + -b;
}

Wide operator*(Wide a, Wide b) {
    const double p = a.hi * b.hi;
    const double e = std::fma(a.hi, b.hi, -p);
    return Normalized(p, e + (a.hi * b.lo + a.lo * b.hi));
}

Wide operator/(Wide a, Wide b) {
    const double q1 = a.hi / b.hi;
    Wide r = a - b * Wide{q1};
    const double q2 = r.hi / b.hi;
    r = r - b * Wide{q2};
    const double q3 = r.hi / b.hi;
    return Normalized(q1, q2) + Wide{q3};
}

// The fifth root, by Newton's method from the double's root: each step doubles the digits.
Wide FifthRoot(Wide y) {
    Wide r{std::pow(y.hi, 0.2)};
    for (int step = 0; step < 2; ++step) {
        const Wide r2 = r * r;
        const Wide r4 = r2 * r2;
        r = r - (r4 * r - y) / (Wide{5} * r4);
    }
    return r;
}

// Above the knee, ((c / 255 + 0.055) / 1.055) ^ 2.4 is x ^ (12 / 5) for the exact fraction
// x = (40c + 561) / 10761, that is x^2 times the fifth root of x^2.
Wide WideLinearChannel(Component c) {
    if (c <= 10)
        return Wide{10.0 * c} / Wide{32946};
    const Wide x = Wide{40.0 * c + 561} / Wide{10761};
    const Wide x2 = x * x;
    return x2 * FifthRoot(x2);
}

// 10000 times the luminance plus 0.05: the WCAG weights and offset then are whole numbers.
Wide ScaledLuminance(const Rgb& color) {
    return Wide{2126} * WideLinearChannel(color.red) + Wide{7152} * WideLinearChannel(color.green) +
           Wide{722} * WideLinearChannel(color.blue) + Wide{500};
}

// Linear light is a fraction below the knee, and 1 at full strength; everywhere else it is
// irrational.
bool IsFraction(Component c) {
    return c <= 10 || c == kComponentMax;
}

bool AllFractions(const Rgb& color) {
    return IsFraction(color.red) && IsFraction(color.green) && IsFraction(color.blue);
}

// ScaledLuminance of a color whose channels are all fractions, times 32946, as a whole number.
std::int64_t ExactScaledLuminance(const Rgb& color) {
    const auto channel = [](Component c) -> std::int64_t {
        return c == kComponentMax ? 32946 : 10 * c;
    };
    return 2126 * channel(color.red) + 7152 * channel(color.green) + 722 * channel(color.blue) +
           500 * 32946;
}

// The two colors, lighter first, as the numerator and denominator of their ratio.
struct Ratio {
    Rgb lighter;
    Rgb darker;
    Wide over;
    Wide under;
};

Ratio RatioOf(const Rgb& a, const Rgb& b) {
    const Wide la = ScaledLuminance(a);
    const Wide lb = ScaledLuminance(b);
    if ((la - lb).hi >= 0)
        return {a, b, la, lb};
    return {b, a, lb, la};
}

// Whether the ratio is at least hundredths / 100. The sum of two doubles is good to far
// better than the bound below. Only a pair of colors whose ratio is a fraction can land on a
// hundredth, and such pairs are decided with whole numbers; any other pair that close, which
// no pair of 8-bit colors is, would count as not reaching it.
bool Reaches(const Ratio& ratio, int hundredths) {
    const Wide difference =
        Wide{100} * ratio.over - Wide{static_cast<double>(hundredths)} * ratio.under;
    constexpr double kBound = 1e-20;
    if (difference.hi > kBound)
        return true;
    if (difference.hi < -kBound)
        return false;
    if (AllFractions(ratio.lighter) && AllFractions(ratio.darker))
        return 100 * ExactScaledLuminance(ratio.lighter) >=
               hundredths * ExactScaledLuminance(ratio.darker);
    return false;
}

// "AA and AAA", "AA", or "below AA" for one size of text.
std::string Levels(int hundredths, int aa, int aaa) {
    if (hundredths >= aaa)
        return "AA and AAA";
    if (hundredths >= aa)
        return "AA";
    return "below AA";
}

std::string HundredthsText(int hundredths) {
    const int fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + '.' + (fraction < 10 ? "0" : "") +
           std::to_string(fraction) + ":1";
}

} // namespace

double LinearChannel(Component component) {
    CheckComponent(component);
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const Rgb& color) {
    return 0.2126 * LinearChannel(color.red) + 0.7152 * LinearChannel(color.green) +
           0.0722 * LinearChannel(color.blue);
}

double ContrastRatio(const Rgb& a, const Rgb& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int ContrastHundredths(const Rgb& a, const Rgb& b) {
    CheckColor(a);
    CheckColor(b);
    // In doubles the figure is good to far better than a millionth of a hundredth (pow and a
    // few sums and a division, each off by an ulp at most): a ratio further than that from a
    // hundredth is cut right from it, and only one closer needs the exact test.
    const double approximate = ContrastRatio(a, b) * 100.0;
    const double below = std::floor(approximate);
    constexpr double kMargin = 1e-6;
    if (approximate - below > kMargin && below + 1 - approximate > kMargin)
        return std::clamp(static_cast<int>(below), 100, 2100);
    const Ratio ratio = RatioOf(a, b);
    int hundredths = std::clamp(static_cast<int>(std::lround(approximate)), 100, 2100);
    while (hundredths > 100 && !Reaches(ratio, hundredths))
        --hundredths;
    while (hundredths < 2100 && Reaches(ratio, hundredths + 1))
        ++hundredths;
    return hundredths;
}

std::string ContrastRatioText(const Rgb& a, const Rgb& b) {
    return HundredthsText(ContrastHundredths(a, b));
}

std::string ContrastNote(const Rgb& fore, const Rgb& background) {
    const int hundredths = ContrastHundredths(fore, background);
    return "Contrast with the background " + HundredthsText(hundredths) + ": normal text " +
           Levels(hundredths, kNormalTextAA, kNormalTextAAA) + ", large text " +
           Levels(hundredths, kLargeTextAA, kLargeTextAAA) + ".";
}

std::string SeenContrastNote(std::string_view deficiency, const Rgb& fore, const Rgb& background) {
    const int hundredths = ContrastHundredths(fore, background);
    return "As seen with " + std::string(deficiency) + ": " + HundredthsText(hundredths) +
           ", normal text " + Levels(hundredths, kNormalTextAA, kNormalTextAAA) + ", large text " +
           Levels(hundredths, kLargeTextAA, kLargeTextAAA) + ".";
}

std::string SeenLinkContrastNote(std::string_view deficiency, const Rgb& link,
                                 const Rgb& background, const Rgb& text) {
    const int hundredths = ContrastHundredths(link, text);
    return SeenContrastNote(deficiency, link, background) + "\nAs seen with " +
           std::string(deficiency) + ", with the text: " + HundredthsText(hundredths) +
           (hundredths >= kLinkAgainstText ? ", reaches 3:1." : ", below 3:1.");
}

std::string LinkContrastNote(const Rgb& link, const Rgb& background, const Rgb& text) {
    const int hundredths = ContrastHundredths(link, text);
    return ContrastNote(link, background) + "\nContrast with the text " +
           HundredthsText(hundredths) +
           (hundredths >= kLinkAgainstText ? ": reaches 3:1." : ": below 3:1.");
}

} // namespace plix
