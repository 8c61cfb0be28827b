/*
 * Follows a parse node by node and answers how request paths relate to the place it has reached.
 * One class keeps the full list of steps and compares it anew for each question; the other narrows
 * the candidate paths at each start tag, so that match only reads stored depths. Calls must nest
 * as the markup does, with an attribute entered and left while its element is open. In the second
 * class the candidates and counters are stacks, and each frame marks where its share of them
 * begins.
 */
#include "util/xml/ElementPath.h"

#include <algorithm>
#include <utility>

#include "util/xml/XmlTranscode.h"

namespace vopa::util::xml {

StepPath::StepPath(const std::vector<XPathSteps>& paths, XPathSteps& current,
                   SiblingCounters& counters, xercesc::XMLTranscoder& transcoder)
    : paths_(paths), current_(current), counters_(counters), transcoder_(transcoder) {}

void StepPath::enter(const XMLCh* localname) {
  std::string name = transcodeToString(localname, transcoder_, TranscodeMode::kAsciiFallback);
  // The last map counts the children of the element still open, so this comes before the new
  // element's own map is added: a third "b" under one parent gets position 3.
  const std::int64_t position = ++counters_.back()[name];
  current_.push_back(XPathStep{std::move(name), position, XPATH_ELEMENT});
  counters_.emplace_back();
}

void StepPath::leave() {
  if (current_.empty()) return;
  current_.pop_back();
  // The bottom map counts the top-level elements and has to stay, as enter reads counters_.back()
  // unchecked.
  if (counters_.size() > 1) counters_.pop_back();
}

void StepPath::enterAttribute(const XMLCh* localname) {
  current_.push_back(
      XPathStep{transcodeToString(localname, transcoder_, TranscodeMode::kAsciiFallback), -1,
                XPATH_ATTRIBUTE});
}

void StepPath::leaveAttribute() { current_.pop_back(); }

int StepPath::match(std::size_t pathIndex) const { return matchXPath(paths_[pathIndex], current_); }

bool PrefixPath::serves(const std::vector<XPathSteps>& paths) {
  // A descendant step may span several levels, while enter compares step depth - 1 with the
  // element at that depth and nothing else.
  return std::none_of(paths.begin(), paths.end(), [](const XPathSteps& steps) {
    return std::any_of(steps.begin(), steps.end(),
                       [](const XPathStep& step) { return step.kind == XPATH_DESCENDANT; });
  });
}

PrefixPath::PrefixPath(std::vector<XPathSteps> paths, xercesc::XMLTranscoder& transcoder)
    : paths_(std::move(paths)), agreedDepth_(paths_.size(), 0), transcoder_(transcoder) {
  // Every path agrees with the document in its zero leading steps.
  frames_.push_back(Frame{0, 0});
  for (std::size_t p = 0; p < paths_.size(); ++p) {
    agreed_.push_back(p);
    if (paths_[p].empty()) {
      ++frames_.back().fullMatches;
      continue;
    }
    frames_.back().belowCandidates = true;
    const XPathStep& first = paths_[p].front();
    if (first.kind == XPATH_ELEMENT && first.position != -1) addCounter(first.name, 0);
  }
}

void PrefixPath::addCounter(const std::string& name, std::size_t frameBegin) {
  const auto begin = counters_.begin() + static_cast<std::ptrdiff_t>(frameBegin);
  if (std::none_of(begin, counters_.end(), [&](const Counter& c) { return *c.name == name; })) {
    // The counter points at the name inside paths_, so paths_ must not change once the constructor
    // has begun to add counters.
    counters_.push_back(Counter{&name, 0});
  }
}

void PrefixPath::enter(const XMLCh* localname) {
  const std::size_t depth = frames_.size();
  const std::size_t parentIndex = frames_.size() - 1;
  // Both ends are taken before the loop, which appends the new element's candidates and counters
  // to the same vectors; without them it would run on into its own additions.
  const std::size_t candidatesEnd = agreed_.size();
  const std::size_t countersEnd = counters_.size();
  Frame frame{candidatesEnd, countersEnd};
  bool named = false;
  std::int64_t position = 0;
  for (std::size_t i = frames_[parentIndex].agreedBegin; i < candidatesEnd; ++i) {
    const std::size_t p = agreed_[i];
    const XPathSteps& steps = paths_[p];
    if (steps.size() < depth) continue;  // matched the parent fully
    const XPathStep& step = steps[depth - 1];
    if (step.kind != XPATH_ELEMENT) continue;
    // Passing over this when no candidate expects an element loses no count: a counter exists only
    // where a candidate's next step is an element with a position.
    if (!named) {
      // The name, and the position among the parent's children when a path asks for it
      // (0 otherwise), each taken once.
      assignUtf8(name_, localname, transcoder_);
      const Frame& parent = frames_[parentIndex];
      for (std::size_t c = parent.counterBegin; c < countersEnd; ++c) {
        if (*counters_[c].name == name_) {
          position = ++counters_[c].count;
          break;
        }
      }
      named = true;
    }
    // For a/b[2], entering "a" adds a counter for "b"; the first "b" gets position 1 and fails
    // here, the second gets 2 and is a full match.
    if (step.name != name_ || (step.position != -1 && step.position != position)) continue;
    agreedDepth_[p] = depth;
    agreed_.push_back(p);
    if (steps.size() == depth) {
      ++frame.fullMatches;
      continue;
    }
    const XPathStep& next = steps[depth];
    if (next.kind == XPATH_ATTRIBUTE && steps.size() == depth + 1) {
      frame.attributeCandidates = true;
      continue;
    }
    frame.belowCandidates = true;
    if (next.kind == XPATH_ELEMENT && next.position != -1) addCounter(next.name, countersEnd);
  }
  frames_.push_back(frame);
}

void PrefixPath::leave() {
  if (frames_.size() <= 1) return;
  const Frame& frame = frames_.back();
  // The document has a frame too: with document, a and b on the stack the size is 3, and leaving b
  // sets its paths back to depth 1. Each of them had agreed with the parent as well, so that depth
  // is exact.
  const std::size_t parentDepth = frames_.size() - 2;
  for (std::size_t i = frame.agreedBegin; i < agreed_.size(); ++i) {
    agreedDepth_[agreed_[i]] = parentDepth;
  }
  agreed_.resize(frame.agreedBegin);
  counters_.resize(frame.counterBegin);
  frames_.pop_back();
}

void PrefixPath::enterAttribute(const XMLCh* localname) {
  assignUtf8(attribute_, localname, transcoder_);
  inAttribute_ = true;
}

int PrefixPath::match(std::size_t pathIndex) const {
  const XPathSteps& steps = paths_[pathIndex];
  const std::size_t size = steps.size();
  const std::size_t agreed = agreedDepth_[pathIndex];
  const std::size_t depth = frames_.size() - 1;  // of the open element
  if (inAttribute_) {
    // The attribute is one step below the open element.
    if (size <= depth) return agreed >= size ? XPATH_DESCEND : XPATH_NO_MATCH;
    if (size != depth + 1 || agreed != depth) return XPATH_NO_MATCH;
    const XPathStep& last = steps.back();
    return last.kind == XPATH_ATTRIBUTE && last.name == attribute_ ? XPATH_FULL_MATCH
                                                                   : XPATH_NO_MATCH;
  }
  // For a/b, the element /a/b has agreed 2 and depth 2, a full match; /a/b/c keeps agreed 2 at
  // depth 3, a descent; /a/c stays at agreed 1, no match.
  if (agreed < size || depth < size) return XPATH_NO_MATCH;
  return depth == size ? XPATH_FULL_MATCH : XPATH_DESCEND;
}

}  // namespace vopa::util::xml
