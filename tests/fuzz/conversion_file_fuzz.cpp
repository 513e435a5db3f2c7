// Fuzz target for the conversion counter file (conversion.json): whatever it
// holds, the count reads as a number of conversions, and one more conversion
// counts it on by one, or keeps it at the end of its range.
#include "platform/desktop/ConversionTracker.h"
#include "tests/fuzz/text_driver.h"

#include <climits>
#include <string>

void fuzzText(const std::string& text)
{
    ConversionTracker tracker(fuzzFileWith(text));
    tracker.configure("zephyrgap-ja", "key");
    const int before = tracker.recordedConversions();
    fuzzCheck(before >= 0);
    tracker.sendConversion();
    fuzzCheck(tracker.recordedConversions() == (before == INT_MAX ? INT_MAX : before + 1));
}
