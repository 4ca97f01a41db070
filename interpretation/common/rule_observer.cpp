#include "interpretation/common/rule_observer.h"

#include <utility>

namespace zorvic {

namespace rule_observer_detail {
RuleObserver installed = nullptr;
}  // namespace rule_observer_detail

RuleObserver SetRuleObserver(RuleObserver observer) { return std::exchange(rule_observer_detail::installed, observer); }

}  // namespace zorvic
