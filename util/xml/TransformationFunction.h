#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vopa::util::xml {

// Rewrites the content of an element while the transforming parse copies the document.
class ITransformationFunction {
 public:
  virtual ~ITransformationFunction() = default;
  // `content` is the raw text between the element's tags; returns its replacement.
  virtual std::string transform(std::string_view content) = 0;
};

// Replaces any content by one fixed text.
class StaticTransformationFunction final : public ITransformationFunction {
 public:
  explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}
  std::string transform(std::string_view) override { return text_; }

 private:
  std::string text_;
};

}  // namespace vopa::util::xml
