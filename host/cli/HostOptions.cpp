/*
 * Turns the words after the program name into a HostOptions and holds the help text.
 * parseHostOptions walks the words once, sorting options from positional words, and only then
 * reads the positional words as a command and its argument, with toCommand and toLevel converting
 * single words. Nothing here opens a file or loads the plug-in, so a mistyped command line fails
 * before either happens. Bad input leaves as a UsageError, which runLindmoorHost turns into a
 * message, a pointer to --help and the failure status. The help text repeats defaults and ranges
 * that the code sets elsewhere, so both have to change together.
 */
#include "host/cli/HostOptions.h"

#include <charconv>

#include "host/cli/InputFile.h"

namespace vopa::hostcli {
namespace {

// Converts the whole text to a decimal number within lowest and highest, both included; option
// serves only to name the culprit in the message.
int toLevel(const std::string& text, const std::string& option, int lowest, int highest) {
  int value = 0;
  // from_chars reports errors through its result instead of throwing, and takes neither leading
  // blanks nor a plus sign.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing end with the end of the text refuses trailing characters: "12x" parses as 12 but
  // stops one character early. A number too large for int comes back as an error code, and for
  // --log-level "-1" parses but falls below the lowest value 0.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lowest ||
      value > highest) {
    throw UsageError(option + " expects a number from " + std::to_string(lowest) + " to " +
                     std::to_string(highest) + ", got '" + text + "'");
  }
  return value;
}

// Matches the exact, lower-case word; abbreviations are refused. A new command needs its line
// here, its enumerator, its case in the switch of run and its entry in the help text.
Command toCommand(const std::string& word) {
  if (word == "registration") return Command::kRegistration;
  if (word == "read") return Command::kRead;
  if (word == "process") return Command::kProcess;
  if (word == "print") return Command::kPrint;
  if (word == "transform") return Command::kTransform;
  if (word == "select-list") return Command::kSelectList;
  if (word == "schema") return Command::kSchema;
  if (word == "help") return Command::kHelp;
  throw UsageError("unknown command '" + word + "'");
}

// The help text states the limit in words.
static_assert(kMaxInputFileBytes == 1073741824);

}  // namespace

// One literal joined at compile time, so the LM_ macros have to expand to string literals
// themselves. The pointer stays valid for the whole run and the caller frees nothing.
const char* usageText() {
  return "usage: lindmoor-host [options] [command [argument]]\n"
         "\n"
         "Loads the plug-in " LM_PLUGIN_FILE_NAME
         " and drives it as the host does.\n"
         "\n"
         "commands:\n"
         "  registration           versions, services with their property maps, labels and\n"
         "                         types (the default)\n"
         "  read TRANSFER.xml      read the transfer; prints the result code and the plug-in's\n"
         "                         listing of the blocks it read\n"
         "  process TRANSFER.xml   read the transfer, then process it; prints the result code\n"
         "                         and every result record\n"
         "  print TRANSFER.xml     read and process the transfer, then print one PDF per block;\n"
         "                         prints the result codes and the files written; a PDF\n"
         "                         replaces what stands at its name only when it is whole\n"
         "                         (a link too, never followed); only a kill -9 or a power\n"
         "                         loss while a PDF is written in place (in a folder that\n"
         "                         takes no new file) can leave it partial\n"
         "  transform TRANSFER.xml read and process the transfer, then write it to standard\n"
         "                         output with its DatenTeil replaced by the plug-in's blocks,\n"
         "                         each with its PDF in base64; the result codes and records\n"
         "                         go to standard error, and nothing to standard output when\n"
         "                         no document is written\n"
         "  select-list [FELD]     the select lists of the dataset, or of one field\n"
         "  schema [URI]           the root schemas of the mode, or one schema inflated\n"
         "\n"
         "options:\n"
         "  --plugin PATH          the plug-in (a bare file name, also in $LINDMOOR_PLUGIN, is\n"
         "                         one in the current folder); without it, the first found of:\n"
         "                         $LINDMOOR_PLUGIN; " LM_PLUGIN_FILE_NAME
         " in the host's own\n"
         "                         folder; the same in " LM_PLUGIN_FOLDER_FROM_HOST
         " from there (the\n"
         "                         build tree's); the loader's search path\n"
         "  --dataset NAME         the dataset, e.g. KTTAnmeldungHH_3 (by default the one of the\n"
         "                         transfer's DatenArt; one of another DatenArt is refused)\n"
         "  --settings FILE        host settings, key=value lines\n"
         "  --set KEY=VALUE        a setting that overrides the file (repeatable)\n"
         "  --no-hints             ask for no hints\n"
         "  --no-errors            ask for no errors\n"
         "  --testfall             the transfer is a test case\n"
         "  --preview              print: a preview, marked \"*** Vorschau ***\"\n"
         "  --out DIR              print: the folder of the PDFs (default .), which no PDF\n"
         "                         leaves; its missing levels are made as by mkdir -p, and\n"
         "                         removed again when no PDF went into it\n"
         "  --pdf-name NAME        print: the PDF's file name in the --out folder, without a\n"
         "                         folder part or \"..\"; of several blocks each gets it with\n"
         "                         \"%t\" replaced by its ticket, else with \"_\" and the ticket\n"
         "                         before .pdf (default the transfer file's name with .pdf);\n"
         "                         .pdf is added where it lacks it\n"
         "  --pdf-by-ticket        print: name each PDF after its block's Nutzdaten ticket;\n"
         "                         each is checked after the processing, before the print\n"
         "  --footer TEXT          print, transform: the footer of the printed pages\n"
         "  --mode 11|12           base-schema version for schema (default 11)\n"
         "  --log-level N          host log lines of level N (0 trace .. 4 error) and above go\n"
         "                         to stderr; 5 silences them (default 3)\n"
         "  -h, --help             this text\n"
         "\n"
         "settings the plug-in reads:\n"
         "  vopa.ixu2.test.datum       test reference date YYYYMMDDhhmmss; test cases only\n"
         "  vopa.ixu2.logger.enabled   true: the rules runtime's debug and trace lines\n"
         "  vopa.print.druckvorlage    an external print template: its text or its file\n"
         "\n"
         "A TRANSFER.xml or settings FILE is read only when it is a regular file of at most\n"
         "1 GB (1073741824 bytes).\n"
         "\n"
         "exit status, the same for every command: 2 when reading, processing or printing\n"
         "failed (bad input, an unreadable file, any other result code) or standard output\n"
         "could not be written; else 1 when the processing found plausibility errors (print\n"
         "and transform still write their PDFs or document); else 0, success or hints only.\n";
}

