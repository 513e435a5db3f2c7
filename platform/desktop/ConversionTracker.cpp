#include "platform/desktop/ConversionTracker.h"

#include "platform/desktop/JsonFile.h"
#include "platform/desktop/SystemLog.h"

using nlohmann::json;

ConversionTracker::ConversionTracker(std::string counterPath) : _path(std::move(counterPath)) {}

void ConversionTracker::configure(const std::string& serviceId, const std::string& serviceKey)
{
    _serviceId = serviceId;
    _hasKey = !serviceKey.empty();
}

int ConversionTracker::recordedConversions() const
{
    const json document = readJsonFile(_path, "conversion");
    if (!document.is_object() || !document.value("conversions", json()).is_number_integer())
        return 0;
    return document["conversions"].get<int>();
}

void ConversionTracker::sendConversion()
{
    if (_serviceId.empty() || !_hasKey) {
        systemLog("conversion", "not configured; no conversion recorded");
        return;
    }
    const int count = recordedConversions() + 1;
    writeJsonFile(_path, json{{"service", _serviceId}, {"conversions", count}}, "conversion");
    systemLog("conversion", "conversion recorded for service %s", _serviceId.c_str());
}
