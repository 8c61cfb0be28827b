#pragma once

namespace vopa::plugin2::iface {

// The setting keys that plug-in and host agree on.

// Test date of a test case, YYYYMMDDhhmmss; set, it forbids real cases (20 bytes).
inline constexpr const char* kSettingTestDatum = "vopa.ixu2.test.datum";
// Boolean: the rules runtime writes its debug and trace lines (24 bytes).
inline constexpr const char* kSettingIxuLogging = "vopa.ixu2.logger.enabled";
// An external print template: the template text itself, or the path of a file holding it.
inline constexpr const char* kSettingDruckvorlage = "vopa.print.druckvorlage";

}  // namespace vopa::plugin2::iface
