// Every bundled example with its envelope written as other serializers write it, on a prefix or
// with the default namespace declared on the data part alone, through lindmoor-host: read,
// processed, printed and transformed as the example itself; and a transfer of two data parts,
// which the host refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/ParsedXml.h"
#include "tests/support/PdfSeen.h"

namespace vopa::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEnvelope = "http://www.lindmoor.example/kalvorxml/schema/v11";

enum class Envelope { kPrefix, kPrefixOverAnotherDefault, kDefaultOnDatenTeil };

struct Form {
  Envelope envelope;
  const char* name;
};
constexpr Form kForms[] = {
    {Envelope::kPrefix, "prefix"},
    {Envelope::kPrefixOverAnotherDefault, "prefix-other-default"},
    {Envelope::kDefaultOnDatenTeil, "default-on-datenteil"},
};

// Every bundled example, examples/<folder>/<file>, in a fixed order.
std::vector<std::pair<std::string, std::string>> bundledExamples() {
  std::vector<std::pair<std::string, std::string>> examples;
  for (const auto& folder : fs::directory_iterator(std::string(LM_SOURCE_DIR) + "/examples")) {
    if (!folder.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (file.path().extension() == ".xml") {
        examples.emplace_back(folder.path().filename(), file.path().filename());
      }
    }
  }
  std::sort(examples.begin(), examples.end());
  return examples;
}

// The example with every element of its envelope, all but what each Nutzdaten holds, written in
// the form: on the prefix k, Kalvor declaring it (and another default namespace besides), or
// Kalvor and its header on it and the data part in the default namespace it declares itself.
std::string rewritten(const std::string& document, Envelope envelope) {
  const std::string kalvor = std::string("<Kalvor xmlns=\"") + kEnvelope + "\">";
  std::string out;
  std::size_t from = 0;
  bool inNutzdaten = false;
  bool inDatenTeil = false;
  for (std::size_t at; (at = document.find('<', from)) != std::string::npos;) {
    out += document.substr(from, at - from);
    from = at;
    if (document.compare(at, 2, "<?") == 0 || document.compare(at, 4, "<!--") == 0) {
      const std::string end = document[at + 1] == '?' ? "?>" : "-->";
      from = document.find(end, at) + end.size();
      out += document.substr(at, from - at);
      continue;
    }
    const bool endTag = document[at + 1] == '/';
    const std::size_t nameAt = at + (endTag ? 2 : 1);
    const std::string name =
        document.substr(nameAt, document.find_first_of(" />", nameAt) - nameAt);
    if (name == "Nutzdaten") inNutzdaten = !endTag;
    if (name == "DatenTeil") inDatenTeil = !endTag;
    const bool unprefixed =
        (inNutzdaten && !(name == "Nutzdaten" && !endTag)) ||
        (envelope == Envelope::kDefaultOnDatenTeil && (inDatenTeil || name == "DatenTeil"));
    out += document.substr(at, nameAt - at) + (unprefixed ? "" : "k:");
    from = nameAt;
    if (!endTag && name == "Kalvor") {
      EXPECT_EQ(document.compare(at, kalvor.size(), kalvor), 0);
      out += std::string("Kalvor xmlns:k=\"") + kEnvelope + "\"" +
             (envelope == Envelope::kPrefixOverAnotherDefault ? " xmlns=\"urn:lindmoor:anderer\""
                                                              : "");
      from = at + kalvor.size() - 1;
    } else if (!endTag && name == "DatenTeil" && envelope == Envelope::kDefaultOnDatenTeil) {
      out += std::string("DatenTeil xmlns=\"") + kEnvelope + "\"";
      from = nameAt + name.size();
    }
  }
  return out + document.substr(from);
}

// Where the content of the document's data part begins and where it ends.
std::pair<std::size_t, std::size_t> dataPart(const std::string& document) {
  const std::size_t header = document.rfind("TransferHeader>");
  const std::size_t start = document.find('>', document.find("DatenTeil", header)) + 1;
  const std::size_t end = document.rfind('<', document.rfind("DatenTeil>"));
  EXPECT_NE(header, std::string::npos);
  EXPECT_LE(start, end);
  return {start, end};
}

