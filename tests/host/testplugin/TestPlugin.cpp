// A tiny plug-in for the host's tests: one dataset, "TestDatenart_1", whose services go through
// every host factory the way the real plug-in does. What a block yields is steered by its
// Nutzdatenticket: a ticket containing "fehler" gives an error record, "hinweis" a hint.
#include <zlib.h>

#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "host/iface/FactoryFunc.h"
#include "host/iface/INutzdaten.h"
#include "host/iface/INutzdatenblockTh12.h"
#include "host/iface/PluginExports.h"
#include "host/iface/ServiceType.h"

namespace {

namespace iface = vopa::plugin2::iface;

constexpr const char* kDataset = "TestDatenart_1";
constexpr const char* kSchemaUri = "vopa://TestDatenart-1.xsd";
constexpr const char* kSchema =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
    "<xs:element name=\"TestDatenart\"/></xs:schema>\n";

// Both the factory and the logger it returns may be null, and the text is then dropped silently.
// The logger is fetched anew for each message and is not deleted here.
void log(int level, const std::string& text) {
  if (auto factory = iface::getLoggerFactory()) {
    if (iface::ILogger* logger = factory()) logger->write(level, text);
  }
}

// One block of user data. The ticket is fixed at construction and later decides what process
// reports; the Th12 text starts empty and is only stored and returned.
class TestBlock final : public iface::INutzdatenblockTh12 {
 public:
  explicit TestBlock(std::string ticket) : ticket_(std::move(ticket)) {}
  const std::string& getNutzdatenTicket() const override { return ticket_; }
  const std::string& getTh12Text() const override { return th12_; }
  void setTh12Text(const std::string& text) override { th12_ = text; }

 private:
  std::string ticket_;
  std::string th12_;
};

// The parsed form of the data part. readNutzdaten fills it and hands it to the transfer, and
// process gets it back from there. It owns its blocks.
class TestNutzdaten final : public iface::INutzdaten {
 public:
  void dump() const override {
    log(iface::kLogInfo, "TestNutzdaten  " + std::to_string(blocks.size()) + " Bloecke");
  }
  std::vector<std::unique_ptr<TestBlock>> blocks;
};

// Owns the context, as every service of the plug-in does.
template <class Interface>
class ContextOwner : public Interface {
 public:
  // The service takes the context over and deletes it in its destructor, so each service needs a
  // context of its own.
  explicit ContextOwner(iface::IHostContext* context) : context_(context) {}
  ~ContextOwner() override { delete context_; }
  const iface::IHostContext* getContext() const override { return context_; }
  iface::IHostContext* getContext() override { return context_; }

 private:
  iface::IHostContext* context_;
};

// Collects the raw text of each element with this name, in document order. It is a plain text
// search: a start tag with attributes or a prefix is not found, and entities are not resolved.
std::vector<std::string> elementTexts(std::string_view text, const std::string& name) {
  std::vector<std::string> found;
  const std::string open = "<" + name + ">";
  const std::string close = "</" + name + ">";
  std::size_t at = 0;
  while ((at = text.find(open, at)) != std::string_view::npos) {
    const std::size_t start = at + open.size();
    const std::size_t end = text.find(close, start);
    // An element without an end tag ends the search; the texts found before it are still returned.
    if (end == std::string_view::npos) break;
    found.emplace_back(text.substr(start, end - start));
    // The search goes on at the end tag, so the text just taken is not searched again.
    at = end;
  }
  return found;
}

class DataProcessing final : public ContextOwner<iface::IKalvorDataProcessingService> {
 public:
  using ContextOwner::ContextOwner;

