/*
 * Keeps the destructor out of line and gives dump a class-neutral default.
 */
#include "host/print2/BaseObject.h"

namespace vopa::print2 {

BaseObject::~BaseObject() = default;

void BaseObject::dump(std::ostream& out) const {
  out << "BaseObject(references=" << getReferenceCount() << ")";
}

}  // namespace vopa::print2
