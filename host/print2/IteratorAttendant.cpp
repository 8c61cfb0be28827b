/*
 * Gives the attendant's events empty bodies, so that a subclass overrides just those it needs and
 * the others can be called without effect.
 */
#include "host/print2/IteratorAttendant.h"

namespace vopa::print2 {

IteratorAttendant::IteratorAttendant() = default;
IteratorAttendant::~IteratorAttendant() = default;

void IteratorAttendant::initialize() {}
void IteratorAttendant::beginBlock(FormatState&) {}
void IteratorAttendant::fillFieldContext(FormatState&, FormatContext*, DataFieldPtr) {}
void IteratorAttendant::beginVordruck(FormatState&, FormatTemplateInstanceAbstract&, std::int32_t) {
}
void IteratorAttendant::beginUntersachbereich(FormatState&, FormatTemplateInstanceAbstract*,
                                              std::int32_t) {}
void IteratorAttendant::beginMzi(FormatState&, FormatTemplateInstanceAbstract*, std::int32_t) {}
// The pointer comes by value and is released on return, so this default keeps no context alive.
void IteratorAttendant::contextCreated(FormatContextPtr) {}

}  // namespace vopa::print2
