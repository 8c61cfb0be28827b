// Transfers written as ordinary writers write them, through lindmoor-host and the real plug-in:
// however a text escapes its characters, lays out its markup or names its namespaces, it reads
// with the findings of the same values written plainly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/support/TransferGenerator.h"

namespace vopa::e2e {
namespace {

using Edit = std::function<std::string(const std::string&)>;

bool isBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The transfer with `edit` applied to the content of each Nutzdaten element.
std::string inBlocks(const std::string& transfer, const Edit& edit) {
  std::string text;
  std::size_t pos = 0;
  for (std::size_t at = transfer.find("<Nutzdaten>"); at != std::string::npos;
       at = transfer.find("<Nutzdaten>", pos)) {
    const std::size_t begin = at + 11;
    const std::size_t end = transfer.find("</Nutzdaten>", begin);
    text += transfer.substr(pos, begin - pos) + edit(transfer.substr(begin, end - begin));
    pos = end;
  }
  return text + transfer.substr(pos);
}

// The text with each value between tags given to `value`, the markup as it stands.
std::string eachValue(const std::string& text, const Edit& value) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('<', pos);
    const std::string between = text.substr(pos, open - pos);
    out += isBlank(between) ? between : value(between);
    if (open == std::string::npos) break;
    const char* close = text.compare(open, 4, "<!--") == 0        ? "-->"
                        : text.compare(open, 9, "<![CDATA[") == 0 ? "]]>"
                                                                  : ">";
    const std::size_t end = text.find(close, open) + std::string(close).size();
    out += text.substr(open, end - open);
    pos = end;
  }
  return out;
}

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The five characters that need escaping, as predefined references and as character references.
constexpr const char* kPredefined = " &amp; &lt; &gt; &quot; &apos;";
constexpr const char* kCharacters = " &#38; &#60; &#62; &#34; &#39;";

// The values of each block of the transfer.
std::size_t valuesPerBlock(const std::string& transfer) {
  std::size_t values = 0;
  inBlocks(transfer, [&values](const std::string& block) {
    return eachValue(block, [&values](const std::string& value) {
      ++values;
      return value;
    });
  });
  return values;
}

// Each value of the blocks with the five characters `written` so, as often as makes more than 100
// references in a block.
std::string withCharacters(const std::string& transfer, const char* written) {
  const std::size_t values = std::max<std::size_t>(valuesPerBlock(transfer), 1);
  std::string characters;
  while (characters.size() < std::string(written).size() * (100 / 5 / values + 1)) {
    characters += written;
  }
  return inBlocks(transfer, [&characters](const std::string& block) {
    return eachValue(block, [&characters](const std::string& value) { return value + characters; });
  });
}

std::string inCdata(const std::string& transfer) {
  return inBlocks(transfer, [](const std::string& block) {
    return eachValue(block, [](const std::string& value) {
      return value.find('&') == std::string::npos ? "<![CDATA[" + value + "]]>" : value;
    });
  });
}

std::string commentAfterEachEndTag(const std::string& transfer) {
  std::string text;
  std::size_t pos = 0;
  for (std::size_t at = transfer.find("</"); at != std::string::npos;
       at = transfer.find("</", pos)) {
    const std::size_t end = transfer.find('>', at) + 1;
    text += transfer.substr(pos, end - pos) + "<!-- geschrieben -->";
    pos = end;
  }
  return text + transfer.substr(pos);
}

std::string prefixPerElement(const std::string& transfer) {
  return inBlocks(transfer,
                  [](const std::string& block) { return lm_test::prefixedNutzdaten(block, "n"); });
}

std::string oneLine(const std::string& transfer) {
  std::string text;
  std::size_t pos = 0;
  while (pos < transfer.size()) {
    const std::size_t close = transfer.find('>', pos);
    if (close == std::string::npos) break;
    text += transfer.substr(pos, close + 1 - pos);
    const std::size_t open = transfer.find('<', close);
    if (open == std::string::npos) break;
    const std::string between = transfer.substr(close + 1, open - close - 1);
    if (!isBlank(between)) text += between;
    pos = open;
  }
  return text;
}

std::string unusedDocumentType(const std::string& transfer) {
  std::string text = transfer;
  text.insert(text.find("<Kalvor"),
              "<!DOCTYPE Kalvor [<!ENTITY firma 'Elbblick'> <!ENTITY ort \"Hamburg &firma;\">]>\n");
  return text;
}

// Runs both through the host: the variant ends as the plain transfer does, with a read that
// succeeded, its tickets and findings.
void expectProcessedAlike(const std::string& plain, const std::string& variant) {
  const TempFile plainFile("plain.xml", plain);
  const TempFile variantFile("variant.xml", variant);
  const ProcessRun expected = processTransfer(plainFile.path());
  const ProcessRun run = processTransfer(variantFile.path());
  EXPECT_EQ(run.readCode, "0 VOPA_OK") << run.host.output;
  EXPECT_EQ(run.host.status, expected.host.status) << run.host.output;
  EXPECT_EQ(run.readCode, expected.readCode);
  EXPECT_EQ(run.processCode, expected.processCode);
  EXPECT_EQ(run.tickets, expected.tickets);
  EXPECT_EQ(run.findings, expected.findings);
}

