/*
 * Steps through an owned data iterator and hands out the identifier at its position, tracing
 * construction, reads and steps if tracing was on at the start. Reading does not advance, so
 * callers test hasNext, read, then call next.
 */
#include "kalvorrules/core/FeldWerteIteratorWrapper.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace kalvorrules_54_0 {
namespace {

std::string addressOf(const void* pointer) {
  std::ostringstream out;
  out << pointer;
  return out.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger,
                                                   std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger),
      iterator_(std::move(iterator)),
      trace_(logger_ != nullptr && logger_->isTraceEnabled()) {
  // A true trace flag implies a logger, so the trace calls here and below need no null check.
  if (traceEnabled()) {
    logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + addressOf(iterator_.get()));
  }
}

const IIdentifier* FeldWerteIteratorWrapper::current() const {
  if (iterator_->hasNext()) {
    const IIdentifier* identifier = iterator_->getIdentifier();
    if (traceEnabled()) {
      logger_->trace("Aktuelles Element des FeldWerteIterators @" + addressOf(iterator_.get()) +
                     " liefert <" + addressOf(identifier) + ">.");
    }
    return identifier;
  }
  const std::string message = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                              addressOf(iterator_.get()) +
                              " abzufragen, aber dieser iterator ist nicht gueltig.";
  // The error level is asked at the moment of failure and with its own null check, because the
  // trace flag says nothing about it.
  if (logger_ != nullptr && logger_->isErrorEnabled()) logger_->error(message);
  throw std::runtime_error(message);
}

void FeldWerteIteratorWrapper::next() {
  if (traceEnabled()) {
    logger_->trace("FeldWerteIterator @" + addressOf(iterator_.get()) + " wird weitergeschaltet.");
  }
  iterator_->next();
}

}  // namespace kalvorrules_54_0
