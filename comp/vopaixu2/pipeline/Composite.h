#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vopa::ixu2 {

// A step made of an ordered list of steps it owns; run stays with the derived class.
template <class Step>
class Composite : public Step {
 public:
  explicit Composite(std::string name = {}) : name_(std::move(name)) {}
  Composite(const Composite&) = delete;
  Composite& operator=(const Composite&) = delete;
  // The steps go in list order.
  ~Composite() override {
    for (auto& step : steps_) step.reset();
  }

  // Appends the step and takes it over.
  void add(std::unique_ptr<Step> step) { steps_.push_back(std::move(step)); }

  // The sum of the steps' answers.
  int countStepsOfType(const std::string& typeName) const override {
    int count = 0;
    for (const auto& step : steps_) count += step->countStepsOfType(typeName);
    return count;
  }

  const std::string& getName() const { return name_; }

 protected:
  const std::vector<std::unique_ptr<Step>>& getSteps() const { return steps_; }

 private:
  std::vector<std::unique_ptr<Step>> steps_;
  std::string name_;
};

}  // namespace vopa::ixu2
