/*
 * Gives each reason for rejecting a predefined-type value its own number, so that one integer
 * carries both the type and the reason. The ids come in blocks of one hundred per name prefix: 604
 * and 601 share block 6, 1005 lies in block 10. The class holds constants and no data, so deriving
 * from it only lends the names.
 */
#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// The error ids that the predefined-type verifiers return; 0 means no error. The catalogue
// looks them up together with the type's error key.
class IFeldtypVordefiniertFehlerIds {
 public:
  virtual ~IFeldtypVordefiniertFehlerIds() = default;

  // Catalogue only: an entry with this id answers every id under its error key.
  static constexpr std::int32_t ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;
  // Lies below the first block, which starts at 101, so a test against 0 separates success from
  // every error id.
  static constexpr std::int32_t KEIN_FEHLER = 0;

  static constexpr std::int32_t BIC_FORMAL_UNGUELTIG = 101;
  static constexpr std::int32_t BIC_LAENDERCODE_UNGUELTIG = 102;

  static constexpr std::int32_t BUFANR_FORMAL_UNGUELTIG = 201;
  static constexpr std::int32_t BUFANR_UNGUELTIG = 202;

  static constexpr std::int32_t BUNDESSTEUERNUMMER_UNGUELTIG = 301;

  static constexpr std::int32_t DATUM_UNGUELTIG = 401;

  static constexpr std::int32_t EMAIL_UNGUELTIG = 501;

  // The last digit has no common meaning across blocks: the PRUEFZIFFER id is 604 here, 704 for
  // IDNR and 1005 for STNR. Compare with the constants, not with id % 100.
  static constexpr std::int32_t IBAN_FORMAL_UNGUELTIG = 601;
  static constexpr std::int32_t IBAN_LAENDERCODE_UNGUELTIG = 602;
  static constexpr std::int32_t IBAN_LANDESFORMAT_UNGUELTIG = 603;
  static constexpr std::int32_t IBAN_PRUEFZIFFER_UNGUELTIG = 604;

  static constexpr std::int32_t IDNR_FORMAL_UNGUELTIG = 701;
  static constexpr std::int32_t IDNR_ZIFFERNREGEL_VERLETZT = 702;
  static constexpr std::int32_t IDNR_LAENGE_UNGUELTIG = 703;
  static constexpr std::int32_t IDNR_PRUEFZIFFER_UNGUELTIG = 704;
  static constexpr std::int32_t IDNR_TESTNUMMER = 705;

  static constexpr std::int32_t LAENDERKUERZEL_UNGUELTIG = 801;

  // Easily confused with the DE_USTIDNR block: USTIDNR_LAENGE_DE_UNGUELTIG is 902,
  // DE_USTIDNR_LAENGE_UNGUELTIG is 1101.
  static constexpr std::int32_t USTIDNR_FORMAL_UNGUELTIG = 901;
  static constexpr std::int32_t USTIDNR_LAENGE_DE_UNGUELTIG = 902;
  static constexpr std::int32_t USTIDNR_ZU_KURZ = 903;
  static constexpr std::int32_t USTIDNR_ZU_LANG = 904;
  static constexpr std::int32_t USTIDNR_UNGUELTIG = 905;

  static constexpr std::int32_t STNR_FORMAL_UNGUELTIG = 1001;
  static constexpr std::int32_t STNR_FINANZAMT_UNGUELTIG = 1002;
  static constexpr std::int32_t STNR_BEZIRK_NULL = 1003;
  static constexpr std::int32_t STNR_NEGATIVMUSTER = 1004;
  static constexpr std::int32_t STNR_PRUEFZIFFER_UNGUELTIG = 1005;

  static constexpr std::int32_t DE_USTIDNR_LAENGE_UNGUELTIG = 1101;
  static constexpr std::int32_t DE_USTIDNR_FORMAL_UNGUELTIG = 1102;
  static constexpr std::int32_t DE_USTIDNR_UNGUELTIG = 1103;

  // Block numbers are not contiguous; this one follows block 11.
  static constexpr std::int32_t EWAZ_FORMAL_UNGUELTIG = 1601;
  static constexpr std::int32_t EWAZ_FINANZAMT_UNGUELTIG = 1602;
  static constexpr std::int32_t EWAZ_PRUEFZIFFER_UNGUELTIG = 1603;
  // Ids inside a block may have gaps as well: 1603 is followed by 1606.
  static constexpr std::int32_t EWAZ_KENNZIFFER_UNGUELTIG = 1606;

  static constexpr std::int32_t WIDNR_FORMAL_UNGUELTIG = 1701;
  static constexpr std::int32_t WIDNR_UNGUELTIG = 1702;

  // PRUEFZIFFER comes before FINANZAMT here, the reverse of the EWAZ block.
  static constexpr std::int32_t STRAFAZ_FORMAL_UNGUELTIG = 1801;
  static constexpr std::int32_t STRAFAZ_PRUEFZIFFER_UNGUELTIG = 1802;
  static constexpr std::int32_t STRAFAZ_FINANZAMT_UNGUELTIG = 1803;

  static constexpr std::int32_t WIDNRU_FORMAL_UNGUELTIG = 1901;
  static constexpr std::int32_t WIDNRU_UNGUELTIG = 1902;

  // This block has no LAENDERCODE id, so LANDESFORMAT is 2002 here but 603 in the IBAN block.
  static constexpr std::int32_t IBANINT_FORMAL_UNGUELTIG = 2001;
  static constexpr std::int32_t IBANINT_LANDESFORMAT_UNGUELTIG = 2002;
  static constexpr std::int32_t IBANINT_PRUEFZIFFER_UNGUELTIG = 2003;
};

}  // namespace kalvorrules_54_0
