/*
 * Turns run-time type names into readable ones and lets a single step count itself. typeid(*this)
 * names the object's most derived class, so the name of a base class does not match.
 */
#include "comp/vopaixu2/pipeline/StepTypeName.h"

#include <boost/core/demangle.hpp>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "comp/vopaixu2/pipeline/IProcessingStep.h"

namespace vopa::ixu2 {

std::string stepTypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

int IProcessingStep::countStepsOfType(const std::string& typeName) const {
  return stepTypeName(typeid(*this)) == typeName ? 1 : 0;
}

int INutzdatenProcessingStep::countStepsOfType(const std::string& typeName) const {
  return stepTypeName(typeid(*this)) == typeName ? 1 : 0;
}

}  // namespace vopa::ixu2