  iface::ResultCode readNutzdaten(iface::ITransfer& transfer) override {
    const std::string_view document = transfer.getDocument();
    const std::size_t start = document.find("<DatenTeil>");
    const std::size_t end = document.find("</DatenTeil>");
    // Both tags must be present and in this order, since the lengths below are computed by
    // subtraction and would wrap around otherwise.
    if (start == std::string_view::npos || end == std::string_view::npos || end < start) {
      log(iface::kLogError, "Keinen DatenTeil in den XML-Daten gefunden");
      return 610301252;
    }
    // 12 is the length of the closing tag, so the noted data part includes both tags. The pointer
    // has to lead into the transfer's own document, not into a copy. The range is noted before the
    // tickets are checked and therefore stays set when the call fails for lack of a block.
    transfer.setDatenTeil(document.data() + start, end + 12 - start);
    const std::vector<std::string> tickets =
        elementTexts(document.substr(start, end - start), "NutzdatenTicket");
    // Returning here guarantees that stored user data holds at least one block, which process
    // relies on when it takes the first one.
    if (tickets.empty()) {
      log(iface::kLogError, "Kein Nutzdatenblock in den XML-Daten gefunden");
      return 610301006;
    }
    std::unique_ptr<iface::IProgressSink> progress = createProgressSink();
    auto nutzdaten = std::make_unique<TestNutzdaten>();
    const auto n = static_cast<std::int32_t>(tickets.size());
    for (std::int32_t i = 0; i < n; ++i) {
      // Reports the number of blocks finished so far: for two tickets the calls are 0 of 2, 1 of 2
      // and, after the loop, 2 of 2.
      if (progress) progress->progress(iface::kProgressReading, i, n);
      nutzdaten->blocks.push_back(std::make_unique<TestBlock>(tickets[i]));
    }
    if (progress) progress->progress(iface::kProgressReading, n, n);
    // From here on the transfer owns the blocks. process later gets them back through
    // getNutzdaten.
    transfer.setNutzdaten(std::move(nutzdaten));
    return 0;
  }

  iface::ResultCode notSupported() override { return 610001863; }

  iface::ResultCode transformNutzdaten(iface::ITransfer&, iface::IPrintParameters*,
                                       iface::IPrinter&) override {
    return 610001001;
  }

  iface::ResultCode process(iface::ITransfer& transfer, iface::IDefdaten& definitions,
                            iface::IResultList& results) override {
    // The cast gives null when no user data was stored or when it is of another type, so process
    // needs an earlier successful readNutzdaten.
    auto* nutzdaten = dynamic_cast<TestNutzdaten*>(transfer.getNutzdaten());
    if (nutzdaten == nullptr) return 610001017;
    // A forced code ends the call before any record, recipient or ordering term is set, so the
    // result list is left as it came.
    if (auto code = codeFromSettings()) return code;
    std::int32_t fehler = 0;
    std::int32_t hinweise = 0;
    for (const auto& block : nutzdaten->blocks) {
      const std::string& ticket = block->getNutzdatenTicket();
      if (ticket.find("fehler") != std::string::npos) {
        // The record is destroyed at the end of this statement, so the reference passed on is good
        // only during the call.
        results.addFehler(*makeRecord(results, ticket, "R_F1", "Fehler im Block " + ticket));
        ++fehler;
      }
      // This is no else branch: a ticket such as "fehler-hinweis" yields both an error and a hint.
      if (ticket.find("hinweis") != std::string::npos) {
        results.addHinweis(*makeRecord(results, ticket, "R_H1", "Hinweis zum Block " + ticket));
        ++hinweise;
      }
    }
    iface::IRequestFlags& request = transfer.getRequestFlags();
    request.getHeader().setEmpfaenger(definitions.getLandeskuerzel(22));
    request.getHeader().setEmpfaengerId("L");
    // The ordering term uses the first block only, whatever the number of blocks.
    results.setOrdnungsbegriff("2201", nutzdaten->blocks.front()->getNutzdatenTicket());
    // Errors outrank hints: with one of each, the answer is 610001002. 610001003 needs at least
    // one hint and no error, and 0 needs neither.
    if (fehler > 0) return 610001002;
    return hinweise > 0 ? 610001003 : 0;
  }

  iface::ResultCode print(iface::ITransfer&, iface::IPrintParameters*, iface::IPrinter&) override {
    return 610001001;
  }

 private:
  // Without a factory the result is an empty pointer, which is why readNutzdaten tests it before
  // each report. The caller owns the sink.
  std::unique_ptr<iface::IProgressSink> createProgressSink() {
    auto factory = iface::getProgressSinkFactory();
    return std::unique_ptr<iface::IProgressSink>(factory ? factory(getContext()) : nullptr);
  }

