// Steps of the rate model shared by the plans, which already hold a tree's rates.
#pragma once

#include "harthwick/woodcutting/rates.hpp"

namespace harthwick::woodcutting {

double successChanceFromPair(double level, SuccessChancePair pair);

WoodcuttingGatherResult gatherFromRates(const WoodcuttingTreeRates& rates, double quantity,
                                        const WoodcuttingRateOptions& options);

WoodcuttingTargetResult targetFromRates(const WoodcuttingTreeRates& rates, double currentXp, double targetLevel);

}  // namespace harthwick::woodcutting