// Options may stand before, between or after the positional words: "read --testfall a.xml" leaves
// "read" and "a.xml" as positional. When a single-valued option is repeated, the last one wins.
HostOptions parseHostOptions(const std::vector<std::string>& arguments,
                             const std::string& defaultPluginPath) {
  HostOptions options;
  // Set before the loop so that --plugin can replace it; pluginNamed stays false for this
  // fallback.
  options.pluginPath = defaultPluginPath;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Takes the word after the option and moves i onto it, so the loop's own increment then passes
    // it by. The word is taken whatever it looks like: "--footer --preview" makes "--preview" the
    // footer text. The reference argument stays bound to the option, so messages still name the
    // option after i has moved.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
      return arguments[++i];
    };
    // Ends the parse at once: later words and the checks after the loop are skipped, though a bad
    // word before it has already thrown.
    if (argument == "-h" || argument == "--help") {
      options.command = Command::kHelp;
      return options;
    } else if (argument == "--plugin") {
      options.pluginPath = value();
      // openPlugin reads this flag: a bare name is then taken from the current folder, and a load
      // failure is passed on without the list of places searched.
      options.pluginNamed = true;
    } else if (argument == "--dataset") {
      options.dataset = value();
    } else if (argument == "--settings") {
      options.settingsFile = value();
    } else if (argument == "--set") {
      // Collected in the order given and not examined here; run applies them after the settings
      // file, wherever they stood on the command line.
      options.settingOverrides.push_back(value());
    } else if (argument == "--no-hints") {
      options.hinweiseGewuenscht = false;
    } else if (argument == "--no-errors") {
      options.fehlerGewuenscht = false;
    } else if (argument == "--testfall") {
      options.testfall = true;
    } else if (argument == "--preview") {
      options.vorschau = true;
    } else if (argument == "--out") {
      options.outputDirectory = value();
    } else if (argument == "--pdf-name") {
      options.pdfName = value();
    } else if (argument == "--pdf-by-ticket") {
      options.pdfNachTicket = true;
    } else if (argument == "--footer") {
      options.fusstext = value();
    } else if (argument == "--mode") {
      options.mode = toLevel(value(), argument, 11, 12);
    } else if (argument == "--log-level") {
      options.logLevel = toLevel(value(), argument, 0, 5);
    } else if (argument.size() > 1 && argument.front() == '-') {
      // A lone "-" does not get here but counts as positional, while "--" is refused like any
      // unknown option.
      throw UsageError("unknown option '" + argument + "'");
    } else {
      positional.push_back(argument);
    }
  }
  if (options.pluginPath.empty()) throw UsageError("--plugin needs a path");
  // The name is a file in --out: a folder part would let it be written anywhere.
  const std::string& pdfName = options.pdfName;
  // Only a whole name of "." or ".." is refused, so "a..b" passes. An empty name passes too and
  // stands for the default name.
  if (pdfName.find_first_of("/\\") != std::string::npos || pdfName == "." || pdfName == "..") {
    const std::string rule = "--pdf-name names a file in the --out folder, without a folder part";
    throw UsageError(rule + " or \"..\", got '" + pdfName + "'");
  }
  // Without a command word the default kRegistration stays, with the options given.
  if (positional.empty()) return options;
  options.command = toCommand(positional.front());
  // The limit counts the command word itself: "registration x" has two words and is refused,
  // "schema URI" just fits.
  const std::size_t maxArguments = options.command == Command::kRegistration ? 1 : 2;
  if (positional.size() > maxArguments) {
    throw UsageError("too many arguments for '" + positional.front() + "'");
  }
  if (positional.size() == 2) options.argument = positional[1];
  const bool needsTransfer =
      options.command == Command::kProcess || options.command == Command::kRead ||
      options.command == Command::kPrint || options.command == Command::kTransform;
  // Also catches an argument given as an empty string. For select-list and schema an empty
  // argument is valid and asks for the general answer.
  if (needsTransfer && options.argument.empty()) {
    throw UsageError(positional.front() + " needs the transfer file");
  }
  return options;
}

}  // namespace vopa::hostcli
