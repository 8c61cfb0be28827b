#include "util/CharInfo.h"

#include <cstddef>
#include <cstdio>
#include <iostream>

namespace vopa::util {
namespace {

constexpr std::size_t kIndexedRows = 512;

// Rows 0-511 are indexed by code point; the rest hold the code points from U+0212 upward in
// ascending order and end with an empty row. Categories and decompositions follow the Unicode
// Character Database; the case mappings are this library's own and deliberately partial.
// clang-format off
constexpr std::array<CharInfo, 921> kCharTable{{
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {0x0009, kOther, kControl, 0x09, 0, 0x0000, {}},  // <control>
    {0x000A, kOther, kControl, 0x0A, 0, 0x0000, {}},  // <control>
    {},
    {},
    {0x000D, kOther, kControl, 0x0D, 0, 0x0000, {}},  // <control>
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {0x0020, kSeparator, kSpaceSeparator, 0x20, 1, 0x0000, {}},  // SPACE
    {0x0021, kPunctuation, kOtherPunctuation, 0x21, 1, 0x0000, {}},  // EXCLAMATION MARK
    {0x0022, kPunctuation, kOtherPunctuation, 0x22, 1, 0x0000, {}},  // QUOTATION MARK
    {0x0023, kPunctuation, kOtherPunctuation, 0x23, 1, 0x0000, {}},  // NUMBER SIGN
    {0x0024, kSymbol, kCurrencySymbol, 0x24, 1, 0x0000, {}},  // DOLLAR SIGN
    {0x0025, kPunctuation, kOtherPunctuation, 0x25, 1, 0x0000, {}},  // PERCENT SIGN
    {0x0026, kPunctuation, kOtherPunctuation, 0x26, 1, 0x0000, {}},  // AMPERSAND
    {0x0027, kPunctuation, kOtherPunctuation, 0x27, 1, 0x0000, {}},  // APOSTROPHE
    {0x0028, kPunctuation, kOpenPunctuation, 0x28, 1, 0x0000, {}},  // LEFT PARENTHESIS
    {0x0029, kPunctuation, kClosePunctuation, 0x29, 1, 0x0000, {}},  // RIGHT PARENTHESIS
    {0x002A, kPunctuation, kOtherPunctuation, 0x2A, 1, 0x0000, {}},  // ASTERISK
    {0x002B, kSymbol, kMathSymbol, 0x2B, 1, 0x0000, {}},  // PLUS SIGN
    {0x002C, kPunctuation, kOtherPunctuation, 0x2C, 1, 0x0000, {}},  // COMMA
    {0x002D, kPunctuation, kDashPunctuation, 0x2D, 1, 0x0000, {}},  // HYPHEN-MINUS
    {0x002E, kPunctuation, kOtherPunctuation, 0x2E, 1, 0x0000, {}},  // FULL STOP
    {0x002F, kPunctuation, kOtherPunctuation, 0x2F, 1, 0x0000, {}},  // SOLIDUS
    {0x0030, kNumber, kDecimalNumber, 0x30, 1, 0x0000, {}},  // DIGIT ZERO
    {0x0031, kNumber, kDecimalNumber, 0x31, 1, 0x0000, {}},  // DIGIT ONE
    {0x0032, kNumber, kDecimalNumber, 0x32, 1, 0x0000, {}},  // DIGIT TWO
    {0x0033, kNumber, kDecimalNumber, 0x33, 1, 0x0000, {}},  // DIGIT THREE
    {0x0034, kNumber, kDecimalNumber, 0x34, 1, 0x0000, {}},  // DIGIT FOUR
    {0x0035, kNumber, kDecimalNumber, 0x35, 1, 0x0000, {}},  // DIGIT FIVE
    {0x0036, kNumber, kDecimalNumber, 0x36, 1, 0x0000, {}},  // DIGIT SIX
    {0x0037, kNumber, kDecimalNumber, 0x37, 1, 0x0000, {}},  // DIGIT SEVEN
    {0x0038, kNumber, kDecimalNumber, 0x38, 1, 0x0000, {}},  // DIGIT EIGHT
    {0x0039, kNumber, kDecimalNumber, 0x39, 1, 0x0000, {}},  // DIGIT NINE
    {0x003A, kPunctuation, kOtherPunctuation, 0x3A, 1, 0x0000, {}},  // COLON
    {0x003B, kPunctuation, kOtherPunctuation, 0x3B, 1, 0x0000, {}},  // SEMICOLON
    {0x003C, kSymbol, kMathSymbol, 0x3C, 1, 0x0000, {}},  // LESS-THAN SIGN
    {0x003D, kSymbol, kMathSymbol, 0x3D, 1, 0x0000, {}},  // EQUALS SIGN
    {0x003E, kSymbol, kMathSymbol, 0x3E, 1, 0x0000, {}},  // GREATER-THAN SIGN
    {0x003F, kPunctuation, kOtherPunctuation, 0x3F, 1, 0x0000, {}},  // QUESTION MARK
    {0x0040, kPunctuation, kOtherPunctuation, 0x40, 1, 0x0000, {}},  // COMMERCIAL AT
    {0x0041, kLetter, kUppercaseLetter, 0x41, 1, 0x0061, {}},  // LATIN CAPITAL LETTER A
    {0x0042, kLetter, kUppercaseLetter, 0x42, 1, 0x0062, {}},  // LATIN CAPITAL LETTER B
    {0x0043, kLetter, kUppercaseLetter, 0x43, 1, 0x0063, {}},  // LATIN CAPITAL LETTER C
    {0x0044, kLetter, kUppercaseLetter, 0x44, 1, 0x0064, {}},  // LATIN CAPITAL LETTER D
    {0x0045, kLetter, kUppercaseLetter, 0x45, 1, 0x0065, {}},  // LATIN CAPITAL LETTER E
    {0x0046, kLetter, kUppercaseLetter, 0x46, 1, 0x0066, {}},  // LATIN CAPITAL LETTER F
    {0x0047, kLetter, kUppercaseLetter, 0x47, 1, 0x0067, {}},  // LATIN CAPITAL LETTER G
    {0x0048, kLetter, kUppercaseLetter, 0x48, 1, 0x0068, {}},  // LATIN CAPITAL LETTER H
    {0x0049, kLetter, kUppercaseLetter, 0x49, 1, 0x0069, {}},  // LATIN CAPITAL LETTER I
    {0x004A, kLetter, kUppercaseLetter, 0x4A, 1, 0x006A, {}},  // LATIN CAPITAL LETTER J
    {0x004B, kLetter, kUppercaseLetter, 0x4B, 1, 0x006B, {}},  // LATIN CAPITAL LETTER K
    {0x004C, kLetter, kUppercaseLetter, 0x4C, 1, 0x006C, {}},  // LATIN CAPITAL LETTER L
    {0x004D, kLetter, kUppercaseLetter, 0x4D, 1, 0x006D, {}},  // LATIN CAPITAL LETTER M
    {0x004E, kLetter, kUppercaseLetter, 0x4E, 1, 0x006E, {}},  // LATIN CAPITAL LETTER N
    {0x004F, kLetter, kUppercaseLetter, 0x4F, 1, 0x006F, {}},  // LATIN CAPITAL LETTER O
    {0x0050, kLetter, kUppercaseLetter, 0x50, 1, 0x0070, {}},  // LATIN CAPITAL LETTER P
    {0x0051, kLetter, kUppercaseLetter, 0x51, 1, 0x0071, {}},  // LATIN CAPITAL LETTER Q
    {0x0052, kLetter, kUppercaseLetter, 0x52, 1, 0x0072, {}},  // LATIN CAPITAL LETTER R
    {0x0053, kLetter, kUppercaseLetter, 0x53, 1, 0x0073, {}},  // LATIN CAPITAL LETTER S
    {0x0054, kLetter, kUppercaseLetter, 0x54, 1, 0x0074, {}},  // LATIN CAPITAL LETTER T
    {0x0055, kLetter, kUppercaseLetter, 0x55, 1, 0x0075, {}},  // LATIN CAPITAL LETTER U
    {0x0056, kLetter, kUppercaseLetter, 0x56, 1, 0x0076, {}},  // LATIN CAPITAL LETTER V
    {0x0057, kLetter, kUppercaseLetter, 0x57, 1, 0x0077, {}},  // LATIN CAPITAL LETTER W
    {0x0058, kLetter, kUppercaseLetter, 0x58, 1, 0x0078, {}},  // LATIN CAPITAL LETTER X
    {0x0059, kLetter, kUppercaseLetter, 0x59, 1, 0x0079, {}},  // LATIN CAPITAL LETTER Y
    {0x005A, kLetter, kUppercaseLetter, 0x5A, 1, 0x007A, {}},  // LATIN CAPITAL LETTER Z
    {0x005B, kPunctuation, kOpenPunctuation, 0x5B, 1, 0x0000, {}},  // LEFT SQUARE BRACKET
    {0x005C, kPunctuation, kOtherPunctuation, 0x5C, 1, 0x0000, {}},  // REVERSE SOLIDUS
    {0x005D, kPunctuation, kClosePunctuation, 0x5D, 1, 0x0000, {}},  // RIGHT SQUARE BRACKET
    {0x005E, kSymbol, kModifierSymbol, 0x5E, 1, 0x0000, {}},  // CIRCUMFLEX ACCENT
    {0x005F, kPunctuation, kConnectorPunctuation, 0x5F, 1, 0x0000, {}},  // LOW LINE
    {0x0060, kSymbol, kModifierSymbol, 0x60, 1, 0x0000, {}},  // GRAVE ACCENT
    {0x0061, kLetter, kLowercaseLetter, 0x61, 1, 0x0041, {}},  // LATIN SMALL LETTER A
    {0x0062, kLetter, kLowercaseLetter, 0x62, 1, 0x0042, {}},  // LATIN SMALL LETTER B
    {0x0063, kLetter, kLowercaseLetter, 0x63, 1, 0x0043, {}},  // LATIN SMALL LETTER C
    {0x0064, kLetter, kLowercaseLetter, 0x64, 1, 0x0044, {}},  // LATIN SMALL LETTER D
    {0x0065, kLetter, kLowercaseLetter, 0x65, 1, 0x0045, {}},  // LATIN SMALL LETTER E
    {0x0066, kLetter, kLowercaseLetter, 0x66, 1, 0x0046, {}},  // LATIN SMALL LETTER F
    {0x0067, kLetter, kLowercaseLetter, 0x67, 1, 0x0047, {}},  // LATIN SMALL LETTER G
    {0x0068, kLetter, kLowercaseLetter, 0x68, 1, 0x0048, {}},  // LATIN SMALL LETTER H
    {0x0069, kLetter, kLowercaseLetter, 0x69, 1, 0x0049, {}},  // LATIN SMALL LETTER I
    {0x006A, kLetter, kLowercaseLetter, 0x6A, 1, 0x004A, {}},  // LATIN SMALL LETTER J
    {0x006B, kLetter, kLowercaseLetter, 0x6B, 1, 0x004B, {}},  // LATIN SMALL LETTER K
    {0x006C, kLetter, kLowercaseLetter, 0x6C, 1, 0x004C, {}},  // LATIN SMALL LETTER L
    {0x006D, kLetter, kLowercaseLetter, 0x6D, 1, 0x004D, {}},  // LATIN SMALL LETTER M
    {0x006E, kLetter, kLowercaseLetter, 0x6E, 1, 0x004E, {}},  // LATIN SMALL LETTER N
    {0x006F, kLetter, kLowercaseLetter, 0x6F, 1, 0x004F, {}},  // LATIN SMALL LETTER O
    {0x0070, kLetter, kLowercaseLetter, 0x70, 1, 0x0050, {}},  // LATIN SMALL LETTER P
    {0x0071, kLetter, kLowercaseLetter, 0x71, 1, 0x0051, {}},  // LATIN SMALL LETTER Q
    {0x0072, kLetter, kLowercaseLetter, 0x72, 1, 0x0052, {}},  // LATIN SMALL LETTER R
    {0x0073, kLetter, kLowercaseLetter, 0x73, 1, 0x0053, {}},  // LATIN SMALL LETTER S
    {0x0074, kLetter, kLowercaseLetter, 0x74, 1, 0x0054, {}},  // LATIN SMALL LETTER T
    {0x0075, kLetter, kLowercaseLetter, 0x75, 1, 0x0055, {}},  // LATIN SMALL LETTER U
    {0x0076, kLetter, kLowercaseLetter, 0x76, 1, 0x0056, {}},  // LATIN SMALL LETTER V
    {0x0077, kLetter, kLowercaseLetter, 0x77, 1, 0x0057, {}},  // LATIN SMALL LETTER W
    {0x0078, kLetter, kLowercaseLetter, 0x78, 1, 0x0058, {}},  // LATIN SMALL LETTER X
    {0x0079, kLetter, kLowercaseLetter, 0x79, 1, 0x0059, {}},  // LATIN SMALL LETTER Y
    {0x007A, kLetter, kLowercaseLetter, 0x7A, 1, 0x005A, {}},  // LATIN SMALL LETTER Z
    {0x007B, kPunctuation, kOpenPunctuation, 0x7B, 1, 0x0000, {}},  // LEFT CURLY BRACKET
    {0x007C, kSymbol, kMathSymbol, 0x7C, 1, 0x0000, {}},  // VERTICAL LINE
    {0x007D, kPunctuation, kClosePunctuation, 0x7D, 1, 0x0000, {}},  // RIGHT CURLY BRACKET
    {0x007E, kSymbol, kMathSymbol, 0x7E, 1, 0x0000, {}},  // TILDE
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {0x00A0, kSeparator, kSpaceSeparator, 0xA0, 0, 0x0000, {}},  // NO-BREAK SPACE
    {0x00A1, kPunctuation, kOtherPunctuation, 0xA1, 1, 0x0000, {}},  // INVERTED EXCLAMATION MARK
    {0x00A2, kSymbol, kCurrencySymbol, 0xA2, 1, 0x0000, {}},  // CENT SIGN
    {0x00A3, kSymbol, kCurrencySymbol, 0xA3, 1, 0x0000, {}},  // POUND SIGN
    {0x00A4, kSymbol, kCurrencySymbol, 0x00, 0, 0x0000, {}},  // CURRENCY SIGN
    {0x00A5, kSymbol, kCurrencySymbol, 0xA5, 1, 0x0000, {}},  // YEN SIGN
    {0x00A6, kSymbol, kOtherSymbol, 0x00, 0, 0x0000, {}},  // BROKEN BAR
    {0x00A7, kPunctuation, kOtherPunctuation, 0xA7, 1, 0x0000, {}},  // SECTION SIGN
    {0x00A8, kSymbol, kModifierSymbol, 0x00, 0, 0x0000, {}},  // DIAERESIS
    {0x00A9, kSymbol, kOtherSymbol, 0xA9, 0, 0x0000, {}},  // COPYRIGHT SIGN
    {0x00AA, kLetter, kOtherLetter, 0xAA, 1, 0x0000, {}},  // FEMININE ORDINAL INDICATOR
    {0x00AB, kPunctuation, kInitialPunctuation, 0xAB, 1, 0x0000, {}},  // LEFT-POINTING DOUBLE ANGLE QUOTATION MARK
    {0x00AC, kSymbol, kMathSymbol, 0xAC, 1, 0x0000, {}},  // NOT SIGN
    {},
    {0x00AE, kSymbol, kOtherSymbol, 0xAE, 1, 0x0000, {}},  // REGISTERED SIGN
    {0x00AF, kSymbol, kModifierSymbol, 0xAF, 1, 0x0000, {}},  // MACRON
    {0x00B0, kSymbol, kOtherSymbol, 0xB0, 1, 0x0000, {}},  // DEGREE SIGN
    {0x00B1, kSymbol, kMathSymbol, 0xB1, 1, 0x0000, {}},  // PLUS-MINUS SIGN
    {0x00B2, kNumber, kOtherNumber, 0xB2, 1, 0x0000, {}},  // SUPERSCRIPT TWO
    {0x00B3, kNumber, kOtherNumber, 0xB3, 1, 0x0000, {}},  // SUPERSCRIPT THREE
    {0x00B4, kSymbol, kModifierSymbol, 0x00, 0, 0x0000, {}},  // ACUTE ACCENT
    {0x00B5, kLetter, kLowercaseLetter, 0xB5, 1, 0x0000, {}},  // MICRO SIGN
    {0x00B6, kPunctuation, kOtherPunctuation, 0xB6, 0, 0x0000, {}},  // PILCROW SIGN
    {0x00B7, kPunctuation, kOtherPunctuation, 0xB7, 0, 0x0000, {}},  // MIDDLE DOT
    {0x00B8, kSymbol, kModifierSymbol, 0x00, 0, 0x0000, {}},  // CEDILLA
    {0x00B9, kNumber, kOtherNumber, 0xB9, 1, 0x0000, {}},  // SUPERSCRIPT ONE
    {0x00BA, kLetter, kOtherLetter, 0xBA, 1, 0x0000, {}},  // MASCULINE ORDINAL INDICATOR
    {0x00BB, kPunctuation, kFinalPunctuation, 0xBB, 1, 0x0000, {}},  // RIGHT-POINTING DOUBLE ANGLE QUOTATION MARK
    {0x00BC, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // VULGAR FRACTION ONE QUARTER
    {0x00BD, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // VULGAR FRACTION ONE HALF
    {0x00BE, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // VULGAR FRACTION THREE QUARTERS
    {0x00BF, kPunctuation, kOtherPunctuation, 0xBF, 1, 0x0000, {}},  // INVERTED QUESTION MARK
    {0x00C0, kLetter, kUppercaseLetter, 0xC0, 1, 0x00E0, {0x41, 0xCC, 0x80}},  // LATIN CAPITAL LETTER A WITH GRAVE
    {0x00C1, kLetter, kUppercaseLetter, 0xC1, 1, 0x00E1, {0x41, 0xCC, 0x81}},  // LATIN CAPITAL LETTER A WITH ACUTE
    {0x00C2, kLetter, kUppercaseLetter, 0xC2, 1, 0x00E2, {0x41, 0xCC, 0x82}},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX
    {0x00C3, kLetter, kUppercaseLetter, 0xC3, 1, 0x00E3, {0x41, 0xCC, 0x83}},  // LATIN CAPITAL LETTER A WITH TILDE
    {0x00C4, kLetter, kUppercaseLetter, 0xC4, 1, 0x00E4, {0x41, 0xCC, 0x88}},  // LATIN CAPITAL LETTER A WITH DIAERESIS
    {0x00C5, kLetter, kUppercaseLetter, 0xC5, 1, 0x00E5, {0x41, 0xCC, 0x8A}},  // LATIN CAPITAL LETTER A WITH RING ABOVE
    {0x00C6, kLetter, kUppercaseLetter, 0xC6, 1, 0x00E6, {}},  // LATIN CAPITAL LETTER AE
    {0x00C7, kLetter, kUppercaseLetter, 0xC7, 1, 0x00E7, {0x43, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER C WITH CEDILLA
    {0x00C8, kLetter, kUppercaseLetter, 0xC8, 1, 0x00E8, {0x45, 0xCC, 0x80}},  // LATIN CAPITAL LETTER E WITH GRAVE
    {0x00C9, kLetter, kUppercaseLetter, 0xC9, 1, 0x00E9, {0x45, 0xCC, 0x81}},  // LATIN CAPITAL LETTER E WITH ACUTE
    {0x00CA, kLetter, kUppercaseLetter, 0xCA, 1, 0x00EA, {0x45, 0xCC, 0x82}},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX
    {0x00CB, kLetter, kUppercaseLetter, 0xCB, 1, 0x00EB, {0x45, 0xCC, 0x88}},  // LATIN CAPITAL LETTER E WITH DIAERESIS
    {0x00CC, kLetter, kUppercaseLetter, 0xCC, 1, 0x00EC, {0x49, 0xCC, 0x80}},  // LATIN CAPITAL LETTER I WITH GRAVE
    {0x00CD, kLetter, kUppercaseLetter, 0xCD, 1, 0x00ED, {0x49, 0xCC, 0x81}},  // LATIN CAPITAL LETTER I WITH ACUTE
    {0x00CE, kLetter, kUppercaseLetter, 0xCE, 1, 0x00EE, {0x49, 0xCC, 0x82}},  // LATIN CAPITAL LETTER I WITH CIRCUMFLEX
    {0x00CF, kLetter, kUppercaseLetter, 0xCF, 1, 0x00EF, {0x49, 0xCC, 0x88}},  // LATIN CAPITAL LETTER I WITH DIAERESIS
    {0x00D0, kLetter, kUppercaseLetter, 0xD0, 1, 0x00F0, {}},  // LATIN CAPITAL LETTER ETH
    {0x00D1, kLetter, kUppercaseLetter, 0xD1, 1, 0x00F1, {0x4E, 0xCC, 0x83}},  // LATIN CAPITAL LETTER N WITH TILDE
    {0x00D2, kLetter, kUppercaseLetter, 0xD2, 1, 0x00F2, {0x4F, 0xCC, 0x80}},  // LATIN CAPITAL LETTER O WITH GRAVE
    {0x00D3, kLetter, kUppercaseLetter, 0xD3, 1, 0x00F3, {0x4F, 0xCC, 0x81}},  // LATIN CAPITAL LETTER O WITH ACUTE
    {0x00D4, kLetter, kUppercaseLetter, 0xD4, 1, 0x00F4, {0x4F, 0xCC, 0x82}},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX
    {0x00D5, kLetter, kUppercaseLetter, 0xD5, 1, 0x00F5, {0x4F, 0xCC, 0x83}},  // LATIN CAPITAL LETTER O WITH TILDE
    {0x00D6, kLetter, kUppercaseLetter, 0xD6, 1, 0x00F6, {0x4F, 0xCC, 0x88}},  // LATIN CAPITAL LETTER O WITH DIAERESIS
    {0x00D7, kSymbol, kMathSymbol, 0xD7, 1, 0x0000, {}},  // MULTIPLICATION SIGN
    {0x00D8, kLetter, kUppercaseLetter, 0xD8, 1, 0x00F8, {}},  // LATIN CAPITAL LETTER O WITH STROKE
    {0x00D9, kLetter, kUppercaseLetter, 0xD9, 1, 0x00F9, {0x55, 0xCC, 0x80}},  // LATIN CAPITAL LETTER U WITH GRAVE
    {0x00DA, kLetter, kUppercaseLetter, 0xDA, 1, 0x00FA, {0x55, 0xCC, 0x81}},  // LATIN CAPITAL LETTER U WITH ACUTE
    {0x00DB, kLetter, kUppercaseLetter, 0xDB, 1, 0x00FB, {0x55, 0xCC, 0x82}},  // LATIN CAPITAL LETTER U WITH CIRCUMFLEX
    {0x00DC, kLetter, kUppercaseLetter, 0xDC, 1, 0x00FC, {0x55, 0xCC, 0x88}},  // LATIN CAPITAL LETTER U WITH DIAERESIS
    {0x00DD, kLetter, kUppercaseLetter, 0xDD, 1, 0x00FD, {0x59, 0xCC, 0x81}},  // LATIN CAPITAL LETTER Y WITH ACUTE
    {0x00DE, kLetter, kUppercaseLetter, 0xDE, 1, 0x00FE, {}},  // LATIN CAPITAL LETTER THORN
    {0x00DF, kLetter, kLowercaseLetter, 0xDF, 1, 0x0000, {}},  // LATIN SMALL LETTER SHARP S
    {0x00E0, kLetter, kLowercaseLetter, 0xE0, 1, 0x00C0, {0x61, 0xCC, 0x80}},  // LATIN SMALL LETTER A WITH GRAVE
    {0x00E1, kLetter, kLowercaseLetter, 0xE1, 1, 0x00C1, {0x61, 0xCC, 0x81}},  // LATIN SMALL LETTER A WITH ACUTE
    {0x00E2, kLetter, kLowercaseLetter, 0xE2, 1, 0x00C2, {0x61, 0xCC, 0x82}},  // LATIN SMALL LETTER A WITH CIRCUMFLEX
    {0x00E3, kLetter, kLowercaseLetter, 0xE3, 1, 0x00C3, {0x61, 0xCC, 0x83}},  // LATIN SMALL LETTER A WITH TILDE
    {0x00E4, kLetter, kLowercaseLetter, 0xE4, 1, 0x00C4, {0x61, 0xCC, 0x88}},  // LATIN SMALL LETTER A WITH DIAERESIS
    {0x00E5, kLetter, kLowercaseLetter, 0xE5, 1, 0x00C5, {0x61, 0xCC, 0x8A}},  // LATIN SMALL LETTER A WITH RING ABOVE
    {0x00E6, kLetter, kLowercaseLetter, 0xE6, 1, 0x00C6, {}},  // LATIN SMALL LETTER AE
    {0x00E7, kLetter, kLowercaseLetter, 0xE7, 1, 0x00C7, {0x63, 0xCC, 0xA7}},  // LATIN SMALL LETTER C WITH CEDILLA
    {0x00E8, kLetter, kLowercaseLetter, 0xE8, 1, 0x00C8, {0x65, 0xCC, 0x80}},  // LATIN SMALL LETTER E WITH GRAVE
    {0x00E9, kLetter, kLowercaseLetter, 0xE9, 1, 0x00C9, {0x65, 0xCC, 0x81}},  // LATIN SMALL LETTER E WITH ACUTE
    {0x00EA, kLetter, kLowercaseLetter, 0xEA, 1, 0x00CA, {0x65, 0xCC, 0x82}},  // LATIN SMALL LETTER E WITH CIRCUMFLEX
    {0x00EB, kLetter, kLowercaseLetter, 0xEB, 1, 0x00CB, {0x65, 0xCC, 0x88}},  // LATIN SMALL LETTER E WITH DIAERESIS
    {0x00EC, kLetter, kLowercaseLetter, 0xEC, 1, 0x00CC, {0x69, 0xCC, 0x80}},  // LATIN SMALL LETTER I WITH GRAVE
    {0x00ED, kLetter, kLowercaseLetter, 0xED, 1, 0x00CD, {0x69, 0xCC, 0x81}},  // LATIN SMALL LETTER I WITH ACUTE
    {0x00EE, kLetter, kLowercaseLetter, 0xEE, 1, 0x00CE, {0x69, 0xCC, 0x82}},  // LATIN SMALL LETTER I WITH CIRCUMFLEX
    {0x00EF, kLetter, kLowercaseLetter, 0xEF, 1, 0x00CF, {0x69, 0xCC, 0x88}},  // LATIN SMALL LETTER I WITH DIAERESIS
    {0x00F0, kLetter, kLowercaseLetter, 0xF0, 1, 0x00D0, {}},  // LATIN SMALL LETTER ETH
    {0x00F1, kLetter, kLowercaseLetter, 0xF1, 1, 0x00D1, {0x6E, 0xCC, 0x83}},  // LATIN SMALL LETTER N WITH TILDE
    {0x00F2, kLetter, kLowercaseLetter, 0xF2, 1, 0x00D2, {0x6F, 0xCC, 0x80}},  // LATIN SMALL LETTER O WITH GRAVE
    {0x00F3, kLetter, kLowercaseLetter, 0xF3, 1, 0x00D3, {0x6F, 0xCC, 0x81}},  // LATIN SMALL LETTER O WITH ACUTE
    {0x00F4, kLetter, kLowercaseLetter, 0xF4, 1, 0x00D4, {0x6F, 0xCC, 0x82}},  // LATIN SMALL LETTER O WITH CIRCUMFLEX
    {0x00F5, kLetter, kLowercaseLetter, 0xF5, 1, 0x00D5, {0x6F, 0xCC, 0x83}},  // LATIN SMALL LETTER O WITH TILDE
    {0x00F6, kLetter, kLowercaseLetter, 0xF6, 1, 0x00D6, {0x6F, 0xCC, 0x88}},  // LATIN SMALL LETTER O WITH DIAERESIS
    {0x00F7, kSymbol, kMathSymbol, 0xF7, 1, 0x0000, {}},  // DIVISION SIGN
    {0x00F8, kLetter, kLowercaseLetter, 0xF8, 1, 0x00D8, {}},  // LATIN SMALL LETTER O WITH STROKE
    {0x00F9, kLetter, kLowercaseLetter, 0xF9, 1, 0x00D9, {0x75, 0xCC, 0x80}},  // LATIN SMALL LETTER U WITH GRAVE
    {0x00FA, kLetter, kLowercaseLetter, 0xFA, 1, 0x00DA, {0x75, 0xCC, 0x81}},  // LATIN SMALL LETTER U WITH ACUTE
    {0x00FB, kLetter, kLowercaseLetter, 0xFB, 1, 0x00DB, {0x75, 0xCC, 0x82}},  // LATIN SMALL LETTER U WITH CIRCUMFLEX
    {0x00FC, kLetter, kLowercaseLetter, 0xFC, 1, 0x00DC, {0x75, 0xCC, 0x88}},  // LATIN SMALL LETTER U WITH DIAERESIS
    {0x00FD, kLetter, kLowercaseLetter, 0xFD, 1, 0x00DD, {0x79, 0xCC, 0x81}},  // LATIN SMALL LETTER Y WITH ACUTE
    {0x00FE, kLetter, kLowercaseLetter, 0xFE, 1, 0x00DE, {}},  // LATIN SMALL LETTER THORN
    {0x00FF, kLetter, kLowercaseLetter, 0xFF, 1, 0x0178, {0x79, 0xCC, 0x88}},  // LATIN SMALL LETTER Y WITH DIAERESIS
    {0x0100, kLetter, kUppercaseLetter, 0x00, 0, 0x0101, {0x41, 0xCC, 0x84}},  // LATIN CAPITAL LETTER A WITH MACRON
    {0x0101, kLetter, kLowercaseLetter, 0x00, 0, 0x0100, {0x61, 0xCC, 0x84}},  // LATIN SMALL LETTER A WITH MACRON
    {0x0102, kLetter, kUppercaseLetter, 0x00, 0, 0x0103, {0x41, 0xCC, 0x86}},  // LATIN CAPITAL LETTER A WITH BREVE
    {0x0103, kLetter, kLowercaseLetter, 0x00, 0, 0x0102, {0x61, 0xCC, 0x86}},  // LATIN SMALL LETTER A WITH BREVE
    {0x0104, kLetter, kUppercaseLetter, 0x00, 0, 0x0105, {0x41, 0xCC, 0xA8}},  // LATIN CAPITAL LETTER A WITH OGONEK
    {0x0105, kLetter, kLowercaseLetter, 0x00, 0, 0x0104, {0x61, 0xCC, 0xA8}},  // LATIN SMALL LETTER A WITH OGONEK
    {0x0106, kLetter, kUppercaseLetter, 0x00, 0, 0x0107, {0x43, 0xCC, 0x81}},  // LATIN CAPITAL LETTER C WITH ACUTE
    {0x0107, kLetter, kLowercaseLetter, 0x00, 0, 0x0106, {0x63, 0xCC, 0x81}},  // LATIN SMALL LETTER C WITH ACUTE
    {0x0108, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0x43, 0xCC, 0x82}},  // LATIN CAPITAL LETTER C WITH CIRCUMFLEX
    {0x0109, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0x63, 0xCC, 0x82}},  // LATIN SMALL LETTER C WITH CIRCUMFLEX
    {0x010A, kLetter, kUppercaseLetter, 0x00, 0, 0x010B, {0x43, 0xCC, 0x87}},  // LATIN CAPITAL LETTER C WITH DOT ABOVE
    {0x010B, kLetter, kLowercaseLetter, 0x00, 0, 0x010A, {0x63, 0xCC, 0x87}},  // LATIN SMALL LETTER C WITH DOT ABOVE
    {0x010C, kLetter, kUppercaseLetter, 0x00, 0, 0x010D, {0x43, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER C WITH CARON
    {0x010D, kLetter, kLowercaseLetter, 0x00, 0, 0x010C, {0x63, 0xCC, 0x8C}},  // LATIN SMALL LETTER C WITH CARON
    {0x010E, kLetter, kUppercaseLetter, 0x00, 0, 0x010F, {0x44, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER D WITH CARON
    {0x010F, kLetter, kLowercaseLetter, 0x00, 0, 0x010E, {0x64, 0xCC, 0x8C}},  // LATIN SMALL LETTER D WITH CARON
    {0x0110, kLetter, kUppercaseLetter, 0x00, 0, 0x0111, {}},  // LATIN CAPITAL LETTER D WITH STROKE
    {0x0111, kLetter, kLowercaseLetter, 0x00, 0, 0x0110, {}},  // LATIN SMALL LETTER D WITH STROKE
    {0x0112, kLetter, kUppercaseLetter, 0x00, 0, 0x0113, {0x45, 0xCC, 0x84}},  // LATIN CAPITAL LETTER E WITH MACRON
    {0x0113, kLetter, kLowercaseLetter, 0x00, 0, 0x0112, {0x65, 0xCC, 0x84}},  // LATIN SMALL LETTER E WITH MACRON
    {0x0114, kLetter, kUppercaseLetter, 0x00, 0, 0x0115, {0x45, 0xCC, 0x86}},  // LATIN CAPITAL LETTER E WITH BREVE
    {0x0115, kLetter, kLowercaseLetter, 0x00, 0, 0x0114, {0x65, 0xCC, 0x86}},  // LATIN SMALL LETTER E WITH BREVE
    {0x0116, kLetter, kUppercaseLetter, 0x00, 0, 0x0117, {0x45, 0xCC, 0x87}},  // LATIN CAPITAL LETTER E WITH DOT ABOVE
    {0x0117, kLetter, kLowercaseLetter, 0x00, 0, 0x0116, {0x65, 0xCC, 0x87}},  // LATIN SMALL LETTER E WITH DOT ABOVE
    {0x0118, kLetter, kUppercaseLetter, 0x00, 0, 0x0119, {0x45, 0xCC, 0xA8}},  // LATIN CAPITAL LETTER E WITH OGONEK
    {0x0119, kLetter, kLowercaseLetter, 0x00, 0, 0x0118, {0x65, 0xCC, 0xA8}},  // LATIN SMALL LETTER E WITH OGONEK
    {0x011A, kLetter, kUppercaseLetter, 0x00, 0, 0x011B, {0x45, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER E WITH CARON
    {0x011B, kLetter, kLowercaseLetter, 0x00, 0, 0x011A, {0x65, 0xCC, 0x8C}},  // LATIN SMALL LETTER E WITH CARON
    {0x011C, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0x47, 0xCC, 0x82}},  // LATIN CAPITAL LETTER G WITH CIRCUMFLEX
    {0x011D, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0x67, 0xCC, 0x82}},  // LATIN SMALL LETTER G WITH CIRCUMFLEX
    {0x011E, kLetter, kUppercaseLetter, 0x00, 0, 0x011F, {0x47, 0xCC, 0x86}},  // LATIN CAPITAL LETTER G WITH BREVE
    {0x011F, kLetter, kLowercaseLetter, 0x00, 0, 0x011E, {0x67, 0xCC, 0x86}},  // LATIN SMALL LETTER G WITH BREVE
    {0x0120, kLetter, kUppercaseLetter, 0x00, 0, 0x0121, {0x47, 0xCC, 0x87}},  // LATIN CAPITAL LETTER G WITH DOT ABOVE
    {0x0121, kLetter, kLowercaseLetter, 0x00, 0, 0x0120, {0x67, 0xCC, 0x87}},  // LATIN SMALL LETTER G WITH DOT ABOVE
    {0x0122, kLetter, kUppercaseLetter, 0x00, 0, 0x0123, {0x47, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER G WITH CEDILLA
    {0x0123, kLetter, kLowercaseLetter, 0x00, 0, 0x0122, {0x67, 0xCC, 0xA7}},  // LATIN SMALL LETTER G WITH CEDILLA
    {0x0124, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0x48, 0xCC, 0x82}},  // LATIN CAPITAL LETTER H WITH CIRCUMFLEX
    {0x0125, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0x68, 0xCC, 0x82}},  // LATIN SMALL LETTER H WITH CIRCUMFLEX
    {0x0126, kLetter, kUppercaseLetter, 0x00, 0, 0x0127, {}},  // LATIN CAPITAL LETTER H WITH STROKE
    {0x0127, kLetter, kLowercaseLetter, 0x00, 0, 0x0126, {}},  // LATIN SMALL LETTER H WITH STROKE
    {0x0128, kLetter, kUppercaseLetter, 0x00, 0, 0x0129, {0x49, 0xCC, 0x83}},  // LATIN CAPITAL LETTER I WITH TILDE
    {0x0129, kLetter, kLowercaseLetter, 0x00, 0, 0x0128, {0x69, 0xCC, 0x83}},  // LATIN SMALL LETTER I WITH TILDE
    {0x012A, kLetter, kUppercaseLetter, 0x00, 0, 0x012B, {0x49, 0xCC, 0x84}},  // LATIN CAPITAL LETTER I WITH MACRON
    {0x012B, kLetter, kLowercaseLetter, 0x00, 0, 0x012A, {0x69, 0xCC, 0x84}},  // LATIN SMALL LETTER I WITH MACRON
    {0x012C, kLetter, kUppercaseLetter, 0x00, 0, 0x012D, {0x49, 0xCC, 0x86}},  // LATIN CAPITAL LETTER I WITH BREVE
    {0x012D, kLetter, kLowercaseLetter, 0x00, 0, 0x012C, {0x69, 0xCC, 0x86}},  // LATIN SMALL LETTER I WITH BREVE
    {0x012E, kLetter, kUppercaseLetter, 0x00, 0, 0x012F, {0x49, 0xCC, 0xA8}},  // LATIN CAPITAL LETTER I WITH OGONEK
    {0x012F, kLetter, kLowercaseLetter, 0x00, 0, 0x012E, {0x69, 0xCC, 0xA8}},  // LATIN SMALL LETTER I WITH OGONEK
    {0x0130, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0x49, 0xCC, 0x87}},  // LATIN CAPITAL LETTER I WITH DOT ABOVE
    {0x0131, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // LATIN SMALL LETTER DOTLESS I
    {0x0132, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // LATIN CAPITAL LIGATURE IJ
    {0x0133, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // LATIN SMALL LIGATURE IJ
    {0x0134, kLetter, kUppercaseLetter, 0x00, 0, 0x0135, {0x4A, 0xCC, 0x82}},  // LATIN CAPITAL LETTER J WITH CIRCUMFLEX
    {0x0135, kLetter, kLowercaseLetter, 0x00, 0, 0x0134, {0x6A, 0xCC, 0x82}},  // LATIN SMALL LETTER J WITH CIRCUMFLEX
    {0x0136, kLetter, kUppercaseLetter, 0x00, 0, 0x0137, {0x4B, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER K WITH CEDILLA
    {0x0137, kLetter, kLowercaseLetter, 0x00, 0, 0x0136, {0x6B, 0xCC, 0xA7}},  // LATIN SMALL LETTER K WITH CEDILLA
    {0x0138, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // LATIN SMALL LETTER KRA
    {0x0139, kLetter, kUppercaseLetter, 0x00, 0, 0x013A, {0x4C, 0xCC, 0x81}},  // LATIN CAPITAL LETTER L WITH ACUTE
    {0x013A, kLetter, kLowercaseLetter, 0x00, 0, 0x0139, {0x6C, 0xCC, 0x81}},  // LATIN SMALL LETTER L WITH ACUTE
    {0x013B, kLetter, kUppercaseLetter, 0x00, 0, 0x013C, {0x4C, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER L WITH CEDILLA
    {0x013C, kLetter, kLowercaseLetter, 0x00, 0, 0x013B, {0x6C, 0xCC, 0xA7}},  // LATIN SMALL LETTER L WITH CEDILLA
    {0x013D, kLetter, kUppercaseLetter, 0x00, 0, 0x013E, {0x4C, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER L WITH CARON
    {0x013E, kLetter, kLowercaseLetter, 0x00, 0, 0x013D, {0x6C, 0xCC, 0x8C}},  // LATIN SMALL LETTER L WITH CARON
    {0x013F, kLetter, kUppercaseLetter, 0x00, 0, 0x0140, {}},  // LATIN CAPITAL LETTER L WITH MIDDLE DOT
    {0x0140, kLetter, kLowercaseLetter, 0x00, 0, 0x013F, {}},  // LATIN SMALL LETTER L WITH MIDDLE DOT
    {0x0141, kLetter, kUppercaseLetter, 0x00, 0, 0x0142, {}},  // LATIN CAPITAL LETTER L WITH STROKE
    {0x0142, kLetter, kLowercaseLetter, 0x00, 0, 0x0141, {}},  // LATIN SMALL LETTER L WITH STROKE
    {0x0143, kLetter, kUppercaseLetter, 0x00, 0, 0x0144, {0x4E, 0xCC, 0x81}},  // LATIN CAPITAL LETTER N WITH ACUTE
    {0x0144, kLetter, kLowercaseLetter, 0x00, 0, 0x0143, {0x6E, 0xCC, 0x81}},  // LATIN SMALL LETTER N WITH ACUTE
    {0x0145, kLetter, kUppercaseLetter, 0x00, 0, 0x0146, {0x4E, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER N WITH CEDILLA
    {0x0146, kLetter, kLowercaseLetter, 0x00, 0, 0x0145, {0x6E, 0xCC, 0xA7}},  // LATIN SMALL LETTER N WITH CEDILLA
    {0x0147, kLetter, kUppercaseLetter, 0x00, 0, 0x0148, {0x4E, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER N WITH CARON
    {0x0148, kLetter, kLowercaseLetter, 0x00, 0, 0x0147, {0x6E, 0xCC, 0x8C}},  // LATIN SMALL LETTER N WITH CARON
    {0x0149, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // LATIN SMALL LETTER N PRECEDED BY APOSTROPHE
    {0x014A, kLetter, kUppercaseLetter, 0x00, 0, 0x014B, {}},  // LATIN CAPITAL LETTER ENG
    {0x014B, kLetter, kLowercaseLetter, 0x00, 0, 0x014A, {}},  // LATIN SMALL LETTER ENG
    {0x014C, kLetter, kUppercaseLetter, 0x00, 0, 0x014D, {0x4F, 0xCC, 0x84}},  // LATIN CAPITAL LETTER O WITH MACRON
    {0x014D, kLetter, kLowercaseLetter, 0x00, 0, 0x014C, {0x6F, 0xCC, 0x84}},  // LATIN SMALL LETTER O WITH MACRON
    {0x014E, kLetter, kUppercaseLetter, 0x00, 0, 0x014F, {0x4F, 0xCC, 0x86}},  // LATIN CAPITAL LETTER O WITH BREVE
    {0x014F, kLetter, kLowercaseLetter, 0x00, 0, 0x014E, {0x6F, 0xCC, 0x86}},  // LATIN SMALL LETTER O WITH BREVE
    {0x0150, kLetter, kUppercaseLetter, 0x00, 0, 0x0151, {0x4F, 0xCC, 0x8B}},  // LATIN CAPITAL LETTER O WITH DOUBLE ACUTE
    {0x0151, kLetter, kLowercaseLetter, 0x00, 0, 0x0150, {0x6F, 0xCC, 0x8B}},  // LATIN SMALL LETTER O WITH DOUBLE ACUTE
    {0x0152, kLetter, kUppercaseLetter, 0xBC, 1, 0x0153, {}},  // LATIN CAPITAL LIGATURE OE
    {0x0153, kLetter, kLowercaseLetter, 0xBD, 1, 0x0152, {}},  // LATIN SMALL LIGATURE OE
    {0x0154, kLetter, kUppercaseLetter, 0x00, 0, 0x0155, {0x52, 0xCC, 0x81}},  // LATIN CAPITAL LETTER R WITH ACUTE
    {0x0155, kLetter, kLowercaseLetter, 0x00, 0, 0x0154, {0x72, 0xCC, 0x81}},  // LATIN SMALL LETTER R WITH ACUTE
    {0x0156, kLetter, kUppercaseLetter, 0x00, 0, 0x0157, {0x52, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER R WITH CEDILLA
    {0x0157, kLetter, kLowercaseLetter, 0x00, 0, 0x0156, {0x72, 0xCC, 0xA7}},  // LATIN SMALL LETTER R WITH CEDILLA
    {0x0158, kLetter, kUppercaseLetter, 0x00, 0, 0x0159, {0x52, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER R WITH CARON
    {0x0159, kLetter, kLowercaseLetter, 0x00, 0, 0x0158, {0x72, 0xCC, 0x8C}},  // LATIN SMALL LETTER R WITH CARON
    {0x015A, kLetter, kUppercaseLetter, 0x00, 0, 0x015B, {0x53, 0xCC, 0x81}},  // LATIN CAPITAL LETTER S WITH ACUTE
    {0x015B, kLetter, kLowercaseLetter, 0x00, 0, 0x015A, {0x73, 0xCC, 0x81}},  // LATIN SMALL LETTER S WITH ACUTE
    {0x015C, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0x53, 0xCC, 0x82}},  // LATIN CAPITAL LETTER S WITH CIRCUMFLEX
    {0x015D, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0x73, 0xCC, 0x82}},  // LATIN SMALL LETTER S WITH CIRCUMFLEX
    {0x015E, kLetter, kUppercaseLetter, 0x00, 0, 0x015F, {0x53, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER S WITH CEDILLA
    {0x015F, kLetter, kLowercaseLetter, 0x00, 0, 0x015E, {0x73, 0xCC, 0xA7}},  // LATIN SMALL LETTER S WITH CEDILLA
    {0x0160, kLetter, kUppercaseLetter, 0xA6, 1, 0x0161, {0x53, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER S WITH CARON
    {0x0161, kLetter, kLowercaseLetter, 0xA8, 1, 0x0160, {0x73, 0xCC, 0x8C}},  // LATIN SMALL LETTER S WITH CARON
    {0x0162, kLetter, kUppercaseLetter, 0x00, 0, 0x0163, {0x54, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER T WITH CEDILLA
    {0x0163, kLetter, kLowercaseLetter, 0x00, 0, 0x0162, {0x74, 0xCC, 0xA7}},  // LATIN SMALL LETTER T WITH CEDILLA
    {0x0164, kLetter, kUppercaseLetter, 0x00, 0, 0x0165, {0x54, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER T WITH CARON
    {0x0165, kLetter, kLowercaseLetter, 0x00, 0, 0x0164, {0x74, 0xCC, 0x8C}},  // LATIN SMALL LETTER T WITH CARON
    {0x0166, kLetter, kUppercaseLetter, 0x00, 0, 0x0167, {}},  // LATIN CAPITAL LETTER T WITH STROKE
    {0x0167, kLetter, kLowercaseLetter, 0x00, 0, 0x0166, {}},  // LATIN SMALL LETTER T WITH STROKE
    {0x0168, kLetter, kUppercaseLetter, 0x00, 0, 0x0169, {0x55, 0xCC, 0x83}},  // LATIN CAPITAL LETTER U WITH TILDE
    {0x0169, kLetter, kLowercaseLetter, 0x00, 0, 0x0168, {0x75, 0xCC, 0x83}},  // LATIN SMALL LETTER U WITH TILDE
    {0x016A, kLetter, kUppercaseLetter, 0x00, 0, 0x016B, {0x55, 0xCC, 0x84}},  // LATIN CAPITAL LETTER U WITH MACRON
    {0x016B, kLetter, kLowercaseLetter, 0x00, 0, 0x016A, {0x75, 0xCC, 0x84}},  // LATIN SMALL LETTER U WITH MACRON
    {0x016C, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0x55, 0xCC, 0x86}},  // LATIN CAPITAL LETTER U WITH BREVE
    {0x016D, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0x75, 0xCC, 0x86}},  // LATIN SMALL LETTER U WITH BREVE
    {0x016E, kLetter, kUppercaseLetter, 0x00, 0, 0x016F, {0x55, 0xCC, 0x8A}},  // LATIN CAPITAL LETTER U WITH RING ABOVE
    {0x016F, kLetter, kLowercaseLetter, 0x00, 0, 0x016E, {0x75, 0xCC, 0x8A}},  // LATIN SMALL LETTER U WITH RING ABOVE
    {0x0170, kLetter, kUppercaseLetter, 0x00, 0, 0x0171, {0x55, 0xCC, 0x8B}},  // LATIN CAPITAL LETTER U WITH DOUBLE ACUTE
    {0x0171, kLetter, kLowercaseLetter, 0x00, 0, 0x0170, {0x75, 0xCC, 0x8B}},  // LATIN SMALL LETTER U WITH DOUBLE ACUTE
    {0x0172, kLetter, kUppercaseLetter, 0x00, 0, 0x0173, {0x55, 0xCC, 0xA8}},  // LATIN CAPITAL LETTER U WITH OGONEK
    {0x0173, kLetter, kLowercaseLetter, 0x00, 0, 0x0172, {0x75, 0xCC, 0xA8}},  // LATIN SMALL LETTER U WITH OGONEK
    {0x0174, kLetter, kUppercaseLetter, 0x00, 0, 0x0175, {0x57, 0xCC, 0x82}},  // LATIN CAPITAL LETTER W WITH CIRCUMFLEX
    {0x0175, kLetter, kLowercaseLetter, 0x00, 0, 0x0174, {0x77, 0xCC, 0x82}},  // LATIN SMALL LETTER W WITH CIRCUMFLEX
    {0x0176, kLetter, kUppercaseLetter, 0x00, 0, 0x0177, {0x59, 0xCC, 0x82}},  // LATIN CAPITAL LETTER Y WITH CIRCUMFLEX
    {0x0177, kLetter, kLowercaseLetter, 0x00, 0, 0x0176, {0x79, 0xCC, 0x82}},  // LATIN SMALL LETTER Y WITH CIRCUMFLEX
    {0x0178, kLetter, kUppercaseLetter, 0xBE, 1, 0x00FF, {0x59, 0xCC, 0x88}},  // LATIN CAPITAL LETTER Y WITH DIAERESIS
    {0x0179, kLetter, kUppercaseLetter, 0x00, 0, 0x017A, {0x5A, 0xCC, 0x81}},  // LATIN CAPITAL LETTER Z WITH ACUTE
    {0x017A, kLetter, kLowercaseLetter, 0x00, 0, 0x0179, {0x7A, 0xCC, 0x81}},  // LATIN SMALL LETTER Z WITH ACUTE
    {0x017B, kLetter, kUppercaseLetter, 0x00, 0, 0x017C, {0x5A, 0xCC, 0x87}},  // LATIN CAPITAL LETTER Z WITH DOT ABOVE
    {0x017C, kLetter, kLowercaseLetter, 0x00, 0, 0x017B, {0x7A, 0xCC, 0x87}},  // LATIN SMALL LETTER Z WITH DOT ABOVE
    {0x017D, kLetter, kUppercaseLetter, 0xB4, 1, 0x017E, {0x5A, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER Z WITH CARON
    {0x017E, kLetter, kLowercaseLetter, 0xB8, 1, 0x017D, {0x7A, 0xCC, 0x8C}},  // LATIN SMALL LETTER Z WITH CARON
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {0x0187, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // LATIN CAPITAL LETTER C WITH HOOK
    {0x0188, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // LATIN SMALL LETTER C WITH HOOK
    {},
    {},
    {},
    {},
    {},
    {},
    {0x018F, kLetter, kUppercaseLetter, 0x00, 0, 0x0259, {}},  // LATIN CAPITAL LETTER SCHWA
    {},
    {},
    {0x0192, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // LATIN SMALL LETTER F WITH HOOK
    {},
    {},
    {},
    {},
    {0x0197, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // LATIN CAPITAL LETTER I WITH STROKE
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {0x01A0, kLetter, kUppercaseLetter, 0x00, 0, 0x01A1, {0x4F, 0xCC, 0x9B}},  // LATIN CAPITAL LETTER O WITH HORN
    {0x01A1, kLetter, kLowercaseLetter, 0x00, 0, 0x01A0, {0x6F, 0xCC, 0x9B}},  // LATIN SMALL LETTER O WITH HORN
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {0x01AF, kLetter, kUppercaseLetter, 0x00, 0, 0x01B0, {0x55, 0xCC, 0x9B}},  // LATIN CAPITAL LETTER U WITH HORN
    {0x01B0, kLetter, kLowercaseLetter, 0x00, 0, 0x01AF, {0x75, 0xCC, 0x9B}},  // LATIN SMALL LETTER U WITH HORN
    {},
    {},
    {},
    {},
    {},
    {},
    {0x01B7, kLetter, kUppercaseLetter, 0x00, 0, 0x0292, {}},  // LATIN CAPITAL LETTER EZH
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {0x01CD, kLetter, kUppercaseLetter, 0x00, 0, 0x01CE, {0x41, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER A WITH CARON
    {0x01CE, kLetter, kLowercaseLetter, 0x00, 0, 0x01CD, {0x61, 0xCC, 0x8C}},  // LATIN SMALL LETTER A WITH CARON
    {0x01CF, kLetter, kUppercaseLetter, 0x00, 0, 0x01D0, {0x49, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER I WITH CARON
    {0x01D0, kLetter, kLowercaseLetter, 0x00, 0, 0x01CF, {0x69, 0xCC, 0x8C}},  // LATIN SMALL LETTER I WITH CARON
    {0x01D1, kLetter, kUppercaseLetter, 0x00, 0, 0x01D2, {0x4F, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER O WITH CARON
    {0x01D2, kLetter, kLowercaseLetter, 0x00, 0, 0x01D1, {0x6F, 0xCC, 0x8C}},  // LATIN SMALL LETTER O WITH CARON
    {0x01D3, kLetter, kUppercaseLetter, 0x00, 0, 0x01D4, {0x55, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER U WITH CARON
    {0x01D4, kLetter, kLowercaseLetter, 0x00, 0, 0x01D3, {0x75, 0xCC, 0x8C}},  // LATIN SMALL LETTER U WITH CARON
    {0x01D5, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xC3, 0x9C, 0xCC, 0x84}},  // LATIN CAPITAL LETTER U WITH DIAERESIS AND MACRON
    {0x01D6, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xC3, 0xBC, 0xCC, 0x84}},  // LATIN SMALL LETTER U WITH DIAERESIS AND MACRON
    {0x01D7, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xC3, 0x9C, 0xCC, 0x81}},  // LATIN CAPITAL LETTER U WITH DIAERESIS AND ACUTE
    {0x01D8, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xC3, 0xBC, 0xCC, 0x81}},  // LATIN SMALL LETTER U WITH DIAERESIS AND ACUTE
    {0x01D9, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xC3, 0x9C, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER U WITH DIAERESIS AND CARON
    {0x01DA, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xC3, 0xBC, 0xCC, 0x8C}},  // LATIN SMALL LETTER U WITH DIAERESIS AND CARON
    {0x01DB, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xC3, 0x9C, 0xCC, 0x80}},  // LATIN CAPITAL LETTER U WITH DIAERESIS AND GRAVE
    {0x01DC, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xC3, 0xBC, 0xCC, 0x80}},  // LATIN SMALL LETTER U WITH DIAERESIS AND GRAVE
    {},
    {0x01DE, kLetter, kUppercaseLetter, 0x00, 0, 0x01DF, {0xC3, 0x84, 0xCC, 0x84}},  // LATIN CAPITAL LETTER A WITH DIAERESIS AND MACRON
    {0x01DF, kLetter, kLowercaseLetter, 0x00, 0, 0x01DE, {0xC3, 0xA4, 0xCC, 0x84}},  // LATIN SMALL LETTER A WITH DIAERESIS AND MACRON
    {},
    {},
    {0x01E2, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xC3, 0x86, 0xCC, 0x84}},  // LATIN CAPITAL LETTER AE WITH MACRON
    {0x01E3, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xC3, 0xA6, 0xCC, 0x84}},  // LATIN SMALL LETTER AE WITH MACRON
    {0x01E4, kLetter, kUppercaseLetter, 0x00, 0, 0x01E5, {}},  // LATIN CAPITAL LETTER G WITH STROKE
    {0x01E5, kLetter, kLowercaseLetter, 0x00, 0, 0x01E4, {}},  // LATIN SMALL LETTER G WITH STROKE
    {0x01E6, kLetter, kUppercaseLetter, 0x00, 0, 0x01E7, {0x47, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER G WITH CARON
    {0x01E7, kLetter, kLowercaseLetter, 0x00, 0, 0x01E6, {0x67, 0xCC, 0x8C}},  // LATIN SMALL LETTER G WITH CARON
    {0x01E8, kLetter, kUppercaseLetter, 0x00, 0, 0x01E9, {0x4B, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER K WITH CARON
    {0x01E9, kLetter, kLowercaseLetter, 0x00, 0, 0x01E8, {0x6B, 0xCC, 0x8C}},  // LATIN SMALL LETTER K WITH CARON
    {0x01EA, kLetter, kUppercaseLetter, 0x00, 0, 0x01EB, {0x4F, 0xCC, 0xA8}},  // LATIN CAPITAL LETTER O WITH OGONEK
    {0x01EB, kLetter, kLowercaseLetter, 0x00, 0, 0x01EA, {0x6F, 0xCC, 0xA8}},  // LATIN SMALL LETTER O WITH OGONEK
    {0x01EC, kLetter, kUppercaseLetter, 0x00, 0, 0x01ED, {0xC7, 0xAA, 0xCC, 0x84}},  // LATIN CAPITAL LETTER O WITH OGONEK AND MACRON
    {0x01ED, kLetter, kLowercaseLetter, 0x00, 0, 0x01EC, {0xC7, 0xAB, 0xCC, 0x84}},  // LATIN SMALL LETTER O WITH OGONEK AND MACRON
    {0x01EE, kLetter, kUppercaseLetter, 0x00, 0, 0x01EF, {0xC6, 0xB7, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER EZH WITH CARON
    {0x01EF, kLetter, kLowercaseLetter, 0x00, 0, 0x01EE, {0xCA, 0x92, 0xCC, 0x8C}},  // LATIN SMALL LETTER EZH WITH CARON
    {0x01F0, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0x6A, 0xCC, 0x8C}},  // LATIN SMALL LETTER J WITH CARON
    {},
    {},
    {},
    {0x01F4, kLetter, kUppercaseLetter, 0x00, 0, 0x01F5, {0x47, 0xCC, 0x81}},  // LATIN CAPITAL LETTER G WITH ACUTE
    {0x01F5, kLetter, kLowercaseLetter, 0x00, 0, 0x01F4, {0x67, 0xCC, 0x81}},  // LATIN SMALL LETTER G WITH ACUTE
    {},
    {},
    {0x01F8, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0x4E, 0xCC, 0x80}},  // LATIN CAPITAL LETTER N WITH GRAVE
    {0x01F9, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0x6E, 0xCC, 0x80}},  // LATIN SMALL LETTER N WITH GRAVE
    {0x01FA, kLetter, kUppercaseLetter, 0x00, 0, 0x01FB, {0xC3, 0x85, 0xCC, 0x81}},  // LATIN CAPITAL LETTER A WITH RING ABOVE AND ACUTE
    {0x01FB, kLetter, kLowercaseLetter, 0x00, 0, 0x01FA, {0xC3, 0xA5, 0xCC, 0x81}},  // LATIN SMALL LETTER A WITH RING ABOVE AND ACUTE
    {0x01FC, kLetter, kUppercaseLetter, 0x00, 0, 0x01FD, {0xC3, 0x86, 0xCC, 0x81}},  // LATIN CAPITAL LETTER AE WITH ACUTE
    {0x01FD, kLetter, kLowercaseLetter, 0x00, 0, 0x01FC, {0xC3, 0xA6, 0xCC, 0x81}},  // LATIN SMALL LETTER AE WITH ACUTE
    {0x01FE, kLetter, kUppercaseLetter, 0x00, 0, 0x01FF, {0xC3, 0x98, 0xCC, 0x81}},  // LATIN CAPITAL LETTER O WITH STROKE AND ACUTE
    {0x01FF, kLetter, kLowercaseLetter, 0x00, 0, 0x01FE, {0xC3, 0xB8, 0xCC, 0x81}},  // LATIN SMALL LETTER O WITH STROKE AND ACUTE
    {0x0212, kLetter, kUppercaseLetter, 0x00, 0, 0x0213, {0x52, 0xCC, 0x91}},  // LATIN CAPITAL LETTER R WITH INVERTED BREVE
    {0x0213, kLetter, kLowercaseLetter, 0x00, 0, 0x0212, {0x72, 0xCC, 0x91}},  // LATIN SMALL LETTER R WITH INVERTED BREVE
    {0x0218, kLetter, kUppercaseLetter, 0x00, 0, 0x0219, {0x53, 0xCC, 0xA6}},  // LATIN CAPITAL LETTER S WITH COMMA BELOW
    {0x0219, kLetter, kLowercaseLetter, 0x00, 0, 0x0218, {0x73, 0xCC, 0xA6}},  // LATIN SMALL LETTER S WITH COMMA BELOW
    {0x021A, kLetter, kUppercaseLetter, 0x00, 0, 0x021B, {0x54, 0xCC, 0xA6}},  // LATIN CAPITAL LETTER T WITH COMMA BELOW
    {0x021B, kLetter, kLowercaseLetter, 0x00, 0, 0x021A, {0x74, 0xCC, 0xA6}},  // LATIN SMALL LETTER T WITH COMMA BELOW
    {0x021E, kLetter, kUppercaseLetter, 0x00, 0, 0x021F, {0x48, 0xCC, 0x8C}},  // LATIN CAPITAL LETTER H WITH CARON
    {0x021F, kLetter, kLowercaseLetter, 0x00, 0, 0x021E, {0x68, 0xCC, 0x8C}},  // LATIN SMALL LETTER H WITH CARON
    {0x0227, kLetter, kLowercaseLetter, 0x00, 0, 0x0226, {0x61, 0xCC, 0x87}},  // LATIN SMALL LETTER A WITH DOT ABOVE
    {0x0228, kLetter, kUppercaseLetter, 0x00, 0, 0x0229, {0x45, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER E WITH CEDILLA
    {0x0229, kLetter, kLowercaseLetter, 0x00, 0, 0x0228, {0x65, 0xCC, 0xA7}},  // LATIN SMALL LETTER E WITH CEDILLA
    {0x022A, kLetter, kUppercaseLetter, 0x00, 0, 0x022B, {0xC3, 0x96, 0xCC, 0x84}},  // LATIN CAPITAL LETTER O WITH DIAERESIS AND MACRON
    {0x022B, kLetter, kLowercaseLetter, 0x00, 0, 0x022A, {0xC3, 0xB6, 0xCC, 0x84}},  // LATIN SMALL LETTER O WITH DIAERESIS AND MACRON
    {0x022C, kLetter, kUppercaseLetter, 0x00, 0, 0x022D, {0xC3, 0x95, 0xCC, 0x84}},  // LATIN CAPITAL LETTER O WITH TILDE AND MACRON
    {0x022D, kLetter, kLowercaseLetter, 0x00, 0, 0x022C, {0xC3, 0xB5, 0xCC, 0x84}},  // LATIN SMALL LETTER O WITH TILDE AND MACRON
    {0x022E, kLetter, kUppercaseLetter, 0x00, 0, 0x022F, {0x4F, 0xCC, 0x87}},  // LATIN CAPITAL LETTER O WITH DOT ABOVE
    {0x022F, kLetter, kLowercaseLetter, 0x00, 0, 0x022E, {0x6F, 0xCC, 0x87}},  // LATIN SMALL LETTER O WITH DOT ABOVE
    {0x0230, kLetter, kUppercaseLetter, 0x00, 0, 0x0231, {0xC8, 0xAE, 0xCC, 0x84}},  // LATIN CAPITAL LETTER O WITH DOT ABOVE AND MACRON
    {0x0231, kLetter, kLowercaseLetter, 0x00, 0, 0x0230, {0xC8, 0xAF, 0xCC, 0x84}},  // LATIN SMALL LETTER O WITH DOT ABOVE AND MACRON
    {0x0232, kLetter, kUppercaseLetter, 0x00, 0, 0x0233, {0x59, 0xCC, 0x84}},  // LATIN CAPITAL LETTER Y WITH MACRON
    {0x0233, kLetter, kLowercaseLetter, 0x00, 0, 0x0232, {0x79, 0xCC, 0x84}},  // LATIN SMALL LETTER Y WITH MACRON
    {0x0259, kLetter, kLowercaseLetter, 0x00, 0, 0x018F, {}},  // LATIN SMALL LETTER SCHWA
    {0x0268, kLetter, kLowercaseLetter, 0x00, 0, 0x0197, {}},  // LATIN SMALL LETTER I WITH STROKE
    {0x0292, kLetter, kLowercaseLetter, 0x00, 0, 0x01B7, {}},  // LATIN SMALL LETTER EZH
    {0x02B0, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER SMALL H
    {0x02B3, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER SMALL R
    {0x02B9, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER PRIME
    {0x02BA, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER DOUBLE PRIME
    {0x02BE, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER RIGHT HALF RING
    {0x02BF, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER LEFT HALF RING
    {0x02C6, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER CIRCUMFLEX ACCENT
    {0x02C8, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER VERTICAL LINE
    {0x02CC, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER LOW VERTICAL LINE
    {0x02DC, kSymbol, kModifierSymbol, 0x00, 0, 0x0000, {}},  // SMALL TILDE
    {0x02E2, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER SMALL S
    {0x0300, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING GRAVE ACCENT
    {0x0301, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING ACUTE ACCENT
    {0x0302, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING CIRCUMFLEX ACCENT
    {0x0304, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING MACRON
    {0x0306, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING BREVE
    {0x0307, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING DOT ABOVE
    {0x0308, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING DIAERESIS
    {0x030B, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING DOUBLE ACUTE ACCENT
    {0x030C, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING CARON
    {0x030D, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING VERTICAL LINE ABOVE
    {0x0310, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING CANDRABINDU
    {0x0315, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING COMMA ABOVE RIGHT
    {0x031B, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING HORN
    {0x0323, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING DOT BELOW
    {0x0325, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING RING BELOW
    {0x0326, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING COMMA BELOW
    {0x0327, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING CEDILLA
    {0x0328, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING OGONEK
    {0x0331, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING MACRON BELOW
    {0x035F, kMark, kNonspacingMark, 0x00, 0, 0x0000, {}},  // COMBINING DOUBLE MACRON BELOW
    {0x0386, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xCE, 0x91, 0xCC, 0x81}},  // GREEK CAPITAL LETTER ALPHA WITH TONOS
    {0x0388, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xCE, 0x95, 0xCC, 0x81}},  // GREEK CAPITAL LETTER EPSILON WITH TONOS
    {0x0389, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xCE, 0x97, 0xCC, 0x81}},  // GREEK CAPITAL LETTER ETA WITH TONOS
    {0x038A, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xCE, 0x99, 0xCC, 0x81}},  // GREEK CAPITAL LETTER IOTA WITH TONOS
    {0x038C, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xCE, 0x9F, 0xCC, 0x81}},  // GREEK CAPITAL LETTER OMICRON WITH TONOS
    {0x038E, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xCE, 0xA5, 0xCC, 0x81}},  // GREEK CAPITAL LETTER UPSILON WITH TONOS
    {0x038F, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xCE, 0xA9, 0xCC, 0x81}},  // GREEK CAPITAL LETTER OMEGA WITH TONOS
    {0x0390, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCF, 0x8A, 0xCC, 0x81}},  // GREEK SMALL LETTER IOTA WITH DIALYTIKA AND TONOS
    {0x0391, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER ALPHA
    {0x0392, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER BETA
    {0x0393, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER GAMMA
    {0x0394, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER DELTA
    {0x0395, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER EPSILON
    {0x0396, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER ZETA
    {0x0397, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER ETA
    {0x0398, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER THETA
    {0x0399, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER IOTA
    {0x039A, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER KAPPA
    {0x039B, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER LAMDA
    {0x039C, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER MU
    {0x039D, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER NU
    {0x039E, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER XI
    {0x039F, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER OMICRON
    {0x03A0, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER PI
    {0x03A1, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER RHO
    {0x03A3, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER SIGMA
    {0x03A4, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER TAU
    {0x03A5, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER UPSILON
    {0x03A6, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER PHI
    {0x03A7, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER CHI
    {0x03A8, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER PSI
    {0x03A9, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK CAPITAL LETTER OMEGA
    {0x03AA, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xCE, 0x99, 0xCC, 0x88}},  // GREEK CAPITAL LETTER IOTA WITH DIALYTIKA
    {0x03AB, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xCE, 0xA5, 0xCC, 0x88}},  // GREEK CAPITAL LETTER UPSILON WITH DIALYTIKA
    {0x03AC, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCE, 0xB1, 0xCC, 0x81}},  // GREEK SMALL LETTER ALPHA WITH TONOS
    {0x03AD, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCE, 0xB5, 0xCC, 0x81}},  // GREEK SMALL LETTER EPSILON WITH TONOS
    {0x03AE, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCE, 0xB7, 0xCC, 0x81}},  // GREEK SMALL LETTER ETA WITH TONOS
    {0x03AF, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCE, 0xB9, 0xCC, 0x81}},  // GREEK SMALL LETTER IOTA WITH TONOS
    {0x03B0, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCF, 0x8B, 0xCC, 0x81}},  // GREEK SMALL LETTER UPSILON WITH DIALYTIKA AND TONOS
    {0x03B1, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER ALPHA
    {0x03B2, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER BETA
    {0x03B3, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER GAMMA
    {0x03B4, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER DELTA
    {0x03B5, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER EPSILON
    {0x03B6, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER ZETA
    {0x03B7, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER ETA
    {0x03B8, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER THETA
    {0x03B9, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER IOTA
    {0x03BA, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER KAPPA
    {0x03BB, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER LAMDA
    {0x03BC, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER MU
    {0x03BD, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER NU
    {0x03BE, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER XI
    {0x03BF, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER OMICRON
    {0x03C0, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER PI
    {0x03C1, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER RHO
    {0x03C2, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER FINAL SIGMA
    {0x03C3, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER SIGMA
    {0x03C4, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER TAU
    {0x03C5, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER UPSILON
    {0x03C6, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER PHI
    {0x03C7, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER CHI
    {0x03C8, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER PSI
    {0x03C9, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // GREEK SMALL LETTER OMEGA
    {0x03CA, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCE, 0xB9, 0xCC, 0x88}},  // GREEK SMALL LETTER IOTA WITH DIALYTIKA
    {0x03CB, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCF, 0x85, 0xCC, 0x88}},  // GREEK SMALL LETTER UPSILON WITH DIALYTIKA
    {0x03CC, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCE, 0xBF, 0xCC, 0x81}},  // GREEK SMALL LETTER OMICRON WITH TONOS
    {0x03CD, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCF, 0x85, 0xCC, 0x81}},  // GREEK SMALL LETTER UPSILON WITH TONOS
    {0x03CE, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xCF, 0x89, 0xCC, 0x81}},  // GREEK SMALL LETTER OMEGA WITH TONOS
    {0x040D, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xD0, 0x98, 0xCC, 0x80}},  // CYRILLIC CAPITAL LETTER I WITH GRAVE
    {0x0410, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER A
    {0x0411, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER BE
    {0x0412, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER VE
    {0x0413, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER GHE
    {0x0414, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER DE
    {0x0415, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER IE
    {0x0416, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER ZHE
    {0x0417, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER ZE
    {0x0418, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER I
    {0x0419, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xD0, 0x98, 0xCC, 0x86}},  // CYRILLIC CAPITAL LETTER SHORT I
    {0x041A, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER KA
    {0x041B, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER EL
    {0x041C, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER EM
    {0x041D, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER EN
    {0x041E, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER O
    {0x041F, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER PE
    {0x0420, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER ER
    {0x0421, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER ES
    {0x0422, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER TE
    {0x0423, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER U
    {0x0424, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER EF
    {0x0425, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER HA
    {0x0426, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER TSE
    {0x0427, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER CHE
    {0x0428, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER SHA
    {0x0429, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER SHCHA
    {0x042A, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER HARD SIGN
    {0x042C, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER SOFT SIGN
    {0x042E, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER YU
    {0x042F, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC CAPITAL LETTER YA
    {0x0430, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER A
    {0x0431, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER BE
    {0x0432, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER VE
    {0x0433, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER GHE
    {0x0434, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER DE
    {0x0435, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER IE
    {0x0436, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER ZHE
    {0x0437, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER ZE
    {0x0438, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER I
    {0x0439, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xD0, 0xB8, 0xCC, 0x86}},  // CYRILLIC SMALL LETTER SHORT I
    {0x043A, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER KA
    {0x043B, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER EL
    {0x043C, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER EM
    {0x043D, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER EN
    {0x043E, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER O
    {0x043F, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER PE
    {0x0440, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER ER
    {0x0441, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER ES
    {0x0442, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER TE
    {0x0443, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER U
    {0x0444, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER EF
    {0x0445, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER HA
    {0x0446, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER TSE
    {0x0447, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER CHE
    {0x0448, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER SHA
    {0x0449, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER SHCHA
    {0x044A, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER HARD SIGN
    {0x044C, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER SOFT SIGN
    {0x044E, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER YU
    {0x044F, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {}},  // CYRILLIC SMALL LETTER YA
    {0x045D, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0xD0, 0xB8, 0xCC, 0x80}},  // CYRILLIC SMALL LETTER I WITH GRAVE
    {0x1D48, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER SMALL D
    {0x1D57, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // MODIFIER LETTER SMALL T
    {0x1E02, kLetter, kUppercaseLetter, 0x00, 0, 0x1E03, {0x42, 0xCC, 0x87}},  // LATIN CAPITAL LETTER B WITH DOT ABOVE
    {0x1E03, kLetter, kLowercaseLetter, 0x00, 0, 0x1E02, {0x62, 0xCC, 0x87}},  // LATIN SMALL LETTER B WITH DOT ABOVE
    {0x1E06, kLetter, kUppercaseLetter, 0x00, 0, 0x1E07, {0x42, 0xCC, 0xB1}},  // LATIN CAPITAL LETTER B WITH LINE BELOW
    {0x1E07, kLetter, kLowercaseLetter, 0x00, 0, 0x1E06, {0x62, 0xCC, 0xB1}},  // LATIN SMALL LETTER B WITH LINE BELOW
    {0x1E0A, kLetter, kUppercaseLetter, 0x00, 0, 0x1E0B, {0x44, 0xCC, 0x87}},  // LATIN CAPITAL LETTER D WITH DOT ABOVE
    {0x1E0B, kLetter, kLowercaseLetter, 0x00, 0, 0x1E0A, {0x64, 0xCC, 0x87}},  // LATIN SMALL LETTER D WITH DOT ABOVE
    {0x1E0C, kLetter, kUppercaseLetter, 0x00, 0, 0x1E0D, {0x44, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER D WITH DOT BELOW
    {0x1E0D, kLetter, kLowercaseLetter, 0x00, 0, 0x1E0C, {0x64, 0xCC, 0xA3}},  // LATIN SMALL LETTER D WITH DOT BELOW
    {0x1E0E, kLetter, kUppercaseLetter, 0x00, 0, 0x1E0F, {0x44, 0xCC, 0xB1}},  // LATIN CAPITAL LETTER D WITH LINE BELOW
    {0x1E0F, kLetter, kLowercaseLetter, 0x00, 0, 0x1E0E, {0x64, 0xCC, 0xB1}},  // LATIN SMALL LETTER D WITH LINE BELOW
    {0x1E10, kLetter, kUppercaseLetter, 0x00, 0, 0x1E11, {0x44, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER D WITH CEDILLA
    {0x1E11, kLetter, kLowercaseLetter, 0x00, 0, 0x1E10, {0x64, 0xCC, 0xA7}},  // LATIN SMALL LETTER D WITH CEDILLA
    {0x1E17, kLetter, kLowercaseLetter, 0x00, 0, 0x1E16, {0xC4, 0x93, 0xCC, 0x81}},  // LATIN SMALL LETTER E WITH MACRON AND ACUTE
    {0x1E1C, kLetter, kUppercaseLetter, 0x00, 0, 0x1E1D, {0xC8, 0xA8, 0xCC, 0x86}},  // LATIN CAPITAL LETTER E WITH CEDILLA AND BREVE
    {0x1E1D, kLetter, kLowercaseLetter, 0x00, 0, 0x1E1C, {0xC8, 0xA9, 0xCC, 0x86}},  // LATIN SMALL LETTER E WITH CEDILLA AND BREVE
    {0x1E1E, kLetter, kUppercaseLetter, 0x00, 0, 0x1E1F, {0x46, 0xCC, 0x87}},  // LATIN CAPITAL LETTER F WITH DOT ABOVE
    {0x1E1F, kLetter, kLowercaseLetter, 0x00, 0, 0x1E1E, {0x66, 0xCC, 0x87}},  // LATIN SMALL LETTER F WITH DOT ABOVE
    {0x1E20, kLetter, kUppercaseLetter, 0x00, 0, 0x1E21, {0x47, 0xCC, 0x84}},  // LATIN CAPITAL LETTER G WITH MACRON
    {0x1E21, kLetter, kLowercaseLetter, 0x00, 0, 0x1E20, {0x67, 0xCC, 0x84}},  // LATIN SMALL LETTER G WITH MACRON
    {0x1E22, kLetter, kUppercaseLetter, 0x00, 0, 0x1E23, {0x48, 0xCC, 0x87}},  // LATIN CAPITAL LETTER H WITH DOT ABOVE
    {0x1E23, kLetter, kLowercaseLetter, 0x00, 0, 0x1E22, {0x68, 0xCC, 0x87}},  // LATIN SMALL LETTER H WITH DOT ABOVE
    {0x1E24, kLetter, kUppercaseLetter, 0x00, 0, 0x1E25, {0x48, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER H WITH DOT BELOW
    {0x1E25, kLetter, kLowercaseLetter, 0x00, 0, 0x1E24, {0x68, 0xCC, 0xA3}},  // LATIN SMALL LETTER H WITH DOT BELOW
    {0x1E26, kLetter, kUppercaseLetter, 0x00, 0, 0x1E27, {0x48, 0xCC, 0x88}},  // LATIN CAPITAL LETTER H WITH DIAERESIS
    {0x1E27, kLetter, kLowercaseLetter, 0x00, 0, 0x1E26, {0x68, 0xCC, 0x88}},  // LATIN SMALL LETTER H WITH DIAERESIS
    {0x1E28, kLetter, kUppercaseLetter, 0x00, 0, 0x1E29, {0x48, 0xCC, 0xA7}},  // LATIN CAPITAL LETTER H WITH CEDILLA
    {0x1E29, kLetter, kLowercaseLetter, 0x00, 0, 0x1E28, {0x68, 0xCC, 0xA7}},  // LATIN SMALL LETTER H WITH CEDILLA
    {0x1E2A, kLetter, kUppercaseLetter, 0x00, 0, 0x1E2B, {0x48, 0xCC, 0xAE}},  // LATIN CAPITAL LETTER H WITH BREVE BELOW
    {0x1E2B, kLetter, kLowercaseLetter, 0x00, 0, 0x1E2A, {0x68, 0xCC, 0xAE}},  // LATIN SMALL LETTER H WITH BREVE BELOW
    {0x1E2F, kLetter, kLowercaseLetter, 0x00, 0, 0x1E2E, {0xC3, 0xAF, 0xCC, 0x81}},  // LATIN SMALL LETTER I WITH DIAERESIS AND ACUTE
    {0x1E30, kLetter, kUppercaseLetter, 0x00, 0, 0x1E31, {0x4B, 0xCC, 0x81}},  // LATIN CAPITAL LETTER K WITH ACUTE
    {0x1E31, kLetter, kLowercaseLetter, 0x00, 0, 0x1E30, {0x6B, 0xCC, 0x81}},  // LATIN SMALL LETTER K WITH ACUTE
    {0x1E32, kLetter, kUppercaseLetter, 0x00, 0, 0x1E33, {0x4B, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER K WITH DOT BELOW
    {0x1E33, kLetter, kLowercaseLetter, 0x00, 0, 0x1E32, {0x6B, 0xCC, 0xA3}},  // LATIN SMALL LETTER K WITH DOT BELOW
    {0x1E34, kLetter, kUppercaseLetter, 0x00, 0, 0x1E35, {0x4B, 0xCC, 0xB1}},  // LATIN CAPITAL LETTER K WITH LINE BELOW
    {0x1E35, kLetter, kLowercaseLetter, 0x00, 0, 0x1E34, {0x6B, 0xCC, 0xB1}},  // LATIN SMALL LETTER K WITH LINE BELOW
    {0x1E36, kLetter, kUppercaseLetter, 0x00, 0, 0x1E37, {0x4C, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER L WITH DOT BELOW
    {0x1E37, kLetter, kLowercaseLetter, 0x00, 0, 0x1E36, {0x6C, 0xCC, 0xA3}},  // LATIN SMALL LETTER L WITH DOT BELOW
    {0x1E3A, kLetter, kUppercaseLetter, 0x00, 0, 0x1E3B, {0x4C, 0xCC, 0xB1}},  // LATIN CAPITAL LETTER L WITH LINE BELOW
    {0x1E3B, kLetter, kLowercaseLetter, 0x00, 0, 0x1E3A, {0x6C, 0xCC, 0xB1}},  // LATIN SMALL LETTER L WITH LINE BELOW
    {0x1E40, kLetter, kUppercaseLetter, 0x00, 0, 0x1E41, {0x4D, 0xCC, 0x87}},  // LATIN CAPITAL LETTER M WITH DOT ABOVE
    {0x1E41, kLetter, kLowercaseLetter, 0x00, 0, 0x1E40, {0x6D, 0xCC, 0x87}},  // LATIN SMALL LETTER M WITH DOT ABOVE
    {0x1E42, kLetter, kUppercaseLetter, 0x00, 0, 0x1E43, {0x4D, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER M WITH DOT BELOW
    {0x1E43, kLetter, kLowercaseLetter, 0x00, 0, 0x1E42, {0x6D, 0xCC, 0xA3}},  // LATIN SMALL LETTER M WITH DOT BELOW
    {0x1E44, kLetter, kUppercaseLetter, 0x00, 0, 0x1E45, {0x4E, 0xCC, 0x87}},  // LATIN CAPITAL LETTER N WITH DOT ABOVE
    {0x1E45, kLetter, kLowercaseLetter, 0x00, 0, 0x1E44, {0x6E, 0xCC, 0x87}},  // LATIN SMALL LETTER N WITH DOT ABOVE
    {0x1E46, kLetter, kUppercaseLetter, 0x00, 0, 0x1E47, {0x4E, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER N WITH DOT BELOW
    {0x1E47, kLetter, kLowercaseLetter, 0x00, 0, 0x1E46, {0x6E, 0xCC, 0xA3}},  // LATIN SMALL LETTER N WITH DOT BELOW
    {0x1E48, kLetter, kUppercaseLetter, 0x00, 0, 0x1E49, {0x4E, 0xCC, 0xB1}},  // LATIN CAPITAL LETTER N WITH LINE BELOW
    {0x1E49, kLetter, kLowercaseLetter, 0x00, 0, 0x1E48, {0x6E, 0xCC, 0xB1}},  // LATIN SMALL LETTER N WITH LINE BELOW
    {0x1E52, kLetter, kUppercaseLetter, 0x00, 0, 0x1E53, {0xC5, 0x8C, 0xCC, 0x81}},  // LATIN CAPITAL LETTER O WITH MACRON AND ACUTE
    {0x1E53, kLetter, kLowercaseLetter, 0x00, 0, 0x1E52, {0xC5, 0x8D, 0xCC, 0x81}},  // LATIN SMALL LETTER O WITH MACRON AND ACUTE
    {0x1E54, kLetter, kUppercaseLetter, 0x00, 0, 0x1E55, {0x50, 0xCC, 0x81}},  // LATIN CAPITAL LETTER P WITH ACUTE
    {0x1E55, kLetter, kLowercaseLetter, 0x00, 0, 0x1E54, {0x70, 0xCC, 0x81}},  // LATIN SMALL LETTER P WITH ACUTE
    {0x1E56, kLetter, kUppercaseLetter, 0x00, 0, 0x1E57, {0x50, 0xCC, 0x87}},  // LATIN CAPITAL LETTER P WITH DOT ABOVE
    {0x1E57, kLetter, kLowercaseLetter, 0x00, 0, 0x1E56, {0x70, 0xCC, 0x87}},  // LATIN SMALL LETTER P WITH DOT ABOVE
    {0x1E58, kLetter, kUppercaseLetter, 0x00, 0, 0x1E59, {0x52, 0xCC, 0x87}},  // LATIN CAPITAL LETTER R WITH DOT ABOVE
    {0x1E59, kLetter, kLowercaseLetter, 0x00, 0, 0x1E58, {0x72, 0xCC, 0x87}},  // LATIN SMALL LETTER R WITH DOT ABOVE
    {0x1E5A, kLetter, kUppercaseLetter, 0x00, 0, 0x1E5B, {0x52, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER R WITH DOT BELOW
    {0x1E5B, kLetter, kLowercaseLetter, 0x00, 0, 0x1E5A, {0x72, 0xCC, 0xA3}},  // LATIN SMALL LETTER R WITH DOT BELOW
    {0x1E5E, kLetter, kUppercaseLetter, 0x00, 0, 0x1E5F, {0x52, 0xCC, 0xB1}},  // LATIN CAPITAL LETTER R WITH LINE BELOW
    {0x1E5F, kLetter, kLowercaseLetter, 0x00, 0, 0x1E5E, {0x72, 0xCC, 0xB1}},  // LATIN SMALL LETTER R WITH LINE BELOW
    {0x1E60, kLetter, kUppercaseLetter, 0x00, 0, 0x1E61, {0x53, 0xCC, 0x87}},  // LATIN CAPITAL LETTER S WITH DOT ABOVE
    {0x1E61, kLetter, kLowercaseLetter, 0x00, 0, 0x1E60, {0x73, 0xCC, 0x87}},  // LATIN SMALL LETTER S WITH DOT ABOVE
    {0x1E62, kLetter, kUppercaseLetter, 0x00, 0, 0x1E63, {0x53, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER S WITH DOT BELOW
    {0x1E63, kLetter, kLowercaseLetter, 0x00, 0, 0x1E62, {0x73, 0xCC, 0xA3}},  // LATIN SMALL LETTER S WITH DOT BELOW
    {0x1E6A, kLetter, kUppercaseLetter, 0x00, 0, 0x1E6B, {0x54, 0xCC, 0x87}},  // LATIN CAPITAL LETTER T WITH DOT ABOVE
    {0x1E6B, kLetter, kLowercaseLetter, 0x00, 0, 0x1E6A, {0x74, 0xCC, 0x87}},  // LATIN SMALL LETTER T WITH DOT ABOVE
    {0x1E6C, kLetter, kUppercaseLetter, 0x00, 0, 0x1E6D, {0x54, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER T WITH DOT BELOW
    {0x1E6D, kLetter, kLowercaseLetter, 0x00, 0, 0x1E6C, {0x74, 0xCC, 0xA3}},  // LATIN SMALL LETTER T WITH DOT BELOW
    {0x1E6E, kLetter, kUppercaseLetter, 0x00, 0, 0x1E6F, {0x54, 0xCC, 0xB1}},  // LATIN CAPITAL LETTER T WITH LINE BELOW
    {0x1E6F, kLetter, kLowercaseLetter, 0x00, 0, 0x1E6E, {0x74, 0xCC, 0xB1}},  // LATIN SMALL LETTER T WITH LINE BELOW
    {0x1E80, kLetter, kUppercaseLetter, 0x00, 0, 0x1E81, {0x57, 0xCC, 0x80}},  // LATIN CAPITAL LETTER W WITH GRAVE
    {0x1E81, kLetter, kLowercaseLetter, 0x00, 0, 0x1E80, {0x77, 0xCC, 0x80}},  // LATIN SMALL LETTER W WITH GRAVE
    {0x1E82, kLetter, kUppercaseLetter, 0x00, 0, 0x1E83, {0x57, 0xCC, 0x81}},  // LATIN CAPITAL LETTER W WITH ACUTE
    {0x1E83, kLetter, kLowercaseLetter, 0x00, 0, 0x1E82, {0x77, 0xCC, 0x81}},  // LATIN SMALL LETTER W WITH ACUTE
    {0x1E84, kLetter, kUppercaseLetter, 0x00, 0, 0x1E85, {0x57, 0xCC, 0x88}},  // LATIN CAPITAL LETTER W WITH DIAERESIS
    {0x1E85, kLetter, kLowercaseLetter, 0x00, 0, 0x1E84, {0x77, 0xCC, 0x88}},  // LATIN SMALL LETTER W WITH DIAERESIS
    {0x1E86, kLetter, kUppercaseLetter, 0x00, 0, 0x1E87, {0x57, 0xCC, 0x87}},  // LATIN CAPITAL LETTER W WITH DOT ABOVE
    {0x1E87, kLetter, kLowercaseLetter, 0x00, 0, 0x1E86, {0x77, 0xCC, 0x87}},  // LATIN SMALL LETTER W WITH DOT ABOVE
    {0x1E8C, kLetter, kUppercaseLetter, 0x00, 0, 0x1E8D, {0x58, 0xCC, 0x88}},  // LATIN CAPITAL LETTER X WITH DIAERESIS
    {0x1E8D, kLetter, kLowercaseLetter, 0x00, 0, 0x1E8C, {0x78, 0xCC, 0x88}},  // LATIN SMALL LETTER X WITH DIAERESIS
    {0x1E8E, kLetter, kUppercaseLetter, 0x00, 0, 0x1E8F, {0x59, 0xCC, 0x87}},  // LATIN CAPITAL LETTER Y WITH DOT ABOVE
    {0x1E8F, kLetter, kLowercaseLetter, 0x00, 0, 0x1E8E, {0x79, 0xCC, 0x87}},  // LATIN SMALL LETTER Y WITH DOT ABOVE
    {0x1E90, kLetter, kUppercaseLetter, 0x00, 0, 0x1E91, {0x5A, 0xCC, 0x82}},  // LATIN CAPITAL LETTER Z WITH CIRCUMFLEX
    {0x1E91, kLetter, kLowercaseLetter, 0x00, 0, 0x1E90, {0x7A, 0xCC, 0x82}},  // LATIN SMALL LETTER Z WITH CIRCUMFLEX
    {0x1E92, kLetter, kUppercaseLetter, 0x00, 0, 0x1E93, {0x5A, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER Z WITH DOT BELOW
    {0x1E93, kLetter, kLowercaseLetter, 0x00, 0, 0x1E92, {0x7A, 0xCC, 0xA3}},  // LATIN SMALL LETTER Z WITH DOT BELOW
    {0x1E94, kLetter, kUppercaseLetter, 0x00, 0, 0x1E95, {0x5A, 0xCC, 0xB1}},  // LATIN CAPITAL LETTER Z WITH LINE BELOW
    {0x1E95, kLetter, kLowercaseLetter, 0x00, 0, 0x1E94, {0x7A, 0xCC, 0xB1}},  // LATIN SMALL LETTER Z WITH LINE BELOW
    {0x1E96, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0x68, 0xCC, 0xB1}},  // LATIN SMALL LETTER H WITH LINE BELOW
    {0x1E97, kLetter, kLowercaseLetter, 0x00, 0, 0x0000, {0x74, 0xCC, 0x88}},  // LATIN SMALL LETTER T WITH DIAERESIS
    {0x1E9E, kLetter, kUppercaseLetter, 0x00, 0, 0x00DF, {}},  // LATIN CAPITAL LETTER SHARP S
    {0x1EA0, kLetter, kUppercaseLetter, 0x00, 0, 0x1EA1, {0x41, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER A WITH DOT BELOW
    {0x1EA1, kLetter, kLowercaseLetter, 0x00, 0, 0x1EA0, {0x61, 0xCC, 0xA3}},  // LATIN SMALL LETTER A WITH DOT BELOW
    {0x1EA2, kLetter, kUppercaseLetter, 0x00, 0, 0x1EA3, {0x41, 0xCC, 0x89}},  // LATIN CAPITAL LETTER A WITH HOOK ABOVE
    {0x1EA3, kLetter, kLowercaseLetter, 0x00, 0, 0x1EA2, {0x61, 0xCC, 0x89}},  // LATIN SMALL LETTER A WITH HOOK ABOVE
    {0x1EA4, kLetter, kUppercaseLetter, 0x00, 0, 0x1EA5, {0xC3, 0x82, 0xCC, 0x81}},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX AND ACUTE
    {0x1EA5, kLetter, kLowercaseLetter, 0x00, 0, 0x1EA4, {0xC3, 0xA2, 0xCC, 0x81}},  // LATIN SMALL LETTER A WITH CIRCUMFLEX AND ACUTE
    {0x1EA6, kLetter, kUppercaseLetter, 0x00, 0, 0x1EA7, {0xC3, 0x82, 0xCC, 0x80}},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX AND GRAVE
    {0x1EA7, kLetter, kLowercaseLetter, 0x00, 0, 0x1EA6, {0xC3, 0xA2, 0xCC, 0x80}},  // LATIN SMALL LETTER A WITH CIRCUMFLEX AND GRAVE
    {0x1EA8, kLetter, kUppercaseLetter, 0x00, 0, 0x1EA9, {0xC3, 0x82, 0xCC, 0x89}},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1EA9, kLetter, kLowercaseLetter, 0x00, 0, 0x1EA8, {0xC3, 0xA2, 0xCC, 0x89}},  // LATIN SMALL LETTER A WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1EAA, kLetter, kUppercaseLetter, 0x00, 0, 0x1EAB, {0xC3, 0x82, 0xCC, 0x83}},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX AND TILDE
    {0x1EAB, kLetter, kLowercaseLetter, 0x00, 0, 0x1EAA, {0xC3, 0xA2, 0xCC, 0x83}},  // LATIN SMALL LETTER A WITH CIRCUMFLEX AND TILDE
    {0x1EAC, kLetter, kUppercaseLetter, 0x00, 0, 0x0000, {0xE1, 0xBA, 0xA0, 0xCC, 0x82}},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX AND DOT BELOW
    {0x1EAD, kLetter, kLowercaseLetter, 0x00, 0, 0x1EAC, {0xE1, 0xBA, 0xA1, 0xCC, 0x82}},  // LATIN SMALL LETTER A WITH CIRCUMFLEX AND DOT BELOW
    {0x1EAE, kLetter, kUppercaseLetter, 0x00, 0, 0x1EAF, {0xC4, 0x82, 0xCC, 0x81}},  // LATIN CAPITAL LETTER A WITH BREVE AND ACUTE
    {0x1EAF, kLetter, kLowercaseLetter, 0x00, 0, 0x1EAE, {0xC4, 0x83, 0xCC, 0x81}},  // LATIN SMALL LETTER A WITH BREVE AND ACUTE
    {0x1EB0, kLetter, kUppercaseLetter, 0x00, 0, 0x1EB1, {0xC4, 0x82, 0xCC, 0x80}},  // LATIN CAPITAL LETTER A WITH BREVE AND GRAVE
    {0x1EB1, kLetter, kLowercaseLetter, 0x00, 0, 0x1EB0, {0xC4, 0x83, 0xCC, 0x80}},  // LATIN SMALL LETTER A WITH BREVE AND GRAVE
    {0x1EB2, kLetter, kUppercaseLetter, 0x00, 0, 0x1EB3, {0xC4, 0x82, 0xCC, 0x89}},  // LATIN CAPITAL LETTER A WITH BREVE AND HOOK ABOVE
    {0x1EB3, kLetter, kLowercaseLetter, 0x00, 0, 0x1EB2, {0xC4, 0x83, 0xCC, 0x89}},  // LATIN SMALL LETTER A WITH BREVE AND HOOK ABOVE
    {0x1EB4, kLetter, kUppercaseLetter, 0x00, 0, 0x1EB5, {0xC4, 0x82, 0xCC, 0x83}},  // LATIN CAPITAL LETTER A WITH BREVE AND TILDE
    {0x1EB5, kLetter, kLowercaseLetter, 0x00, 0, 0x1EB4, {0xC4, 0x83, 0xCC, 0x83}},  // LATIN SMALL LETTER A WITH BREVE AND TILDE
    {0x1EB6, kLetter, kUppercaseLetter, 0x00, 0, 0x1EB7, {0xE1, 0xBA, 0xA0, 0xCC, 0x86}},  // LATIN CAPITAL LETTER A WITH BREVE AND DOT BELOW
    {0x1EB7, kLetter, kLowercaseLetter, 0x00, 0, 0x1EB6, {0xE1, 0xBA, 0xA1, 0xCC, 0x86}},  // LATIN SMALL LETTER A WITH BREVE AND DOT BELOW
    {0x1EB8, kLetter, kUppercaseLetter, 0x00, 0, 0x1EB9, {0x45, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER E WITH DOT BELOW
    {0x1EB9, kLetter, kLowercaseLetter, 0x00, 0, 0x1EB8, {0x65, 0xCC, 0xA3}},  // LATIN SMALL LETTER E WITH DOT BELOW
    {0x1EBA, kLetter, kUppercaseLetter, 0x00, 0, 0x1EBB, {0x45, 0xCC, 0x89}},  // LATIN CAPITAL LETTER E WITH HOOK ABOVE
    {0x1EBB, kLetter, kLowercaseLetter, 0x00, 0, 0x1EBA, {0x65, 0xCC, 0x89}},  // LATIN SMALL LETTER E WITH HOOK ABOVE
    {0x1EBC, kLetter, kUppercaseLetter, 0x00, 0, 0x1EBD, {0x45, 0xCC, 0x83}},  // LATIN CAPITAL LETTER E WITH TILDE
    {0x1EBD, kLetter, kLowercaseLetter, 0x00, 0, 0x1EBC, {0x65, 0xCC, 0x83}},  // LATIN SMALL LETTER E WITH TILDE
    {0x1EBE, kLetter, kUppercaseLetter, 0x00, 0, 0x1EBF, {0xC3, 0x8A, 0xCC, 0x81}},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX AND ACUTE
    {0x1EBF, kLetter, kLowercaseLetter, 0x00, 0, 0x1EBE, {0xC3, 0xAA, 0xCC, 0x81}},  // LATIN SMALL LETTER E WITH CIRCUMFLEX AND ACUTE
    {0x1EC0, kLetter, kUppercaseLetter, 0x00, 0, 0x1EC1, {0xC3, 0x8A, 0xCC, 0x80}},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX AND GRAVE
    {0x1EC1, kLetter, kLowercaseLetter, 0x00, 0, 0x1EC0, {0xC3, 0xAA, 0xCC, 0x80}},  // LATIN SMALL LETTER E WITH CIRCUMFLEX AND GRAVE
    {0x1EC2, kLetter, kUppercaseLetter, 0x00, 0, 0x1EC3, {0xC3, 0x8A, 0xCC, 0x89}},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1EC3, kLetter, kLowercaseLetter, 0x00, 0, 0x1EC2, {0xC3, 0xAA, 0xCC, 0x89}},  // LATIN SMALL LETTER E WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1EC4, kLetter, kUppercaseLetter, 0x00, 0, 0x1EC5, {0xC3, 0x8A, 0xCC, 0x83}},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX AND TILDE
    {0x1EC5, kLetter, kLowercaseLetter, 0x00, 0, 0x1EC4, {0xC3, 0xAA, 0xCC, 0x83}},  // LATIN SMALL LETTER E WITH CIRCUMFLEX AND TILDE
    {0x1EC6, kLetter, kUppercaseLetter, 0x00, 0, 0x1EC7, {0xE1, 0xBA, 0xB8, 0xCC, 0x82}},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX AND DOT BELOW
    {0x1EC7, kLetter, kLowercaseLetter, 0x00, 0, 0x1EC6, {0xE1, 0xBA, 0xB9, 0xCC, 0x82}},  // LATIN SMALL LETTER E WITH CIRCUMFLEX AND DOT BELOW
    {0x1EC8, kLetter, kUppercaseLetter, 0x00, 0, 0x1EC9, {0x49, 0xCC, 0x89}},  // LATIN CAPITAL LETTER I WITH HOOK ABOVE
    {0x1EC9, kLetter, kLowercaseLetter, 0x00, 0, 0x1EC8, {0x69, 0xCC, 0x89}},  // LATIN SMALL LETTER I WITH HOOK ABOVE
    {0x1ECA, kLetter, kUppercaseLetter, 0x00, 0, 0x1ECB, {0x49, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER I WITH DOT BELOW
    {0x1ECB, kLetter, kLowercaseLetter, 0x00, 0, 0x1ECA, {0x69, 0xCC, 0xA3}},  // LATIN SMALL LETTER I WITH DOT BELOW
    {0x1ECC, kLetter, kUppercaseLetter, 0x00, 0, 0x1ECD, {0x4F, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER O WITH DOT BELOW
    {0x1ECD, kLetter, kLowercaseLetter, 0x00, 0, 0x1ECC, {0x6F, 0xCC, 0xA3}},  // LATIN SMALL LETTER O WITH DOT BELOW
    {0x1ECE, kLetter, kUppercaseLetter, 0x00, 0, 0x1ECF, {0x4F, 0xCC, 0x89}},  // LATIN CAPITAL LETTER O WITH HOOK ABOVE
    {0x1ECF, kLetter, kLowercaseLetter, 0x00, 0, 0x1ECE, {0x6F, 0xCC, 0x89}},  // LATIN SMALL LETTER O WITH HOOK ABOVE
    {0x1ED0, kLetter, kUppercaseLetter, 0x00, 0, 0x1ED1, {0xC3, 0x94, 0xCC, 0x81}},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX AND ACUTE
    {0x1ED1, kLetter, kLowercaseLetter, 0x00, 0, 0x1ED0, {0xC3, 0xB4, 0xCC, 0x81}},  // LATIN SMALL LETTER O WITH CIRCUMFLEX AND ACUTE
    {0x1ED2, kLetter, kUppercaseLetter, 0x00, 0, 0x1ED3, {0xC3, 0x94, 0xCC, 0x80}},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX AND GRAVE
    {0x1ED3, kLetter, kLowercaseLetter, 0x00, 0, 0x1ED2, {0xC3, 0xB4, 0xCC, 0x80}},  // LATIN SMALL LETTER O WITH CIRCUMFLEX AND GRAVE
    {0x1ED4, kLetter, kUppercaseLetter, 0x00, 0, 0x1ED5, {0xC3, 0x94, 0xCC, 0x89}},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1ED5, kLetter, kLowercaseLetter, 0x00, 0, 0x1ED4, {0xC3, 0xB4, 0xCC, 0x89}},  // LATIN SMALL LETTER O WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1ED6, kLetter, kUppercaseLetter, 0x00, 0, 0x1ED7, {0xC3, 0x94, 0xCC, 0x83}},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX AND TILDE
    {0x1ED7, kLetter, kLowercaseLetter, 0x00, 0, 0x1ED6, {0xC3, 0xB4, 0xCC, 0x83}},  // LATIN SMALL LETTER O WITH CIRCUMFLEX AND TILDE
    {0x1ED8, kLetter, kUppercaseLetter, 0x00, 0, 0x1ED9, {0xE1, 0xBB, 0x8C, 0xCC, 0x82}},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX AND DOT BELOW
    {0x1ED9, kLetter, kLowercaseLetter, 0x00, 0, 0x1ED8, {0xE1, 0xBB, 0x8D, 0xCC, 0x82}},  // LATIN SMALL LETTER O WITH CIRCUMFLEX AND DOT BELOW
    {0x1EDA, kLetter, kUppercaseLetter, 0x00, 0, 0x1EDB, {0xC6, 0xA0, 0xCC, 0x81}},  // LATIN CAPITAL LETTER O WITH HORN AND ACUTE
    {0x1EDB, kLetter, kLowercaseLetter, 0x00, 0, 0x1EDA, {0xC6, 0xA1, 0xCC, 0x81}},  // LATIN SMALL LETTER O WITH HORN AND ACUTE
    {0x1EDC, kLetter, kUppercaseLetter, 0x00, 0, 0x1EDD, {0xC6, 0xA0, 0xCC, 0x80}},  // LATIN CAPITAL LETTER O WITH HORN AND GRAVE
    {0x1EDD, kLetter, kLowercaseLetter, 0x00, 0, 0x1EDC, {0xC6, 0xA1, 0xCC, 0x80}},  // LATIN SMALL LETTER O WITH HORN AND GRAVE
    {0x1EDE, kLetter, kUppercaseLetter, 0x00, 0, 0x1EDF, {0xC6, 0xA0, 0xCC, 0x89}},  // LATIN CAPITAL LETTER O WITH HORN AND HOOK ABOVE
    {0x1EDF, kLetter, kLowercaseLetter, 0x00, 0, 0x1EDE, {0xC6, 0xA1, 0xCC, 0x89}},  // LATIN SMALL LETTER O WITH HORN AND HOOK ABOVE
    {0x1EE0, kLetter, kUppercaseLetter, 0x00, 0, 0x1EE1, {0xC6, 0xA0, 0xCC, 0x83}},  // LATIN CAPITAL LETTER O WITH HORN AND TILDE
    {0x1EE1, kLetter, kLowercaseLetter, 0x00, 0, 0x1EE0, {0xC6, 0xA1, 0xCC, 0x83}},  // LATIN SMALL LETTER O WITH HORN AND TILDE
    {0x1EE2, kLetter, kUppercaseLetter, 0x00, 0, 0x1EE3, {0xC6, 0xA0, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER O WITH HORN AND DOT BELOW
    {0x1EE3, kLetter, kLowercaseLetter, 0x00, 0, 0x1EE2, {0xC6, 0xA1, 0xCC, 0xA3}},  // LATIN SMALL LETTER O WITH HORN AND DOT BELOW
    {0x1EE4, kLetter, kUppercaseLetter, 0x00, 0, 0x1EE5, {0x55, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER U WITH DOT BELOW
    {0x1EE5, kLetter, kLowercaseLetter, 0x00, 0, 0x1EE4, {0x75, 0xCC, 0xA3}},  // LATIN SMALL LETTER U WITH DOT BELOW
    {0x1EE6, kLetter, kUppercaseLetter, 0x00, 0, 0x1EE7, {0x55, 0xCC, 0x89}},  // LATIN CAPITAL LETTER U WITH HOOK ABOVE
    {0x1EE7, kLetter, kLowercaseLetter, 0x00, 0, 0x1EE6, {0x75, 0xCC, 0x89}},  // LATIN SMALL LETTER U WITH HOOK ABOVE
    {0x1EE8, kLetter, kUppercaseLetter, 0x00, 0, 0x1EE9, {0xC6, 0xAF, 0xCC, 0x81}},  // LATIN CAPITAL LETTER U WITH HORN AND ACUTE
    {0x1EE9, kLetter, kLowercaseLetter, 0x00, 0, 0x1EE8, {0xC6, 0xB0, 0xCC, 0x81}},  // LATIN SMALL LETTER U WITH HORN AND ACUTE
    {0x1EEA, kLetter, kUppercaseLetter, 0x00, 0, 0x1EEB, {0xC6, 0xAF, 0xCC, 0x80}},  // LATIN CAPITAL LETTER U WITH HORN AND GRAVE
    {0x1EEB, kLetter, kLowercaseLetter, 0x00, 0, 0x1EEA, {0xC6, 0xB0, 0xCC, 0x80}},  // LATIN SMALL LETTER U WITH HORN AND GRAVE
    {0x1EEC, kLetter, kUppercaseLetter, 0x00, 0, 0x1EED, {0xC6, 0xAF, 0xCC, 0x89}},  // LATIN CAPITAL LETTER U WITH HORN AND HOOK ABOVE
    {0x1EED, kLetter, kLowercaseLetter, 0x00, 0, 0x1EEC, {0xC6, 0xB0, 0xCC, 0x89}},  // LATIN SMALL LETTER U WITH HORN AND HOOK ABOVE
    {0x1EEE, kLetter, kUppercaseLetter, 0x00, 0, 0x1EEF, {0xC6, 0xAF, 0xCC, 0x83}},  // LATIN CAPITAL LETTER U WITH HORN AND TILDE
    {0x1EEF, kLetter, kLowercaseLetter, 0x00, 0, 0x1EEE, {0xC6, 0xB0, 0xCC, 0x83}},  // LATIN SMALL LETTER U WITH HORN AND TILDE
    {0x1EF0, kLetter, kUppercaseLetter, 0x00, 0, 0x1EF1, {0xC6, 0xAF, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER U WITH HORN AND DOT BELOW
    {0x1EF1, kLetter, kLowercaseLetter, 0x00, 0, 0x1EF0, {0xC6, 0xB0, 0xCC, 0xA3}},  // LATIN SMALL LETTER U WITH HORN AND DOT BELOW
    {0x1EF2, kLetter, kUppercaseLetter, 0x00, 0, 0x1EF3, {0x59, 0xCC, 0x80}},  // LATIN CAPITAL LETTER Y WITH GRAVE
    {0x1EF3, kLetter, kLowercaseLetter, 0x00, 0, 0x1EF2, {0x79, 0xCC, 0x80}},  // LATIN SMALL LETTER Y WITH GRAVE
    {0x1EF4, kLetter, kUppercaseLetter, 0x00, 0, 0x1EF5, {0x59, 0xCC, 0xA3}},  // LATIN CAPITAL LETTER Y WITH DOT BELOW
    {0x1EF5, kLetter, kLowercaseLetter, 0x00, 0, 0x1EF4, {0x79, 0xCC, 0xA3}},  // LATIN SMALL LETTER Y WITH DOT BELOW
    {0x1EF6, kLetter, kUppercaseLetter, 0x00, 0, 0x1EF7, {0x59, 0xCC, 0x89}},  // LATIN CAPITAL LETTER Y WITH HOOK ABOVE
    {0x1EF7, kLetter, kLowercaseLetter, 0x00, 0, 0x1EF6, {0x79, 0xCC, 0x89}},  // LATIN SMALL LETTER Y WITH HOOK ABOVE
    {0x1EF8, kLetter, kUppercaseLetter, 0x00, 0, 0x1EF9, {0x59, 0xCC, 0x83}},  // LATIN CAPITAL LETTER Y WITH TILDE
    {0x1EF9, kLetter, kLowercaseLetter, 0x00, 0, 0x1EF8, {0x79, 0xCC, 0x83}},  // LATIN SMALL LETTER Y WITH TILDE
    {0x2018, kPunctuation, kInitialPunctuation, 0x00, 0, 0x0000, {}},  // LEFT SINGLE QUOTATION MARK
    {0x2019, kPunctuation, kFinalPunctuation, 0x00, 0, 0x0000, {}},  // RIGHT SINGLE QUOTATION MARK
    {0x201A, kPunctuation, kOpenPunctuation, 0x00, 0, 0x0000, {}},  // SINGLE LOW-9 QUOTATION MARK
    {0x201C, kPunctuation, kInitialPunctuation, 0x00, 0, 0x0000, {}},  // LEFT DOUBLE QUOTATION MARK
    {0x201D, kPunctuation, kFinalPunctuation, 0x00, 0, 0x0000, {}},  // RIGHT DOUBLE QUOTATION MARK
    {0x201E, kPunctuation, kOpenPunctuation, 0x00, 0, 0x0000, {}},  // DOUBLE LOW-9 QUOTATION MARK
    {0x2020, kPunctuation, kOtherPunctuation, 0x00, 0, 0x0000, {}},  // DAGGER
    {0x2021, kPunctuation, kOtherPunctuation, 0x00, 0, 0x0000, {}},  // DOUBLE DAGGER
    {0x2026, kPunctuation, kOtherPunctuation, 0x00, 0, 0x0000, {}},  // HORIZONTAL ELLIPSIS
    {0x2030, kPunctuation, kOtherPunctuation, 0x00, 0, 0x0000, {}},  // PER MILLE SIGN
    {0x2032, kPunctuation, kOtherPunctuation, 0x00, 0, 0x0000, {}},  // PRIME
    {0x2033, kPunctuation, kOtherPunctuation, 0x00, 0, 0x0000, {}},  // DOUBLE PRIME
    {0x2039, kPunctuation, kInitialPunctuation, 0x00, 0, 0x0000, {}},  // SINGLE LEFT-POINTING ANGLE QUOTATION MARK
    {0x203A, kPunctuation, kFinalPunctuation, 0x00, 0, 0x0000, {}},  // SINGLE RIGHT-POINTING ANGLE QUOTATION MARK
    {0x2070, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUPERSCRIPT ZERO
    {0x2074, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUPERSCRIPT FOUR
    {0x2075, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUPERSCRIPT FIVE
    {0x2076, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUPERSCRIPT SIX
    {0x2077, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUPERSCRIPT SEVEN
    {0x2078, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUPERSCRIPT EIGHT
    {0x2079, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUPERSCRIPT NINE
    {0x207F, kLetter, kModifierLetter, 0x00, 0, 0x0000, {}},  // SUPERSCRIPT LATIN SMALL LETTER N
    {0x2080, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUBSCRIPT ZERO
    {0x2081, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUBSCRIPT ONE
    {0x2082, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUBSCRIPT TWO
    {0x2083, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUBSCRIPT THREE
    {0x2084, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUBSCRIPT FOUR
    {0x2085, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUBSCRIPT FIVE
    {0x2086, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUBSCRIPT SIX
    {0x2087, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUBSCRIPT SEVEN
    {0x2088, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUBSCRIPT EIGHT
    {0x2089, kNumber, kOtherNumber, 0x00, 0, 0x0000, {}},  // SUBSCRIPT NINE
    {0x20AC, kSymbol, kCurrencySymbol, 0xA4, 1, 0x0000, {}},  // EURO SIGN
    {0x2122, kSymbol, kOtherSymbol, 0x00, 0, 0x0000, {}},  // TRADE MARK SIGN
    {0x221E, kSymbol, kMathSymbol, 0x00, 0, 0x0000, {}},  // INFINITY
    {0x2264, kSymbol, kMathSymbol, 0x00, 0, 0x0000, {}},  // LESS-THAN OR EQUAL TO
    {0x2265, kSymbol, kMathSymbol, 0x00, 0, 0x0000, {}},  // GREATER-THAN OR EQUAL TO
    {},  // end row
}};
// clang-format on

static_assert(kCharTable[kIndexedRows].codePoint == 0x0212);
static_assert(kCharTable.back().codePoint == 0xFFFF);

}  // namespace

const CharInfo& lookupCharInfo(std::uint16_t codePoint) {
  if (codePoint < kIndexedRows) {
    return kCharTable[codePoint];
  }
  for (std::size_t i = kIndexedRows; i < kCharTable.size(); ++i) {
    if (kCharTable[i].codePoint == codePoint || kCharTable[i].codePoint == 0xFFFF) {
      return kCharTable[i];
    }
  }
  return kCharTable[0];
}

void dumpCharIndex() {
  std::uint32_t next = 0;
  std::size_t written = 0;
  auto emit = [&written](const char* digits) {
    std::cout << "0x" << digits << ", ";
    if (++written % 16 == 0) {
      std::cout << '\n';
    }
  };
  for (std::size_t i = 0; i < kCharTable.size(); ++i) {
    const CharInfo& row = kCharTable[i];
    if (row.codePoint == 0xFFFF) {
      continue;  // empty rows index nothing
    }
    for (; next < row.codePoint; ++next) {
      emit("ffff");
    }
    char index[8];
    std::snprintf(index, sizeof index, "%04zx", i);
    emit(index);
    next = row.codePoint + 1u;
    if (row.codePoint >= 0x20AC) {
      break;
    }
  }
}

}  // namespace vopa::util