// The namespace and local name of every element below the parent, in document order.
void collectNames(const xercesc::DOMElement& parent, std::vector<std::string>& names) {
  for (const xercesc::DOMElement* element = parent.getFirstElementChild(); element != nullptr;
       element = element->getNextElementSibling()) {
    names.push_back("{" + text(element->getNamespaceURI()) + "}" + text(element->getLocalName()));
    collectNames(*element, names);
  }
}

// Those of every element below the data part of the document as a namespace-aware parser reads
// it; none when it does not read.
std::vector<std::string> namesInTheDataPart(const std::string& document) {
  xercesc::XercesDOMParser parser;
  const xercesc::DOMElement* kalvor = parseDocument(parser, document);
  std::vector<std::string> names;
  if (kalvor == nullptr) return names;
  for (const xercesc::DOMElement* datenTeil : children(*kalvor, "DatenTeil")) {
    collectNames(*datenTeil, names);
  }
  return names;
}

// A transfer in a folder of its own under the example's file name, so that what a run names after
// the file is named alike.
class ExampleCopy final {
 public:
  ExampleCopy(const std::string& folder, const std::string& file, const std::string& form,
              const std::string& content)
      : folder_("envelope-" + folder + "-" + form), path_((folder_.path() / file).string()) {
    std::ofstream(path_, std::ios::binary) << content;
  }
  // The example rewritten in the form.
  ExampleCopy(const std::string& folder, const std::string& file, const Form& form)
      : ExampleCopy(folder, file, form.name,
                    rewritten(readFile(examplePath(folder, file)), form.envelope)) {
    EXPECT_NE(readFile(path_).find("<k:TransferHeader"), std::string::npos);
  }

  const fs::path& folder() const { return folder_.path(); }
  const std::string& path() const { return path_; }

 private:
  TempFolder folder_;
  std::string path_;
};

// The transform writes the example's blocks, each in the envelope namespace (declared on the
// block where the data part's default namespace is not it), and the rest of the document byte for
// byte as it came; its report is the example's own.
TEST(EnvelopeNamespace, TransformWritesEveryBlockInTheEnvelopeNamespace) {
  const std::string declared = std::string("<Nutzdatenblock xmlns=\"") + kEnvelope + "\">";
  for (const auto& [folder, file] : bundledExamples()) {
    SCOPED_TRACE(folder + "/" + file);
    const HostRun original = runHostApart({"transform", examplePath(folder, file)});
    ASSERT_TRUE(original.status == 0 || original.status == 1) << original.errors;
    const auto [start, end] = dataPart(original.output);
    const std::string blocks = original.output.substr(start, end - start);
    const std::vector<std::string> names = namesInTheDataPart(original.output);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), std::string("{") + kEnvelope + "}Nutzdatenblock");
    for (const Form& form : kForms) {
      SCOPED_TRACE(form.name);
      const ExampleCopy example(folder, file, form);
      const std::string document = readFile(example.path());
      const HostRun run = runHostApart({"transform", example.path()});
      EXPECT_EQ(run.status, original.status);
      EXPECT_EQ(run.errors, original.errors);
      const auto [inputStart, inputEnd] = dataPart(document);
      const std::size_t tail = document.size() - inputEnd;
      ASSERT_GE(run.output.size(), inputStart + tail);
      EXPECT_EQ(run.output.substr(0, inputStart), document.substr(0, inputStart));
      EXPECT_EQ(run.output.substr(run.output.size() - tail), document.substr(inputEnd));
      std::string expected = blocks;
      if (form.envelope != Envelope::kDefaultOnDatenTeil) {
        for (std::size_t at = 0; (at = expected.find("<Nutzdatenblock>", at)) != std::string::npos;
             at += declared.size()) {
          expected.replace(at, 16, declared);
        }
      }
      EXPECT_EQ(lm_test::transformedSeen(
                    run.output.substr(inputStart, run.output.size() - tail - inputStart)),
                lm_test::transformedSeen(expected));
      EXPECT_EQ(namesInTheDataPart(run.output), names);
    }
  }
}

