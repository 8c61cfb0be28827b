#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <xercesc/util/XercesDefs.hpp>

#include "util/xml/RequestTree.h"
#include "util/xml/XPath.h"

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace vopa::util::xml {

// Where a parse is, as a fixed list of request paths sees it: the open element, or one of its
// attributes between enterAttribute and leaveAttribute. match(i) answers what
// matchXPath(paths[i], path of that node) answers.
class ElementPath : public PathMatch {
 public:
  virtual ~ElementPath() = default;

  virtual void enter(const XMLCh* localname) = 0;
  // Leaves the open element; without one nothing happens.
  virtual void leave() = 0;
  virtual void enterAttribute(const XMLCh* localname) = 0;
  virtual void leaveAttribute() = 0;
  // False when no path matches the open element fully, true when one may.
  virtual bool mayMatchElement() const = 0;
  // False when no path can match an attribute of the open element fully, true when one may.
  virtual bool mayMatchAttribute() const = 0;
  // False when no path can match anything below the open element (the document when none is
  // open), true when one may.
  virtual bool mayMatchBelow() const = 0;
};

// Keeps the whole path of names and positions and matches with matchXPath: serves every
// request path, and keeps its state outside, so that a later parse can go on from it.
class StepPath final : public ElementPath {
 public:
  using SiblingCounters = std::vector<std::map<std::string, std::int64_t>>;

  // `current` and `counters` (one entry more than `current` has steps) are the state; the
  // paths, the state and the transcoder must outlive this.
  StepPath(const std::vector<XPathSteps>& paths, XPathSteps& current, SiblingCounters& counters,
           xercesc::XMLTranscoder& transcoder);

  void enter(const XMLCh* localname) override;
  void leave() override;
  void enterAttribute(const XMLCh* localname) override;
  void leaveAttribute() override;
  bool mayMatchElement() const override { return true; }
  bool mayMatchAttribute() const override { return true; }
  bool mayMatchBelow() const override { return true; }
  int match(std::size_t pathIndex) const override;

 private:
  const std::vector<XPathSteps>& paths_;
  XPathSteps& current_;
  SiblingCounters& counters_;
  xercesc::XMLTranscoder& transcoder_;
};

// Keeps per open element only the paths whose leading steps still agree with the open
// elements, so that a start tag costs a name comparison per path still in question and
// nothing is allocated once the stacks have grown. Serves paths without descendant steps.
class PrefixPath final : public ElementPath {
 public:
  // True when every path is one this class serves.
  static bool serves(const std::vector<XPathSteps>& paths);

  // The transcoder must outlive this.
  PrefixPath(std::vector<XPathSteps> paths, xercesc::XMLTranscoder& transcoder);

  void enter(const XMLCh* localname) override;
  void leave() override;
  void enterAttribute(const XMLCh* localname) override;
  void leaveAttribute() override { inAttribute_ = false; }
  bool mayMatchElement() const override { return frames_.back().fullMatches != 0; }
  bool mayMatchAttribute() const override { return frames_.back().attributeCandidates; }
  bool mayMatchBelow() const override { return frames_.back().belowCandidates; }
  int match(std::size_t pathIndex) const override;

 private:
  // One open element (the first frame stands for the document).
  struct Frame {
    std::size_t agreedBegin;   // in agreed_: the paths this element's steps agreed with
    std::size_t counterBegin;  // in counters_: the names its children are counted by
    std::size_t fullMatches = 0;
    bool attributeCandidates = false;
    bool belowCandidates = false;
  };
  // Same-named children counted so far, for a name that a path gives a position to.
  struct Counter {
    const std::string* name;
    std::int64_t count;
  };

  // Counts the children of the frame whose counters begin at frameBegin by `name` too.
  void addCounter(const std::string& name, std::size_t frameBegin);

  std::vector<XPathSteps> paths_;
  // Per path: how many of its leading steps agree with the open elements.
  std::vector<std::size_t> agreedDepth_;
  std::vector<std::size_t> agreed_;
  std::vector<Counter> counters_;
  std::vector<Frame> frames_;
  xercesc::XMLTranscoder& transcoder_;
  std::string name_;
  std::string attribute_;
  bool inAttribute_ = false;
};

}  // namespace vopa::util::xml
