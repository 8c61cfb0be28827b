#pragma once

// The print engine lives in the host library; the plug-in's print classes derive from its bases
// and catch its exceptions, so their type information must be one object per process. Every
// class and function of the engine is therefore marked visible (the project builds hidden).
#define VOPA_PRINT2_API __attribute__((visibility("default")))
