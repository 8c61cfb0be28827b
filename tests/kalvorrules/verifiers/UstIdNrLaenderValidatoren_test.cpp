#include "kalvorrules/verifiers/UstIdNrLaenderValidatoren.h"

#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <string>

#include "kalvorrules/formats/DatumKalender.h"
#include "kalvorrules/verifiers/UstIdNrValidatorRegistry.h"

namespace kalvorrules_54_0 {
namespace {

struct Fall {
  const char* code;
  std::string national;
  bool gueltig;
};

// One row per country rule; the numbers go through the registry as the verifiers reach them.
const Fall kFaelle[] = {
    {"AT", "U12345675", true},     {"AT", "U12345670", false},
    {"AT", "12345675U", false},    {"BE", "0123456749", true},
    {"BE", "2123456749", false},                                 // first digit 2
    {"BE", "0100006109", true},    {"BE", "01000061+9", false},  // a sign is no digit
    {"FR", "00100000012", true},   {"FR", "+0100000012", false},
    {"GB", "GD+12", false},  // a sign is no digit
    {"GB", "123456782", true},     {"GB", "123456782001", true},
    {"GB", "123456782000", false},  // branch 000
    {"GB", "100000089", true},      // 1000000 lies outside the excluded ranges
    {"GB", "012345620", false},     // old scheme, but 0123456 is excluded
    {"GB", "120000020", true},      // new scheme
    {"GB", "012345662", false},     // new scheme, but 0123456 is excluded
    {"GB", "GD123", true},         {"GB", "HA500", true},
    {"GB", "GD500", false},        {"GB", "HA499", false},
    {"GB", "12345678", false},     {"XI", "123456782", true},
    {"BG", "123456786", true},    // legal entity
    {"BG", "7541010019", true},   // physical person, month code 41
    {"BG", "1234567893", true},   // foreigner
    {"BG", "1234567892", true},   // other
    {"BG", "7502300015", false},  // 30 February, and neither other sum fits
    {"DK", "12345674", true},      {"DK", "02345674", false},
    {"DE", "123456788", true},     {"DE", "123456789", false},
    {"DE", "012345679", false},  // leading 0
    {"EE", "101234568", true},     {"EE", "111234568", false},
    {"FI", "12345671", true},      {"FR", "32123456789", true},  // digit key
    {"FR", "0G123456789", true},                                 // letter key
    {"FR", "0I123456789", false},  {"FR", "00123456789", false},
    {"EL", "123456783", true},     {"IE", "1234567T", true},
    {"IE", "1A23456W", true},  // old form
    {"IE", "1234567FA", true},     {"IE", "1234567FJ", false},
    {"IE", "1+34567T", false},     {"IT", "12345670017", true},
    {"IT", "12345671205", true},   // office 120
    {"IT", "12345670007", false},  // office 000
    {"IT", "12345671017", false},  // office 101
    {"HR", "12345678903", true},   {"HR", "12345678904", false},
    {"LV", "40003512345", true},   // legal entity
    {"LV", "01018012345", true},   // person born 01.01.80
    {"LV", "32018012345", false},  // no day 32
    {"LT", "123456710", true},     {"LT", "123456789011", true},
    {"LT", "123456720", false},  // eighth digit not 1
    {"LU", "12345613", true},      {"LU", "12345614", false},
    {"MT", "12345634", true},      {"MT", "10000034", false},  // first six digits not above 100000
    {"NL", "123456782B01", true},                              // old form
    {"NL", "123456704B02", true},                              // new form only
    {"NL", "123456782B00", false},                             // suffix 00
    {"NL", "123456728+02", true},                              // new form with '+'
    {"NL", "757346716B01", true},                              // old form
    {"NL", "757346716B+1", false},                             // a sign is no digit
    {"PL", "1234567883", true},    {"PL", "1234560020", false},  // remainder 10
    {"PT", "123456789", true},     {"RO", "12345674", true},     // padded to 0012345674
    {"RO", "1234567897", true},    {"RO", "1234", false},
    {"SE", "123456780601", true},  {"SE", "123456780602", false},
    {"SK", "2022000002", true},    {"SK", "2012000002", false},  // third digit 1
    {"SI", "12345679", true},      {"SI", "02345679", false},
    {"ES", "B7654321D", true},                                  // entity letter
    {"ES", "B76543214", true},                                  // entity digit
    {"ES", "87654321X", true},                                  // personal, digit first
    {"ES", "X7654321J", true},                                  // personal, letter first
    {"ES", "J76543214", true},     {"ES", "J7654321D", false},  // J takes no letter at the end
    {"CZ", "12345679", true},                                   // legal entity
    {"CZ", "92345671", false},                                  // legal entity beginning with 9
    {"CZ", "612345670", true},                                  // special
    {"CZ", "530101123", true},                                  // old birth number, no check digit
    {"CZ", "5301+1123", false},                                 // a sign in the day
    {"CZ", "540101123", false},                                 // old birth numbers end with 53
    {"CZ", "7103191007", true},                                 // birth number
    {"CZ", "7153191001", true},                                 // month code + 50
    {"CZ", "7103191008", false},                                // not divisible by 11
    {"HU", "12345676", true},      {"CY", "10345670V", true},
    {"CY", "12345670X", false},  // 12 is no prefix, whatever the letter
    {"CY", "70345670M", false},    {"CY", "80345670O", false},
};

TEST(UstIdNrLaenderValidatoren, CheckTheNationalPartByTheCountryRule) {
  const UstIdNrValidatorRegistry& registry = UstIdNrValidatorRegistry::getInstance();
  for (const Fall& f : kFaelle) {
    const IUstIdNrValidator* validator = registry.getValidator(f.code);
    ASSERT_NE(validator, nullptr) << f.code;
    EXPECT_EQ(validator->getLaenderkuerzel(), f.code);
    EXPECT_EQ(validator->check(f.national), f.gueltig) << f.code << f.national;
  }
}

TEST(UstIdNrLaenderValidatoren, WrongLengthsAndEmptyTextsAreInvalidWithoutThrowing) {
  const UstIdNrValidatorRegistry& registry = UstIdNrValidatorRegistry::getInstance();
  for (const char* code :
       {"AT", "BE", "GB", "XI", "BG", "DK", "DE", "EE", "FI", "FR", "EL", "IE", "IT", "HR", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"}) {
    const IUstIdNrValidator& validator = *registry.getValidator(code);
    for (const std::string national : {"", "1", "1234567890123", "++++++++++++", "ABCDEFGHIJ"}) {
      EXPECT_FALSE(validator.check(national)) << code << national;
    }
  }
}

boost::gregorian::date im2030() { return boost::gregorian::date(2030, 6, 1); }

// Ten-digit birth numbers count from 1954 to the current year; 30 is allowed in 2030 only.
TEST(UstIdNrLaenderValidatoren, CzechBirthNumberYearsEndWithTheCurrentYear) {
  const IUstIdNrValidator& tschechien = *UstIdNrValidatorRegistry::getInstance().getValidator("CZ");
  const std::string geborenAm010130 = "3001010001";
  ASSERT_EQ(std::stoll(geborenAm010130) % 11, 0);
  const TodaySource vorher = setTodaySource(&im2030);
  EXPECT_TRUE(tschechien.check(geborenAm010130));
  setTodaySource(vorher);
  EXPECT_EQ(tschechien.check(geborenAm010130), getCurrentYear() % 100 >= 30);
}

TEST(UstIdNrValidatorRegistry, KnowsGreeceAsELOnlyAndMatchesCodesExactly) {
  const UstIdNrValidatorRegistry& registry = UstIdNrValidatorRegistry::getInstance();
  EXPECT_EQ(registry.getValidator("GR"), nullptr);
  EXPECT_EQ(registry.getValidator("de"), nullptr);
  EXPECT_EQ(registry.getValidator("DEU"), nullptr);
  EXPECT_EQ(registry.getValidator(""), nullptr);
  EXPECT_EQ(registry.getValidator("XI")->getLaenderkuerzel(), "XI");
  EXPECT_NE(registry.getValidator("XI"), registry.getValidator("GB"));
}

TEST(UstIdNrValidatorRegistry, ExtraGermanCheckAdmitsALeadingZero) {
  const UstIdNrValidatorRegistry& registry = UstIdNrValidatorRegistry::getInstance();
  EXPECT_FALSE(registry.getValidator("DE")->check("012345679"));
  EXPECT_TRUE(registry.getDeutschlandValidatorFuehrendeNull().check("012345679"));
  EXPECT_TRUE(registry.getDeutschlandValidatorFuehrendeNull().check("123456788"));
  EXPECT_FALSE(registry.getDeutschlandValidatorFuehrendeNull().check("123456789"));
}

}  // namespace
}  // namespace kalvorrules_54_0
