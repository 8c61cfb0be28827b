/*
 * Replaces the print side of a run with fakes that record their calls and let a test choose the
 * outcome. FakePrintSupport hands out a page description, a placeholder factory and FakePrintDaten
 * views. FakePrinter takes such a view and writes a short text naming its block index. Calls are
 * recorded before the related hooks run, except for createPrintDaten, which keeps no record. Hooks
 * and result codes are public fields to be set before the run.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comp/vopaixu2/services/IPrintSupport.h"
#include "host/iface/IPrinter.h"

namespace vopa::lindmoor::testing {

namespace iface = plugin2::iface;

// A printable view that only knows its place in the run.
class FakePrintDaten final : public iface::IPrintDaten {
 public:
  // The request and the print parameters are kept by reference and pointer, not copied, so both
  // must outlive the view. The index and count are narrowed to int because the interface returns
  // int.
  FakePrintDaten(std::size_t index, std::size_t count, iface::IRequestFlags& request,
                 iface::IPrintParameters* printValue)
      : index_(static_cast<int>(index)),
        count_(static_cast<int>(count)),
        request_(request),
        printValue_(printValue) {}

  std::string getWert(const iface::IPrintIdentifier&) const override { return {}; }
  // Null, so this view cannot feed code that walks through the fields of a block.
  std::unique_ptr<iface::IPrintDatenIterator> createIterator() const override { return nullptr; }
  std::string getPfad(const iface::IPrintIdentifier&) const override { return {}; }
  std::string getSbKzText(const iface::IPrintIdentifier&) const override { return {}; }
  std::string getFeldtyp(const iface::IPrintIdentifier&) const override { return {}; }
  std::string getSbKz(const iface::IPrintIdentifier&) const override { return {}; }
  std::string getOberflaechenwert(const std::string&, const std::string&) const override {
    return {};
  }
  std::string getSonderdruck(const iface::IPrintIdentifier&) const override { return {}; }
  std::string getFormat(const iface::IPrintIdentifier&) const override { return {}; }
  int getNachkommastellen(const iface::IPrintIdentifier&) const override { return -1; }
  std::string getReferenzId(const iface::IPrintIdentifier&) const override { return {}; }
  bool queryA() const override { return false; }
  bool queryB() const override { return false; }
  bool isB77DV() const override { return true; }
  bool hasReferenzIds() const override { return false; }
  const iface::IRequestFlags* getRequest() const override { return &request_; }
  iface::IPrintParameters* getPrintParameters() const override { return printValue_; }
  iface::INutzdatenblockTh12* getNutzdatenblock() const override { return nullptr; }
  // Answers false and leaves the caller's iterator pointer as it was.
  bool createFieldIterator(const std::string&,
                           std::shared_ptr<iface::IPrintDatenIterator>&) const override {
    return false;
  }
  bool hasField(const std::string&) const override { return false; }
  bool getPfadName(const std::string&, std::string&) const override { return false; }
  int getBlockIndex() const override { return index_; }
  int getBlockCount() const override { return count_; }
  // PrintCall::pdfName is therefore empty whenever FakePrinter is given this view.
  std::string getPdfName() const override { return {}; }
  void setSuppressSbKz(bool) override {}
  std::string getEindeutigenWert(const std::string&) const override { return {}; }

 private:
  int index_;
  int count_;
  iface::IRequestFlags& request_;
  iface::IPrintParameters* printValue_;
};

// What FakePrintSupport::createPdfs was called with.
struct CreatePdfsCall {
  // Kept for comparing addresses only. The pointer leads to placeholder bytes, so it must not be
  // dereferenced.
  print2::ObjectFactory* factory;
  iface::IPrintParameters* printValue;
  // Properties and page description are copies, so a test can still read them after the caller's
  // own objects are gone.
  ixu2::PropertyList properties;
  std::string pageDescription;
  bool firstBlockOnly;
  bool abschluss;
};

// Print support with a fixed page description and a stand-in factory per class set.
class FakePrintSupport final : public ixu2::IPrintSupport {
 public:
  bool getPageDescription(iface::IHostContext*, const unsigned char* data, std::uint32_t,
                          std::uint32_t, std::string& description) const override {
    // Noted before the hook, so an attempt that ends in an exception still counts. Only the
    // address of the template is kept, not its bytes, and the sizes are ignored.
    templates.push_back(data);
    if (pageDescriptionHook) pageDescriptionHook();  // may throw
    description = "<vopaprint/>";
    return true;
  }
  std::shared_ptr<print2::ObjectFactory> createObjectFactory(
      ixu2::PrintClassSet set) const override {
    // The returned pointer gets a deleter that does nothing, because the bytes behind it are
    // static and must not be freed. Repeated calls yield the same address, so tell class sets
    // apart by this list.
    sets.push_back(set);
    // The print engine's factory is opaque here; the fake printer never looks into it.
    return std::shared_ptr<print2::ObjectFactory>(
        reinterpret_cast<print2::ObjectFactory*>(&factoryStandIn), [](print2::ObjectFactory*) {});
  }
  iface::ResultCode createPdfs(iface::IHostContext*, iface::ITransfer&, iface::IPrinter&,
                               print2::ObjectFactory& factory, iface::IPrintParameters* printValue,
                               const ixu2::PropertyList& properties,
                               const std::string& pageDescription, kalvorrules_54_0::IXRValidator&,
                               bool firstBlockOnly, bool abschluss) const override {
    // The braces fill CreatePdfsCall by position, so a field added or moved there has to be
    // matched here.
    pdfsCalls.push_back(
        {&factory, printValue, properties, pageDescription, firstBlockOnly, abschluss});
    // Set by the test. The call is on record whichever code is returned.
    return pdfsCode;
  }
  std::unique_ptr<iface::IPrintDaten> createPrintDaten(
      ixu2::IXUDaten&, std::size_t index, std::size_t count, kalvorrules_54_0::IXRValidator&,
      iface::IRequestFlags& request, const std::string&,
      iface::IPrintParameters* printValue) const override {
    // The hook may throw, or answer false for no view at all.
    if (viewHook && !viewHook(index)) return nullptr;
    // Also reached when no viewHook is set, so by default each block gets a view.
    return std::make_unique<FakePrintDaten>(index, count, request, printValue);
  }

  // Aligned for any ordinary type, so that the cast address is well formed for such a type. As a
  // static member it is shared by all FakePrintSupport objects.
  alignas(std::max_align_t) static inline unsigned char factoryStandIn[16] = {};
  iface::ResultCode pdfsCode = 0;
  std::function<bool(std::size_t)> viewHook;
  std::function<void()> pageDescriptionHook;
  // The record vectors are mutable because the interface methods that append to them are const.
  mutable std::vector<const unsigned char*> templates;
  mutable std::vector<ixu2::PrintClassSet> sets;
  mutable std::vector<CreatePdfsCall> pdfsCalls;
};

// One call of the fake printer as it saw it.
struct PrintCall {
  int blockIndex;
  bool mehrereBloecke;
  bool druckWhilePrinting;
  std::string pageDescription;
  std::string pdfName;
};

// A printer that writes "PDF-<block index>" into the buffer, when it is given one, unless the
// hook answers a code or throws.
class FakePrinter final : public iface::IPrinter {
 public:
  iface::ResultCode print(iface::ITransfer& transfer, iface::IPrintDaten& daten,
                          print2::ObjectFactory&, const ixu2::PropertyList&,
                          const std::string& pageDescription, bool mehrereBloecke,
                          std::vector<unsigned char>* pdf, bool) override {
    // Recorded ahead of the hook, so refused and throwing calls appear too. isDruck() is read now
    // because the flag matters as it stands during printing, not after the run.
    calls.push_back({daten.getBlockIndex(), mehrereBloecke, transfer.getRequestFlags().isDruck(),
                     pageDescription, daten.getPdfName()});
    if (hook) {
      const iface::ResultCode code = hook(daten.getBlockIndex());
      // A non-zero code leaves the caller's buffer untouched. Zero from the hook continues with
      // the normal output.
      if (code != 0) return code;
    }
    const std::string text = "PDF-" + std::to_string(daten.getBlockIndex());
    // assign replaces earlier content instead of appending: block 2 leaves exactly the five bytes
    // of "PDF-2". Without a buffer the call still succeeds.
    if (pdf != nullptr) pdf->assign(text.begin(), text.end());
    return 0;
  }

  std::function<iface::ResultCode(int)> hook;
  std::vector<PrintCall> calls;
};

}  // namespace vopa::lindmoor::testing
