/*
 * Counts conversion events in a JSON file instead of sending them. configure must come before
 * sendConversion, which reads the current count, adds one and writes the file back.
 */
#include "platform/desktop/ConversionTracker.h"

#include "platform/desktop/JsonFile.h"
#include "platform/desktop/SystemLog.h"

#include "engine/base/Saturating.h"

using nlohmann::json;

ConversionTracker::ConversionTracker(std::string counterPath) : _path(std::move(counterPath)) {}

void ConversionTracker::configure(const std::string& serviceId, const std::string& serviceKey)
{
    _serviceId = serviceId;
    // Only whether a key exists is kept, so the key never reaches the file or the log.
    _hasKey = !serviceKey.empty();
}

int ConversionTracker::recordedConversions() const
{
    const json document = readJsonFile(_path, "conversion");
    int count = 0;
    // A missing file reads as null and counts 0, as does an object with no conversions entry; a
    // count that is present but invalid sets the file aside.
    if (document.is_object() && !readJsonInteger(document, "conversions", 0, count)) {
        setDamagedFileAside(_path, "conversion", "its count is damaged");
        return 0;
    }
    return count;
}

void ConversionTracker::sendConversion()
{
    // Without an id and a key, nothing is counted or written.
    if (_serviceId.empty() || !_hasKey) {
        systemLog("conversion", "not configured; no conversion recorded");
        return;
    }
    // A count edited up to the end of its range stays there.
    const int count = saturatingAdd(recordedConversions(), 1);
    writeJsonFile(_path, json{{"service", _serviceId}, {"conversions", count}}, "conversion");
    systemLog("conversion", "conversion recorded for service %s", _serviceId.c_str());
}
