#include "runtime/RunStart.h"

#include "base/Random.h"
#include "runtime/LoaderParameters.h"

namespace runtime {

std::unique_ptr<FixedStepClock> startRun(const std::map<std::string, std::string>& p_parameters, const iClock& p_wall) {
    base::Random::seedAll(LoaderParameters::seed(p_parameters, p_wall.epochSeconds()));
    // The solver's game follows its parameters, not the machine's speed.
    if (!LoaderParameters::isSet(p_parameters, "IS_SOLVER")) return nullptr;
    return std::make_unique<FixedStepClock>(p_wall);
}

}  // namespace runtime
