/*
 * Defines the form template, which keeps its own copy of its name, and the base of its instances.
 */
#include "host/print2/FormatTemplateInstanceAbstract.h"

#include <utility>

namespace vopa::print2 {

FormatTemplate::FormatTemplate(std::string name) : name_(std::move(name)) {}
FormatTemplate::~FormatTemplate() = default;

FormatTemplateInstanceAbstract::FormatTemplateInstanceAbstract() = default;
FormatTemplateInstanceAbstract::~FormatTemplateInstanceAbstract() = default;

}  // namespace vopa::print2
