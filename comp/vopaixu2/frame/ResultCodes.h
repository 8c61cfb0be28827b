#pragma once

#include "host/iface/ResultCode.h"

// The host result codes the plug-in answers, beyond the few the host interface names itself.
namespace vopa::ixu2 {

using plugin2::iface::ResultCode;

inline constexpr ResultCode kVopaOk = plugin2::iface::kVopaOk;
inline constexpr ResultCode kVopaGlobalUnknown = plugin2::iface::kVopaGlobalUnknown;
inline constexpr ResultCode kVopaGlobalPruefFehler = plugin2::iface::kVopaGlobalPruefFehler;
inline constexpr ResultCode kVopaGlobalHinweise = plugin2::iface::kVopaGlobalHinweise;
inline constexpr ResultCode kVopaGlobalIllegalState = 610001017;
inline constexpr ResultCode kVopaGlobalInternerFehler = 610001032;
inline constexpr ResultCode kVopaGlobalFunktionNichtUnterstuetzt = 610001863;
inline constexpr ResultCode kVopaIoFehler = 610301001;
inline constexpr ResultCode kVopaIoParseFehler = 610301006;
inline constexpr ResultCode kVopaIoReaderMehrfacheNutzdatenElemente = 610301109;
inline constexpr ResultCode kVopaIoDatenTeilNotFound = 610301252;

}  // namespace vopa::ixu2
