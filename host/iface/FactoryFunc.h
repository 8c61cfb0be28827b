#pragma once

#include <cstdint>

#include "host/iface/IFileSystem.h"
#include "host/iface/IHostContext.h"
#include "host/iface/ILogger.h"
#include "host/iface/IProgressSink.h"
#include "host/iface/IPublicKeyChecker.h"
#include "host/iface/ISettings.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// Ids of the host services that getFactoryFuncById hands out.
inline constexpr std::int32_t kFactorySettings = 1;
inline constexpr std::int32_t kFactoryFileSystem = 3;
inline constexpr std::int32_t kFactoryProgressSink = 4;
inline constexpr std::int32_t kFactoryPublicKeyChecker = 6;
inline constexpr std::int32_t kFactoryLogger = 8;

// An untyped factory; cast it to the type of its id before calling it.
using FactoryFunc = void (*)();

// id 1: the settings of the context; not owned, null when the host has none.
using SettingsFactory = ISettings* (*)(IHostContext* context);
// id 3: a new file-system object; the caller owns it; null when the host has none.
using FileSystemFactory = IFileSystem* (*)(IHostContext* context);
// id 4: a new progress sink; the caller owns it; null when the host has none.
using ProgressSinkFactory = IProgressSink* (*)(IHostContext* context);
// id 6: a new public-key checker; the caller owns it; null when the host has none.
using PublicKeyCheckerFactory = IPublicKeyChecker* (*)(IHostContext* context);
// id 8: the host logger; not owned; null when the host logs nothing.
using LoggerFactory = ILogger* (*)();

// The host's factory of an id, or null when the host offers none. Imported from the host
// library.
VOPA_PLUGIN2_IFACE_API FactoryFunc getFactoryFuncById(std::int32_t id);

// Typed look-ups of the five factories; null when the host offers none.
inline SettingsFactory getSettingsFactory() {
  return reinterpret_cast<SettingsFactory>(getFactoryFuncById(kFactorySettings));
}
inline FileSystemFactory getFileSystemFactory() {
  return reinterpret_cast<FileSystemFactory>(getFactoryFuncById(kFactoryFileSystem));
}
inline ProgressSinkFactory getProgressSinkFactory() {
  return reinterpret_cast<ProgressSinkFactory>(getFactoryFuncById(kFactoryProgressSink));
}
inline PublicKeyCheckerFactory getPublicKeyCheckerFactory() {
  return reinterpret_cast<PublicKeyCheckerFactory>(getFactoryFuncById(kFactoryPublicKeyChecker));
}
inline LoggerFactory getLoggerFactory() {
  return reinterpret_cast<LoggerFactory>(getFactoryFuncById(kFactoryLogger));
}

}  // namespace vopa::plugin2::iface
