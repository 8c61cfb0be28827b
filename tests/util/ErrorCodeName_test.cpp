/*
 * Checks that a numeric error code maps to its symbolic name and an unlisted one to a fixed text,
 * and that the stream writer puts the same name into a stream.
 */
#include "util/ErrorCodeName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace vopa::util {
namespace {

struct NameCase {
  std::int32_t code;
  const char* name;
};

// First and last code of every group, codes between listed ones, and codes outside.
TEST(ErrorCodeNameTest, NamesTheCode) {
  // 610001004 and 610001052 fall into gaps of the first group and 610401001 between two groups, so
  // a check of the outer range alone would not do. The negated code shows that the sign counts.
  const NameCase cases[] = {{0, "VOPA_OK"},
                            {610001001, "VOPA_GLOBAL_UNKNOWN"},
                            {610001002, "VOPA_GLOBAL_PRUEF_FEHLER"},
                            {610001869, "VOPA_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT"},
                            {610101200, "VOPA_TRANSFER_COM_ERROR"},
                            {610101524, "VOPA_TRANSFER_EID_NPABLOCKIERT"},
                            {610201016, "VOPA_CRYPT_ERROR_CREATE_KEY"},
                            {610201232, "VOPA_CRYPT_E_ASN1_NO_CONTENT_DATA"},
                            {610301001, "VOPA_IO_FEHLER"},
                            {610301401, "VOPA_IO_UNGUELTIGE_ZEICHEN_IN_PARAMETER"},
                            {610501001, "VOPA_PRINT_INTERNER_FEHLER"},
                            {610501015, "VOPA_PRINT_PDFCALLBACK"},
                            {610001004, "UNKNOWN_ERROR_CODE"},
                            {610001052, "UNKNOWN_ERROR_CODE"},
                            {610401001, "UNKNOWN_ERROR_CODE"},
                            {1, "UNKNOWN_ERROR_CODE"},
                            {-1, "UNKNOWN_ERROR_CODE"},
                            {-610001001, "UNKNOWN_ERROR_CODE"},
                            {INT32_MIN, "UNKNOWN_ERROR_CODE"},
                            {INT32_MAX, "UNKNOWN_ERROR_CODE"}};
  // c must stay a reference: &c - cases is the row number for the trace, and a copy would lie
  // outside the array.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    EXPECT_STREQ(errorCodeName(c.code), c.name);
  }
}

TEST(WriteErrorCodeNameTest, AppendsToTheStreamAndReturnsIt) {
  std::ostringstream out;
  out << "code = ";
  // The same stream has to come back, so that a chain of << can go on after the name.
  std::ostream& returned = writeErrorCodeName(out, 610301001);
  EXPECT_EQ(&returned, &out);
  returned << "!";
  EXPECT_EQ(out.str(), "code = VOPA_IO_FEHLER!");
}

}  // namespace
}  // namespace vopa::util