std::vector<std::string> examplesOf(const std::string& folder) {
  std::vector<std::string> names;
  const std::filesystem::path dir =
      std::filesystem::path(examplePath(folder, "gueltig.xml")).parent_path();
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".xml") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class EveryExample : public testing::TestWithParam<const char*> {};

// Every example of the dataset, rewritten in each form an ordinary writer produces, reads with
// the example's own findings and exit status; where a form adds characters to the values, with
// those of its twin that writes them as character references.
TEST_P(EveryExample, ReadsInTheFormsOrdinaryWritersProduce) {
  const std::string folder = GetParam();
  const std::vector<std::string> examples = examplesOf(folder);
  ASSERT_FALSE(examples.empty());
  for (const std::string& name : examples) {
    SCOPED_TRACE(name);
    const std::string example = readFile(examplePath(folder, name));
    ASSERT_FALSE(example.empty());
    const std::string predefined = withCharacters(example, kPredefined);
    const std::size_t references =
        (predefined.size() - example.size()) / std::string(kPredefined).size() * 5;
    ASSERT_GT(references, 100u);
    {
      SCOPED_TRACE("predefined references");
      expectProcessedAlike(withCharacters(example, kCharacters), predefined);
    }
    const struct {
      const char* form;
      std::string text;
    } forms[] = {
        {"values in CDATA", inCdata(example)},
        {"a comment after each end tag", commentAfterEachEndTag(example)},
        {"a prefix per element", prefixPerElement(example)},
        {"CR LF", replacedAll(example, "\n", "\r\n")},
        {"one line", oneLine(example)},
        {"an unused document type of entities", unusedDocumentType(example)},
    };
    for (const auto& form : forms) {
      SCOPED_TRACE(form.form);
      ASSERT_NE(form.text, example);
      expectProcessedAlike(example, form.text);
    }
  }
  // A thousand blocks of the valid example, its values escaped as ordinary writers escape them.
  SCOPED_TRACE("1,000 blocks");
  const std::string thousand =
      lm_test::makeSammelTransfer(readFile(examplePath(folder, "gueltig.xml")), 1000, "T");
  expectProcessedAlike(withCharacters(thousand, kCharacters),
                       withCharacters(thousand, kPredefined));
}

INSTANTIATE_TEST_SUITE_P(Datasets, EveryExample,
                         testing::Values("kttanmeldunghh_3", "kttanzeigehh_3", "uenstanmeldungbe_3",
                                         "uenstanzeigebe_3", "vgnanmeldungbe_2", "vgnanmeldunghb_2",
                                         "vgnanmeldunghh_2", "vgnanzeigebe_3", "vgnanzeigehh_3",
                                         "wtbanmeldunghb_2"));

// The valid return of KTTAnmeldungHH_3 with `count` more establishments named `name`: one,
// written with the predefined references, and its twin with character references.
std::string withEstablishments(const std::string& name, int count) {
  const std::string example = readFile(examplePath("gueltig.xml"));
  const std::size_t begin = example.find("<BehBet>");
  const std::size_t end = example.find("</BehBet>", begin) + 9;
  std::string establishment = example.substr(begin, end - begin);
  establishment = replacedAll(establishment, "Hotel Elbblick GmbH", name);
  std::string text = example.substr(0, end);
  for (int i = 0; i < count; ++i) text += "\n            " + establishment;
  return text + example.substr(end);
}

std::string asCharacters(const std::string& text) {
  std::string out = text;
  for (const auto& [from, to] :
       {std::pair{"&amp;", "&#38;"}, std::pair{"&lt;", "&#60;"}, std::pair{"&gt;", "&#62;"},
        std::pair{"&quot;", "&#34;"}, std::pair{"&apos;", "&#39;"}}) {
    out = replacedAll(out, from, to);
  }
  return out;
}

// Runs the host with `arguments` and the transfer file last; for print into a fresh folder.
HostRun runOn(std::vector<std::string> arguments, const std::string& document) {
  const TempFile transfer("return.xml", document);
  const std::filesystem::path out = transfer.path() + "_pdf";
  std::filesystem::remove_all(out);
  if (arguments.back() == "print") arguments.insert(arguments.end() - 1, {"--out", out.string()});
  arguments.push_back(transfer.path());
  HostRun run = runHostApart(arguments);
  std::filesystem::remove_all(out);
  return run;
}

struct Return {
  const char* name;
  std::string document;
};

