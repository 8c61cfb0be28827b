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

// Codes of the processing pipeline's checks.
inline constexpr ResultCode kVopaGlobalDatensatzZuGross = 610001026;
inline constexpr ResultCode kVopaGlobalBufaNrUnbekannt = 610001038;
inline constexpr ResultCode kVopaGlobalOeffentlicherSchluesselUngueltig =
    plugin2::iface::kVopaGlobalOeffentlicherSchluesselUngueltig;
inline constexpr ResultCode kVopaGlobalEwazLandeskuerzelUnbekannt = 610001528;
inline constexpr ResultCode kVopaGlobalNutzdatenticketsNichtEindeutig = 610001865;
inline constexpr ResultCode kVopaGlobalNutzdatenheaderEmpfaengerNichtKorrekt = 610001869;
inline constexpr ResultCode kVopaIoReaderUnerwarteteElemente = 610301106;
inline constexpr ResultCode kVopaIoReaderFormaleFehler = 610301107;
inline constexpr ResultCode kVopaIoReaderMehrfacheNutzdatenblockElemente = 610301110;
inline constexpr ResultCode kVopaIoReaderZuVieleNutzdatenblockElemente = 610301115;
inline constexpr ResultCode kVopaIoReaderRabeFehler = 610301170;
inline constexpr ResultCode kVopaIoReaderKeineRabeId = 610301171;
inline constexpr ResultCode kVopaIoReaderRabeIdUngueltig = 610301172;
inline constexpr ResultCode kVopaIoReaderRabeVerifikationsIdUngueltig = 610301173;
inline constexpr ResultCode kVopaIoReaderRabeReferenzIdUngueltig = 610301174;
inline constexpr ResultCode kVopaIoReaderRabeReferenzIdNichtErlaubt = 610301175;
inline constexpr ResultCode kVopaIoReaderRabeReferenzIdsNichtEindeutig = 610301176;
inline constexpr ResultCode kVopaIoReaderSchemaValidierungsfehler = 610301200;
inline constexpr ResultCode kVopaPrintUngueltigerDateiPfad = 610501004;

}  // namespace vopa::ixu2