  // The setting "test.code" forces an answer, so the host's tests reach every exit status;
  // "bad_alloc" makes the call run out of memory instead.
  iface::ResultCode codeFromSettings() {
    auto factory = iface::getSettingsFactory();
    iface::ISettings* settings = factory ? factory(getContext()) : nullptr;
    std::string code;
    // getString answers 0 on success. Without settings or without this entry the function returns
    // 0, which process takes as "nothing forced" and goes on.
    if (settings == nullptr || settings->getString("test.code", code) != 0) return 0;
    if (code == "bad_alloc") throw std::bad_alloc();
    // The whole code is given as decimal text, for example "610001002". A forced "0" has the same
    // effect as no setting, and text that is no number makes stol throw.
    return static_cast<iface::ResultCode>(std::stol(code));
  }

  // The record comes from the result list it will be added to, so the host decides on its type.
  // Only the ticket, rule id and text vary; the field name and indexes are fixed values that tests
  // can compare with. For R_F1 the rule path becomes /TestDatenart/R_F1.
  static std::unique_ptr<iface::IResultRecord> makeRecord(const iface::IResultList& results,
                                                          const std::string& ticket,
                                                          const std::string& regelId,
                                                          const std::string& text) {
    std::unique_ptr<iface::IResultRecord> record = results.createRecord();
    record->setNutzdatenTicket(ticket);
    record->setFeld("Feld");
    record->setLetzterIndex("1");
    record->setErsterIndex("1");
    record->setContainerIndexWerte({{"Zeile", "7"}});
    record->setRegelpfad("/TestDatenart/" + regelId);
    record->setRegelId(regelId);
    record->setText(text);
    return record;
  }
};

class ProcessingInfo final : public ContextOwner<iface::IProcessingInfoService> {
 public:
  using ContextOwner::ContextOwner;
  bool get(const std::string& key, std::string& value) const override {
    const auto it = properties_.find(key);
    // When the key is unknown, the caller's value is left unchanged and only the return value
    // tells.
    if (it == properties_.end()) return false;
    value = it->second;
    return true;
  }
  void set(const std::string& key, const std::string& value) override {
    properties_.emplace(key, value);
  }

 private:
  std::map<std::string, std::string> properties_;
};

const std::vector<unsigned char>& compressedSchema() {
  // The static vector is built on the first call and lives until the program ends, so resolve can
  // hand out a plain pointer into it.
  static const std::vector<unsigned char> compressed = [] {
    const std::string_view schema = kSchema;
    // compress needs the buffer's capacity in size and replaces it with the number of bytes
    // written. The vector therefore starts at the upper bound and is cut to the real length
    // afterwards.
    uLongf size = compressBound(schema.size());
    std::vector<unsigned char> bytes(size);
    compress(bytes.data(), &size, reinterpret_cast<const Bytef*>(schema.data()), schema.size());
    bytes.resize(size);
    return bytes;
  }();
  return compressed;
}

// Offers the one built-in schema: getRootNutzdatenSchema names its URI, and resolve delivers the
// compressed bytes for exactly that URI.
class SchemaResolver final : public ContextOwner<iface::ISchemaResolverServiceTh12> {
 public:
  using ContextOwner::ContextOwner;
  bool getRootNutzdatenSchema(std::string& uri) const override {
    // A root schema is given for modes 11 and 12 only; in another mode the caller's uri stays
    // unchanged.
    if (mode_ != 11 && mode_ != 12) return false;
    uri = kSchemaUri;
    return true;
  }
  bool getRootBaseSchema(std::string&) const override { return false; }
  bool resolve(std::string name, const unsigned char*& data, std::uint32_t& inflatedSize,
               std::uint32_t& compressedSize) const override {
    if (name != kSchemaUri) return false;
    data = compressedSchema().data();
    // The receiver needs both sizes, one for the bytes to read and one for the buffer to inflate
    // into. The inflated size leaves out the literal's terminating zero, just as the compressed
    // input does.
    inflatedSize = static_cast<std::uint32_t>(std::string_view(kSchema).size());
    compressedSize = static_cast<std::uint32_t>(compressedSchema().size());
    return true;
  }
  std::string getSchemaSetName() const override { return "TestDatenart (1.0)"; }
  std::string getInfoText() const override { return {}; }
  void setMode(int mode) override { mode_ = mode; }
  int getMode() const override { return mode_; }