// Each return reads as its twin with character references through every command that reads it:
// the same exit status and output, and no refusal of its read.
void expectReadAsTheirTwins(std::span<const Return> returns) {
  const std::vector<std::vector<std::string>> commands = {
      {"read"},
      {"process"},
      {"--dataset", "KTTAnmeldungHH_3", "process"},
      {"print"},
      {"transform"}};
  for (const Return& row : returns) {
    SCOPED_TRACE(row.name);
    ASSERT_GT(row.document.size(), readFile(examplePath("gueltig.xml")).size());
    const std::string twin = asCharacters(row.document);
    ASSERT_NE(twin, row.document);
    for (const std::vector<std::string>& command : commands) {
      SCOPED_TRACE(command.back());
      const HostRun expected = runOn(command, twin);
      const HostRun run = runOn(command, row.document);
      EXPECT_EQ(run.status, expected.status) << run.errors;
      EXPECT_NE(run.status, 2) << run.output << run.errors;
      EXPECT_EQ(run.output.find("610301006"), std::string::npos) << run.output << run.errors;
      EXPECT_EQ(run.errors.find("610301006"), std::string::npos) << run.errors;
      // A transform writes each block's PDF, made at its own moment.
      if (command.back() != "transform") {
        EXPECT_EQ(run.output, expected.output);
      }
      EXPECT_EQ(run.output.empty(), expected.output.empty());
    }
  }
}

// A return whose company forms and free texts carry ampersands, quotes or angle brackets as
// predefined references reads as its twin with character references, whatever their count.
TEST(HonestText, PredefinedReferencesReadAsCharacterReferences) {
  const Return returns[] = {
      {"51 companies of two ampersands",
       withEstablishments("Elbblick Hotel &amp; Spa GmbH &amp; Co. KG", 51)},
      {"102 of &lt;", withEstablishments("Elbblick &lt;Hotel&gt; GmbH", 102)},
      {"102 of &quot;", withEstablishments("Hotel &quot;Elbblick&quot; GmbH", 102)},
      {"102 of &apos;", withEstablishments("Hotel &apos;s Elbblick GmbH", 102)},
      {"1,000 in one block", withEstablishments("Hotel &amp;&amp;&amp;&amp; GmbH", 250)},
  };
  expectReadAsTheirTwins(returns);
}

TEST(HonestText, PredefinedReferencesOfManyBlocksReadAsCharacterReferences) {
  const Return returns[] = {
      {"10,000 in a transfer of 100 blocks",
       lm_test::makeSammelTransfer(
           withEstablishments("Elbblick Hotel &amp; Spa GmbH &amp; Co. KG", 50), 100, "T")},
  };
  expectReadAsTheirTwins(returns);
}

class ManyBlocks : public testing::TestWithParam<const char*> {};

// The text without the white space between its tags, as writers write it on one line.
std::string withoutIndentation(const std::string& text) {
  std::string compact;
  compact.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t tagEnd = text.find('>', at);
    if (tagEnd == std::string::npos) break;
    compact.append(text, at, tagEnd + 1 - at);
    std::size_t next = tagEnd + 1;
    while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
    at = next < text.size() && text[next] == '<' ? next : tagEnd + 1;
  }
  compact.append(text, at);
  return compact;
}

// Blocks each on a prefix of their own, alone or with 250 more declarations on their root, read
// with the findings of their twins in the default namespace, at any number of blocks: a
// thousand of them processed, ten thousand (with the declarations, and alone without the white
// space between the tags, the densest in names) read.
TEST_P(ManyBlocks, OnPrefixesOfTheirOwnReadAsInTheDefaultNamespace) {
  const std::string example = readFile(examplePath(GetParam(), "mit-fehlern.xml"));
  ASSERT_FALSE(example.empty());
  const std::string thousand = lm_test::makeSammelTransfer(example, 1000, "T");
  for (const int declarations : {0, 250}) {
    SCOPED_TRACE(declarations);
    const std::string variant = lm_test::onPrefixesOfTheirOwn(thousand, declarations);
    ASSERT_NE(variant.find("<ns999:"), std::string::npos);
    expectProcessedAlike(thousand, variant);
  }
  const std::string tenThousand = lm_test::makeSammelTransfer(example, 10000, "T");
  const std::string compact = withoutIndentation(tenThousand);
  const struct {
    const char* name;
    const std::string& twin;
    std::string variant;
  } rows[] = {
      {"10,000 blocks, 250 declarations", tenThousand,
       lm_test::onPrefixesOfTheirOwn(tenThousand, 250)},
      {"10,000 blocks on one line", compact, lm_test::onPrefixesOfTheirOwn(compact, 0)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(row.variant.find("<ns9999:"), std::string::npos);
    const HostRun expected = runOn({"read"}, row.twin);
    const HostRun run = runOn({"read"}, row.variant);
    ASSERT_EQ(expected.status, 0) << expected.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    // The listings of the blocks read, too long to show whole.
    const auto lineEnd = run.output.find('\n', run.output.find('\n') + 1);
    EXPECT_EQ(run.output.substr(0, lineEnd), expected.output.substr(0, lineEnd));
    EXPECT_TRUE(run.output == expected.output);
  }
}

INSTANTIATE_TEST_SUITE_P(Datasets, ManyBlocks,
                         testing::Values("kttanmeldunghh_3", "kttanzeigehh_3", "uenstanmeldungbe_3",
                                         "uenstanzeigebe_3", "vgnanmeldungbe_2", "vgnanmeldunghb_2",
                                         "vgnanmeldunghh_2", "vgnanzeigebe_3", "vgnanzeigehh_3",
                                         "wtbanmeldunghb_2"));

}  // namespace
}  // namespace vopa::e2e
