#pragma once

#include <string>

// The desktop form of the conversion-tracking service: a conversion event is
// recorded (counted in a small file in the writable folder) rather than sent.
// The service key is a setting and is never printed.
class ConversionTracker
{
public:
    explicit ConversionTracker(std::string counterPath);

    void configure(const std::string& serviceId, const std::string& serviceKey);
    void sendConversion();

    int recordedConversions() const;

private:
    std::string _path;
    std::string _serviceId;
    bool _hasKey = false;
};
