# cmake -DINPUT=<text file> -DOUTPUT=<source> -P EmbedText.cmake
# Writes the file's bytes as the array that kalvorrules/verifiers/TopLevelDomainText.h declares.
get_filename_component(name ${INPUT} NAME)
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
# One source line per line of the text.
string(REPLACE "'\\x0a'," "'\\x0a',\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
  "// Generated at build time from ${name}; do not edit.\n"
  "#include \"kalvorrules/verifiers/TopLevelDomainText.h\"\n\n"
  "namespace kalvorrules_54_0 {\n\n"
  "namespace {\n"
  "constexpr char kBytes[] = {\n    ${bytes}'\\0'};\n"
  "}  // namespace\n\n"
  "const std::string_view kTopLevelDomainText(kBytes, ${size});\n\n"
  "}  // namespace kalvorrules_54_0\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
