#include "shell/system_parameters.h"

#include <utility>

namespace shell {

namespace {
SystemParametersFunction& installed() {
  static SystemParametersFunction function;
  return function;
}
}  // namespace

bool SystemParametersInfoA(unsigned action, unsigned parameter, void* value, unsigned flags) {
  const SystemParametersFunction& function = installed();
  return function ? function(action, parameter, value, flags) : false;
}

SystemParametersFunction setSystemParameters(SystemParametersFunction function) {
  return std::exchange(installed(), std::move(function));
}

}  // namespace shell
