#pragma once

#include <string>

// Defines function (a plain or qualified name) as returning one fixed text, made once on first
// use. Internal to the engine's sources.
#define LM_PRINT2_FIXED_TEXT(function, text) \
  const std::string& function() {            \
    static const std::string fixed(text);    \
    return fixed;                            \
  }
