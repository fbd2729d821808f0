#pragma once
#include <string>

namespace Pindrake {

// The system language name for a POSIX locale ("de_DE.UTF-8" is "German";
// zh_CN, zh_SG and plain zh are "Chinese"; zh_TW and zh_HK are
// "ChineseTraditional"; an empty, "C" or "POSIX" locale is "Unknown"; a
// language without a name here gives its code).
std::string LanguageNameForLocale(const std::string& locale);

// From the environment, in the order the C library uses: LC_ALL, LC_MESSAGES, LANG.
std::string DeviceLanguageFromEnvironment();

// The region of a POSIX locale ("en_US.UTF-8" is "US"), empty when it names none.
std::string RegionForLocale(const std::string& locale);
// From LC_ALL, LC_MEASUREMENT or LANG, as the C library reads measurement.
std::string DeviceRegionFromEnvironment();

}  // namespace Pindrake
