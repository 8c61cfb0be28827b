#pragma once

// The host interfaces are shared by the host library, the command-line host and the plug-in,
// which all build with hidden visibility. Their type information must be one object per process,
// or dynamic_cast and exceptions across the library boundary stop working; so the interfaces and
// the host library's entry points are marked visible.
#define VOPA_PLUGIN2_IFACE_API __attribute__((visibility("default")))
