#pragma once

// Marks what the stand-in host library exports to the command-line host and the tests; the
// project builds with hidden visibility.
#define LINDMOOR_HOSTSIM_API __attribute__((visibility("default")))