// read and process answer for the example in each form what they answer for the example.
TEST(EnvelopeNamespace, ReadAndProcessAnswerAsForTheExample) {
  for (const auto& [folder, file] : bundledExamples()) {
    SCOPED_TRACE(folder + "/" + file);
    for (const char* command : {"read", "process"}) {
      const HostRun original = runHost({command, examplePath(folder, file)});
      EXPECT_TRUE(original.status == 0 || original.status == 1) << original.output;
      for (const Form& form : kForms) {
        SCOPED_TRACE(std::string(command) + " " + form.name);
        const ExampleCopy example(folder, file, form);
        const HostRun run = runHost({command, example.path()});
        EXPECT_EQ(run.status, original.status);
        EXPECT_EQ(run.output, original.output);
      }
    }
  }
}

// print writes for the example in each form the example's findings and PDF.
TEST(EnvelopeNamespace, PrintWritesWhatItWritesForTheExample) {
  for (const auto& [folder, file] : bundledExamples()) {
    SCOPED_TRACE(folder + "/" + file);
    const ExampleCopy original(folder, file, "unchanged", readFile(examplePath(folder, file)));
    const auto printed = [](const ExampleCopy& example) {
      const HostRun run =
          runHostApart({"print", "--out", example.folder().string(), example.path()});
      std::string output = run.output;
      const std::string folderName = example.folder().string();
      for (std::size_t at; (at = output.find(folderName)) != std::string::npos;) {
        output.replace(at, folderName.size(), "<out>");
      }
      std::string pdfs;
      for (const auto& entry : fs::directory_iterator(example.folder())) {
        if (entry.path().extension() == ".pdf") {
          pdfs += entry.path().filename().string() + " " + lm_test::pdfSeen(readFile(entry.path()));
        }
      }
      return std::vector<std::string>{std::to_string(run.status), output, run.errors, pdfs};
    };
    const std::vector<std::string> expected = printed(original);
    EXPECT_NE(expected[3], "");
    for (const Form& form : kForms) {
      SCOPED_TRACE(form.name);
      const ExampleCopy example(folder, file, form);
      EXPECT_EQ(printed(example), expected);
    }
  }
}

// The example with its data part written twice, and the line and column the parser reports for
// the second's start tag.
struct TwoDataParts {
  std::string document;
  std::string name;
  int line = 0;
  int column = 0;
};

TwoDataParts withASecondDataPart(const std::string& document) {
  const auto [start, end] = dataPart(document);
  const std::size_t open = document.rfind('<', start - 1);
  const std::size_t close = document.find('>', end) + 1;
  TwoDataParts two;
  two.document = document.substr(0, close) + "\n  " + document.substr(open, close - open) +
                 document.substr(close);
  two.name = document.substr(open + 1, document.find_first_of(" >", open) - open - 1);
  const std::size_t secondEnd = close + 3 + (start - open);
  two.line = 1 + static_cast<int>(
                     std::count(two.document.begin(), two.document.begin() + secondEnd, '\n'));
  two.column = static_cast<int>(secondEnd - two.document.rfind('\n', secondEnd - 1));
  return two;
}

// A transfer of a second data part is refused before the plug-in reads it, whatever the command
// and the envelope's form: the plug-in would read the first alone.
TEST(EnvelopeNamespace, ATransferOfTwoDataPartsIsRefused) {
  const std::string example = readFile(examplePath("vgnanmeldunghb_2", "mit-fehlern.xml"));
  const struct {
    const char* name;
    std::string document;
  } transfers[] = {
      {"default", example},
      {"prefix", rewritten(example, Envelope::kPrefix)},
  };
  for (const auto& transfer : transfers) {
    const TwoDataParts two = withASecondDataPart(transfer.document);
    const TempFile file(std::string("two-data-parts-") + transfer.name + ".xml", two.document);
    const std::string refusal = "lindmoor-host: transfer file '" + file.path() +
                                "' is no transfer: it has a second DatenTeil ('" + two.name +
                                "', line " + std::to_string(two.line) + ", column " +
                                std::to_string(two.column) + "), and a transfer has one\n";
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"process", file.path()},
             {"transform", file.path()},
             {"--dataset", "VGNAnmeldungHB_2", "process", file.path()},
             {"read", file.path()}}) {
      SCOPED_TRACE(std::string(transfer.name) + " " + arguments.front());
      const HostRun run = runHostApart(arguments);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.output, "");
      EXPECT_EQ(run.errors, refusal);
    }
  }
}

}  // namespace
}  // namespace vopa::e2e
