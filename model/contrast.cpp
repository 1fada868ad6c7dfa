#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace plix {

namespace {

// "AA and AAA", "AA", or "below AA" for one size of text.
std::string Levels(int hundredths, int aa, int aaa) {
    if (hundredths >= aaa)
        return "AA and AAA";
    if (hundredths >= aa)
        return "AA";
    return "below AA";
}

} // namespace

double LinearChannel(Component component) {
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

int ContrastHundredths(double ratio) {
    // Black on white is 21 exactly but may come out a hair below it in binary; no ratio of
    // 8-bit colors lies that close under a hundredth.
    return static_cast<int>(std::floor(ratio * 100.0 + 1e-9));
}

std::string ContrastRatioText(double ratio) {
    const int hundredths = ContrastHundredths(ratio);
    const int fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + '.' + (fraction < 10 ? "0" : "") +
           std::to_string(fraction) + ":1";
}

std::string ContrastNote(const Rgb& fore, const Rgb& background) {
    const double ratio = ContrastRatio(fore, background);
    const int hundredths = ContrastHundredths(ratio);
    return "Contrast with the background " + ContrastRatioText(ratio) + ": normal text " +
           Levels(hundredths, kNormalTextAA, kNormalTextAAA) + ", large text " +
           Levels(hundredths, kLargeTextAA, kLargeTextAAA) + ".";
}

std::string LinkContrastNote(const Rgb& link, const Rgb& background, const Rgb& text) {
    const double ratio = ContrastRatio(link, text);
    return ContrastNote(link, background) + "\nContrast with the text " + ContrastRatioText(ratio) +
           (ContrastHundredths(ratio) >= kLinkAgainstText ? ": reaches 3:1." : ": below 3:1.");
}

} // namespace plix
