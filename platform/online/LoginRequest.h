#pragma once
// The parts of the login request to the maker's server: where it goes, the
// Basic header and the form body. Scheme, host, user and password come from
// the platform settings ("server-scheme", "server", "login-user",
// "login-password"); the password never reaches a log.
#include <string>

namespace LoginRequest {

// The login address, or "" while no server is configured.
std::string url();
// "Authorization: Basic " + Base64 of user ":" password.
std::string authorizationHeader();
// The form body, values as they are (the server reads them unencoded), with
// "&id=N" at the end once the device has an identifier of 1 or more.
std::string body(int deviceId);

}  // namespace LoginRequest