 private:
  int mode_ = 11;
};

class SelectList final : public ContextOwner<iface::ISelectListService> {
 public:
  using ContextOwner::ContextOwner;
  iface::ResultCode getSelectList(const std::string& feldkennung, std::string& answer) override {
    // An empty field name asks for all lists, which here is the same single list. An unknown name
    // is refused before anything is added to the answer.
    if (!feldkennung.empty() && feldkennung != "Farbe") return 610001008;
    // The text is appended, so what the caller already had in answer is kept.
    answer +=
        "<VopaGetAuswahlListen><AuswahlListe><Feldkennung>Farbe</Feldkennung>"
        "<ListenElement>rot</ListenElement><ListenElement>blau</ListenElement>"
        "</AuswahlListe></VopaGetAuswahlListen>";
    return 0;
  }
};

}  // namespace

// extern "C" keeps the function names unmangled, and default visibility exports them from the
// shared library even when other symbols are hidden. Both are needed for the host to find them by
// name.
#define TEST_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

TEST_PLUGIN_EXPORT bool vopa_plugin2_initialize(iface::IPluginRegistrar* registrar) {
  registrar->registerVersions("1, 0, 0, 0", "2026, 1, 0, 0", "42.0.0.0");
  iface::PropertyMap properties{{"Datenart", "TestDatenart"},
                                {"IXU Runtime-Version", "54_0"},
                                {"Label-Information", "1.0"},
                                {"Version", "1"}};
  // Each getter name is a fixed prefix plus this suffix. The result has to equal the name of an
  // exported function below, such as vopa_plugin_get_dataprocessing_service_testdatenart_1, so the
  // two must change together.
  const std::string suffix = "testdatenart_1";
  registrar->registerService(iface::kServiceProcessingInfo, iface::kGetterProcessingInfo + suffix,
                             kDataset, properties);
  registrar->registerService(iface::kServiceSelectList, iface::kGetterSelectList + suffix, kDataset,
                             properties);
  registrar->registerService(iface::kServiceSchemaResolver, iface::kGetterSchemaResolver + suffix,
                             kDataset, properties);
  // These two properties are added after the first three registrations, so only the data
  // processing service is registered with them.
  properties.emplace("IXU Paketbezeichnung", "");
  properties.emplace("Druckvorlage-Information", "1_testdatenart.xml*1.0");
  registrar->registerService(iface::kServiceDataProcessing, iface::kGetterDataProcessing + suffix,
                             kDataset, properties);
  return true;
}

TEST_PLUGIN_EXPORT void vopa_plugin_get_types(iface::PluginTypeList* types) {
  types->push_back(iface::kPluginTypeIxu);
}

// Returns a string literal, which stays valid while the library is loaded and must not be freed.
TEST_PLUGIN_EXPORT const char* vopa_plugin_get_ixu_labels() {
  return "1;TestDatenart;1.0;;;1.0;;\n";
}

TEST_PLUGIN_EXPORT iface::IKalvorDataProcessingService*
vopa_plugin_get_dataprocessing_service_testdatenart_1(iface::IHostContext* context) {
  // The new service takes over the context and deletes it when it is itself deleted. The same
  // holds for the other getters.
  return new DataProcessing(context);
}

TEST_PLUGIN_EXPORT iface::IProcessingInfoService*
vopa_plugin_get_processinginformation_service_testdatenart_1(iface::IHostContext* context) {
  auto* service = new ProcessingInfo(context);
  // The properties are set before the service is handed out, so the host can query them at once.
  // Their values are texts, even where they look like a number or a truth value.
  service->set("allowMultipleData", "4294967295");
  service->set("isBetaVersion", "false");
  return service;
}

TEST_PLUGIN_EXPORT iface::ISchemaResolverServiceTh12*
vopa_plugin_get_schema_resolver_service_testdatenart_1(iface::IHostContext* context) {
  return new SchemaResolver(context);
}

TEST_PLUGIN_EXPORT iface::ISelectListService* vopa_plugin_get_selectlistservice_testdatenart_1(
    iface::IHostContext* context) {
  return new SelectList(context);
}
