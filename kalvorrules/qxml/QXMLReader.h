#pragma once

#include <string>
#include <vector>

#include "kalvorrules/qxml/IXMLReader.h"
#include "kalvorrules/qxml/QXMLModelError.h"
#include "kalvorrules/qxml/QXMLNutzdatenHandler.h"
#include "kalvorrules/qxml/QXMLReadTargets.h"

namespace kalvorrules_54_0 {

// The reader of a dataset's Nutzdaten: a Xerces-C SAX2 parse straight from the caller's text.
// The host initialises and terminates Xerces-C; the reader never does. Fixed at construction,
// so one reader serves concurrent calls that each bring their own targets.
class QXMLReader final : public IXMLReader {
 public:
  // datenart: the default of art. fixedRootName: when not empty, datenart is the default of art
  // too. rootGroupLevelAsRoot: the root group is the first path level, named rootGroupPathName
  // when that is not empty. wrapInNutzdaten: the text is parsed inside a Nutzdaten element.
  // readRabe: the RABE attributes are stored. fields: the dataset's fields, against which the
  // values no rule can use are counted (QXMLUnusableValues); null counts none. It must outlive
  // the reader.
  QXMLReader(std::string datenart, std::string fixedRootName, bool rootGroupLevelAsRoot,
             std::string rootGroupPathName, bool wrapInNutzdaten, bool readRabe,
             const IMetaDataValidierung* fields = nullptr);

  // Throws std::runtime_error for an empty text, XMLException "Fehler beim Parsen des qXMLs: "
  // plus the reason when the text cannot be parsed, UnusableValuesBeyondBound at the value that
  // would bring the values no rule can use beyond their bound; format violations go to errors,
  // the first kMaxListedModelErrors of them.
  void read(const std::string& nutzdaten, QXMLReadTargets* targets, ILogger* logger,
            std::vector<QXMLModelError>* errors) const override;

 private:
  QXMLReaderSettings settings_;
  bool wrapInNutzdaten_;
  std::string bufferId_;
};

}  // namespace kalvorrules_54_0
