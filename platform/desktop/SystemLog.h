#pragma once

// The platform layer's log: one line on stderr per event, "[zephyrgap:TAG] text".
// Never give it a secret.
void systemLog(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
